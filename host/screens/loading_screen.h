// The screen that shows while a module loads, and what went wrong if it does not.
#pragma once

#include <functional>

#include "host/modules/module_loader.h"
#include "host/pictures.h"

namespace host {

class LoadingScreen {
public:
    LoadingScreen(Pictures& pictures, Clip& layer, ModuleLoader& loader, std::function<void(Module)> loaded);

    void enter(int slot);

private:
    Clip& screen() const { return layer_["loading"]; }
    Clip& mmc() const { return screen()["mmc"]; }
    void playLoadingAnimation();
    void gameload();
    void progressListener(std::size_t loaded, std::size_t total);
    void loadEnded(ModuleLoader::Result result);
    void loadComple(Module module);
    void ErrorOnLoading(LoadError error);
    void refFun();
    void showError(bool shown);

    Pictures& pictures_;
    Clip& layer_;
    ModuleLoader& loader_;
    std::function<void(Module)> loaded_;
    int slot_ = 0;
};

}  // namespace host
