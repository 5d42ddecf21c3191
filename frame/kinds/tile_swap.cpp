// Makes the tile swap: two clicked tiles trade places, and the lock opens when every tile is on its place.
#include "frame/kinds/tile_swap.h"

#include <memory>
#include <utility>

#include "platform/display/figure.h"

namespace frame {
namespace {

using platform::Clip;
using platform::Point;

Clip& tileOf(const Thing& thing, int number) {
    return thing.clip["i" + std::to_string(number)];
}

// Calls `visit` with each tile and the place on which it belongs.
void visitTiles(const Thing& thing, const std::string& answer, const std::function<void(Clip&, Point)>& visit) {
    const std::vector<int>& ramArray = targetsOf(thing, answer);
    int number = 0;
    for (const int place : ramArray) {
        Clip& tile = tileOf(thing, ++number);
        if (const platform::Figure* start = tileOf(thing, place).figure()) {
            visit(tile, {start->placement.e, start->placement.f});
        }
    }
}

void swap(Clip& first, Clip& second) {
    const Point place = first.position();
    first.setPosition(second.position());
    second.setPosition(place);
}

void armTiles(const Thing& thing, const std::vector<std::string>& tiles, const Step& click, const Step& checkover) {
    const auto picked = std::make_shared<Clip*>(nullptr);
    for (const std::string& name : tiles) {
        Clip& tile = thing.clip[name];
        arm(tile, "fun", [=, &tile] {
            click.run(thing);
            if (!*picked) *picked = &tile;
            if (*picked == &tile) return;
            swap(*std::exchange(*picked, nullptr), tile);
            checkover.run(thing);
        });
    }
}

}  // namespace

Behaviour tileSwap(int tiles, const Lock& lock, const Steps& end) {
    const auto onTargets = [answer = lock.answer](const Thing& thing) {
        bool all = true;
        visitTiles(thing, answer, [&](const Clip& tile, Point place) { all = all && tile.position() == place; });
        return all;
    };
    const auto names = numbered("i", 1, tiles);
    const Step click = sound(lock.clickSound);
    const Step checkover = checkLock(lock, onTargets, names, "fun", goTo(2));
    const Step arming{[=](const Thing& thing) { armTiles(thing, names, click, checkover); },
                      joined({click.needs, checkover.needs, needsOf(Need::Kind::Child, names)})};
    const Step showSolved{
        [answer = lock.answer](const Thing& thing) { visitTiles(thing, answer, &Clip::setPosition); }, {}, true};
    return Behaviour().at(1, {stop(), jumpWhen({lock.solved}, 2), arming}).at(2, {stop(), showSolved}).at(2, end);
}

}  // namespace frame
