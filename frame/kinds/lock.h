// What dial locks, rotor locks and tile swaps share: how they are armed, and what solving them does.
#pragma once

#include "frame/kinds/animation.h"

namespace frame {

struct Lock {
    std::string answer;  // its name among the game's answers
    Flags gates{};
    std::string solved;
    int removes = 0;  // the item that leaves the bar when it is solved
    std::string clickSound = "change";
    int delay = 500;
};

// The lock's answer in a running game.
const std::vector<int>& targetsOf(const Thing& thing, const std::string& answer);

// The check. Once `arranged` holds and the gates are set, it writes the solved flag, takes `handler` off the
// `controls`, removes the lock's item and, after the delay, runs `open`.
Step checkLock(const Lock& lock, std::function<bool(const Thing&)> arranged, const std::vector<std::string>& controls,
               const std::string& handler, const Step& open);

}  // namespace frame
