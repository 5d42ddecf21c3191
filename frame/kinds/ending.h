// The last animation before the end screen.
#pragma once

#include <map>
#include <string>

#include "frame/blocks.h"

namespace frame {

struct Ending {
    enum class Start { WhenShown, WhenPlayed };
    enum class Finish {
        WaitThenClear,
        ClearThenWait,
        AtOnce,  // and leaves the clearing to the end screen
    };

    int last;
    std::map<int, std::string> sounds{};
    Start start = Start::WhenShown;
    std::string flag{};  // the use flag of an ending that is a drop target
    Finish finish = Finish::WaitThenClear;
    Flags startsWhen{};  // one that starts when shown waits, still, until these are set
};

Behaviour ending(const Ending& ending);

}  // namespace frame
