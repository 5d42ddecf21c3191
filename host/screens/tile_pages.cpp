// Fills the tiles of a page and turns the pages.
#include "host/screens/tile_pages.h"

namespace host {
namespace {

// Shows one page of tiles at a time, each page being a frame of the clip `TotalLevel`. Every page
// turn goes through `showPage`, which moves to the frame, fills the tiles found there from the
// progress record and the loader, and updates the arrows. Taps are caught once, on `TotalLevel`,
// and traced back to a slot by the name of the tile.
constexpr int completedFrame = 2;

std::string tileName(int slot) {
    return "L" + std::to_string(slot);
}

}  // namespace

TilePages::TilePages(Pictures& pictures, Clip& layer, const Progress& progress, const ModuleLoader& loader,
                     std::function<void(int slot)> chosen)
    : pictures_(pictures), layer_(layer), progress_(progress), loader_(loader), chosen_(std::move(chosen)) {}

Clip& TilePages::enter() {
    Clip& screen = pictures_.add(layer_, "tiles.svg", "gameselection");
    screen["prevBtn"].on(On::Click, "prevFun", [this] { prevFun(); });
    screen["nextBtn"].on(On::Click, "nextFun", [this] { nextFun(); });
    screen["TotalLevel"].on(On::Click, "fun", [this](const platform::Event& tap) { fun(tap); });
    // `Fframe_` outlasts the drawing, so coming back opens the page that was shown last.
    showPage(Fframe_);
    return screen;
}

void TilePages::prevFun() {
    showPage(Fframe_ - 1);
}

void TilePages::nextFun() {
    showPage(Fframe_ + 1);
}

// The drawing says which tiles stand on which page.
void TilePages::showPage(int page) {
    Clip& TotalLevel = screen()["TotalLevel"];
    TotalLevel.gotoAndStop(page);
    // Read back from the clip, so that the arrows go by the frame it really shows.
    Fframe_ = TotalLevel.currentFrame();
    for (int slot = 1; slot <= contract::slotCount; ++slot) {
        // Tiles of other pages are not children now and are skipped.
        if (Clip* tile = TotalLevel.child(tileName(slot))) showTile(*tile, slot);
    }
    checkfun();
}

void TilePages::showTile(Clip& tile, int slot) {
    tile.gotoAndStop(slot);
    tile.setButtonMode(true);
    // Makes the tile itself the target of a tap, not its number or picture; `fun` compares the
    // target's name.
    tile.setMouseChildren(false);
    tile["number"].setText(std::to_string(slot));
    tile["unavailable"].setVisible(!loader_.offers(slot));
    if (progress_.completed(slot)) tile["Mc"].gotoAndStop(completedFrame);

    const std::string picture = "tile" + std::to_string(slot) + ".svg";
    if (pictures_.art().has(picture)) {
        // Clears what an earlier visit or the drawing put there, so pictures do not pile up.
        tile["picture"].removeChildren();
        pictures_.add(tile["picture"], picture);
    } else {
        tile["picture"].gotoAndStop(slot);
    }
}

void TilePages::checkfun() {
    // Hiding the arrows at both ends keeps `prevFun` and `nextFun` from leaving the range: of
    // three pages, page 1 shows only next and page 3 only prev.
    screen()["prevBtn"].setVisible(Fframe_ > 1);
    screen()["nextBtn"].setVisible(Fframe_ < screen()["TotalLevel"].totalFrames());
}

void TilePages::fun(const platform::Event& tap) {
    for (int slot = 1; slot <= contract::slotCount; ++slot) {
        // A tap on "L7" gives slot 7; a tap between the tiles matches no name and does nothing.
        // Unavailable tiles are reported as well.
        if (tap.target.name() == tileName(slot)) return chosen_(slot);
    }
}

}  // namespace host
