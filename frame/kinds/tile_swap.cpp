// Makes the tile swap: two clicked tiles trade places, and the lock opens when every tile is on its place.
#include "frame/kinds/tile_swap.h"

#include <memory>
#include <utility>

#include "platform/display/figure.h"

namespace frame {
namespace {

using platform::Clip;
using platform::Point;

// Calls `visit` with each tile and the place on which it belongs.
void visitTiles(const Thing& thing, const std::string& answer, const std::string& stem,
                const std::function<void(Clip&, Point)>& visit) {
    // With the answer 2, 3, 1, tile 1 is visited with the starting place of tile 2, tile 2 with
    // that of tile 3, and tile 3 with that of tile 1.
    const std::vector<int>& ramArray = targetsOf(thing, answer);
    int number = 0;
    for (const int place : ramArray) {
        Clip& tile = thing.clip[stem + std::to_string(++number)];
        // Places are read from the figure's placement, not from the clip's current position,
        // because swaps move the clips and the targets must stay where they were. A place without
        // a figure is passed over.
        if (const platform::Figure* start = thing.clip[stem + std::to_string(place)].figure()) {
            visit(tile, {start->placement.e, start->placement.f});
        }
    }
}

void swap(Clip& first, Clip& second) {
    const Point place = first.position();
    first.setPosition(second.position());
    second.setPosition(place);
}

void markPick(Clip& tile, bool picked) {
    // Tiles need not have a mark; one without the child is left as it is.
    if (Clip* mark = tile.child("picked")) mark->setVisible(picked);
}

void armTiles(const Thing& thing, const std::vector<std::string>& tiles, const Step& click, const Step& checkover,
              bool marksPick) {
    // All the tiles' handlers share this one pick, which is how the second click finds the first
    // tile. Each arming starts with none picked.
    const auto picked = std::make_shared<Clip*>(nullptr);
    for (const std::string& name : tiles) {
        Clip& tile = thing.clip[name];
        markPick(tile, false);
        arm(tile, "fun", [=, &tile] {
            click.run(thing);
            if (!*picked) {
                *picked = &tile;
                if (marksPick) markPick(tile, true);
            }
            // This ends the first click, which has just stored this tile, and also a second click
            // on the same tile, which therefore stays picked.
            if (*picked == &tile) return;
            // The pick is cleared as it is read, so the click after an exchange starts a new pair.
            Clip& first = *std::exchange(*picked, nullptr);
            markPick(first, false);
            swap(first, tile);
            checkover.run(thing);
        });
    }
}

}  // namespace

Behaviour tileSwap(int tiles, const Lock& lock, const Steps& end, const TileSwapForm& form) {
    const auto onTargets = [answer = lock.answer, stem = form.tile](const Thing& thing) {
        // visitTiles cannot be stopped early, so one misplaced tile turns this false and the rest
        // leave it so.
        bool all = true;
        visitTiles(thing, answer, stem, [&](const Clip& tile, Point place) { all = all && tile.position() == place; });
        return all;
    };
    const auto names = numbered(form.tile, 1, tiles);
    // Without an opening, solving goes to frame 2; with one, play starts at frame 2 and the solved
    // state is the opening's last frame.
    const int solvedFrame = form.opening ? form.opening->last : 2;
    const Step click = sound(lock.clickSound);
    const Step checkover = checkLock(lock, onTargets, names, "fun", form.opening ? playFrom(2) : goTo(2));
    const Step arming{
        [=, marksPick = form.marksPick](const Thing& thing) { armTiles(thing, names, click, checkover, marksPick); },
        joined({click.needs, checkover.needs, needsOf(Need::Kind::Child, names)})};
    // A swap that was solved earlier jumps here with its tiles still at their starting places, so
    // each one is set on its target.
    const Step showSolved{[answer = lock.answer, stem = form.tile](const Thing& thing) {
                              visitTiles(thing, answer, stem, &Clip::setPosition);
                          },
                          {},
                          true};

    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({lock.solved}, solvedFrame), arming});
    // This check comes after arming, so the tiles already have their handlers when it runs.
    if (form.checksOnEntry) clip.at(1, {checkover});
    if (form.opening) animate(clip, *form.opening);
    return clip.at(solvedFrame, {stop(), showSolved}).at(solvedFrame, end);
}

}  // namespace frame
