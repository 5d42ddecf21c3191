// The three pages of game tiles.
#pragma once

#include <functional>

#include "host/modules/module_loader.h"
#include "host/pictures.h"
#include "host/progress.h"

namespace host {

// Lets the player page through the tiles and reports the slot of a tapped one through `chosen_`.
// It only reads the progress and the loader, and holds references to both, so they must outlive
// it.
class TilePages {
public:
    TilePages(Pictures& pictures, Clip& layer, const Progress& progress, const ModuleLoader& loader,
              std::function<void(int slot)> chosen);

    // Returns the screen.
    Clip& enter();

private:
    // Usable only once `enter` has added the drawing.
    Clip& screen() const { return layer_["gameselection"]; }
    void prevFun();
    void nextFun();
    void showPage(int page);
    void showTile(Clip& tile, int slot);
    void checkfun();
    void fun(const platform::Event& tap);

    Pictures& pictures_;
    Clip& layer_;
    const Progress& progress_;
    const ModuleLoader& loader_;
    std::function<void(int slot)> chosen_;
    // The page shown last.
    int Fframe_ = 1;
};

}  // namespace host
