// Starts a module and takes it down in the one safe order: clips, root, library.
#include "host/modules/game_container.h"

#include "platform/display/stage.h"

namespace host {

GameContainer::GameContainer(const platform::Platform& platform, platform::Clip& MC) : platform_(platform), MC_(MC) {}

GameContainer::~GameContainer() {
    unload();
    platform_.stage.finishEvent();
}

contract::ModuleRoot& GameContainer::add(Module module) {
    // The module gets a clip of its own, so that nothing it binds to its container outlives it.
    auto root = module.entry->create(platform_, MC_.add("moduleRoot"));
    game_ = std::make_shared<Game>(Game{std::move(module), std::move(root)});
    return *game_->root;
}

contract::GameClip* GameContainer::gameMc() const {
    return game_ ? &game_->root->gameMc() : nullptr;
}

void GameContainer::unload() {
    if (!game_) return;
    MC_.removeChildren();
    // Deferred twice, to come after whatever the game itself still defers during this event.
    platform::Stage& stage = platform_.stage;
    stage.defer([&stage, game = std::move(game_)]() mutable {
        stage.defer([game = std::move(game)]() mutable { game.reset(); });
    });
}

}  // namespace host
