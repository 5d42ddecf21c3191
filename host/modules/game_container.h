// The clip `MC`, in which a game runs, and the owner of that game's module.
#pragma once

#include <memory>

#include "host/modules/module_loader.h"
#include "platform/display/clip.h"

namespace host {

class GameContainer {
public:
    GameContainer(const platform::Platform& platform, platform::Clip& MC);
    ~GameContainer();
    GameContainer(const GameContainer&) = delete;
    GameContainer& operator=(const GameContainer&) = delete;

    contract::ModuleRoot& add(Module module);
    // Null while no game is loaded.
    contract::GameClip* gameMc() const;
    // May be called from the game's own code: its clips go at once, the module only after the current event.
    void unload();

private:
    // The root is destroyed before the library that holds its code.
    struct Game {
        Module module;
        std::unique_ptr<contract::ModuleRoot> root;
    };

    platform::Platform platform_;
    platform::Clip& MC_;
    std::shared_ptr<Game> game_;
};

}  // namespace host
