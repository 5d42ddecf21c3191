// The root of a game module: the launcher's way in, and the owner of all that the game is made of.
#pragma once

#include "contract/language.h"
#include "contract/module.h"
#include "frame/game.h"
#include "frame/game_mc.h"
#include "platform/display/art.h"
#include "platform/io/audio.h"

namespace frame {

class ModuleRoot final : public contract::ModuleRoot {
public:
    ModuleRoot(int slot, Game tables, const platform::Assets& files, const platform::Platform& device,
               platform::Clip& container);

    void getAccess(contract::HostRoot& host, const std::string& language) override;
    GameMc& gameMc() override { return gameMc_; }

    const int WalkThrough_url_no;  // the game's slot
    const Game game;
    const platform::Assets assets;
    const platform::Platform platform;
    const contract::Phrases phrases;
    platform::Art art;
    platform::SoundLibrary sounds;

    contract::HostRoot* parentContainer = nullptr;
    platform::ObjectPtr bbj = platform::makeRecord();  // the slot's save object, as the launcher handed it over
    std::string languge = "english";

private:
    GameMc gameMc_;
};

}  // namespace frame
