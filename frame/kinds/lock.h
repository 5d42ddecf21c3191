// What dial locks, rotor locks and tile swaps share: how they are armed, and what solving them does.
#pragma once

#include "frame/kinds/animation.h"

namespace frame {

struct Lock {
    std::string answer;  // its name among the game's answers
    Flags gates{};
    std::string solved;
    std::vector<int> removes{};  // the items that leave the bar when it is solved, in this order
    std::string clickSound = "change";
    int delay = 500;                    // 0: it opens in the click that solves it
    std::string openingSound{};         // heard when the delay ends
    std::map<int, int> alsoAccepted{};  // by dial number, a second position that counts as its target
};

// The lock's answer in a running game.
const std::vector<int>& targetsOf(const Thing& thing, const std::string& answer);

// The check. Once `arranged` holds and the gates are set, it writes the solved flag, takes `handler` off the
// `controls`, removes the lock's items and, after the delay, runs `open`.
Step checkLock(const Lock& lock, std::function<bool(const Thing&)> arranged, const std::vector<std::string>& controls,
               const std::string& handler, const Step& open);

}  // namespace frame
