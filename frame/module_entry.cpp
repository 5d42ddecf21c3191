// The one symbol that a game module exports. This file is compiled once for each game, with the game's namespace as
// MISTRELWOOD_GAME and its slot as MISTRELWOOD_SLOT.
#include "frame/module_root.h"

namespace MISTRELWOOD_GAME {
frame::Game game();
platform::Assets assets();
}  // namespace MISTRELWOOD_GAME

namespace {

std::unique_ptr<contract::ModuleRoot> create(const platform::Platform& platform, platform::Clip& container) {
    return std::make_unique<frame::ModuleRoot>(MISTRELWOOD_SLOT, MISTRELWOOD_GAME::game(), MISTRELWOOD_GAME::assets(),
                                               platform, container);
}

}  // namespace

extern "C" [[gnu::visibility("default")]] const contract::ModuleEntry mistrelwoodModule{contract::moduleVersion,
                                                                                        MISTRELWOOD_SLOT, create};
