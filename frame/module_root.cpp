// Builds the module from its tables and files, and opens it to the launcher in the chosen language.
#include "frame/module_root.h"

#include "frame/kinds/screen_clips.h"

namespace frame {
namespace {

Game withCommonClips(Game game) {
    game.clips.merge(commonClips(game.settings.quitButton));
    return game;
}

}  // namespace

ModuleRoot::ModuleRoot(int slot, Game tables, const platform::Assets& files, const platform::Platform& device,
                       platform::Clip& container)
    : WalkThrough_url_no(slot),
      game(withCommonClips(std::move(tables))),
      assets(files),
      platform(device),
      phrases(files.at("frame.phrases")),
      art(files),
      sounds(device.audio, files),
      gameMc_(*this, container.add("gameMc")) {
    gameMc_.clip().start();
}

void ModuleRoot::getAccess(contract::HostRoot& host, const std::string& language) {
    languge = language;
    parentContainer = &host;
    host.responseFun();
    bbj = host.Game(WalkThrough_url_no);
    gameMc_.call();
    // The title screen was built before the language was known.
    gameMc_.clip().visit([&](platform::Clip& clip) { clip.gotoAndStop(languge); });
}

}  // namespace frame
