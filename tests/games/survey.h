// Looks at every scene of a game in many states, and notes what can be tapped there.
#pragma once

#include <map>
#include <set>
#include <string>

#include "tests/frame/game_rig.h"

namespace support {

struct SceneSurvey {
    std::set<std::string> liveClasses;
    std::set<std::string> liveNames;
    std::set<std::string> buttons;
    std::set<std::string> complaints;  // about buttons that are too small, or covered
};

// By scene label; the inner views are among them.
std::map<std::string, SceneSurvey> survey(GameRig& rig);

// The labels of the game's scenes and views, one for each frame.
std::vector<std::string> sceneLabels(const frame::Game& game);

std::vector<frame::Need> needsOf(const frame::Behaviour& behaviour);

}  // namespace support
