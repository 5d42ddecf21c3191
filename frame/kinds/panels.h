// Panels of buttons: pressed in an order, every one pressed once, or one that steps on by itself.
#pragma once

#include "frame/blocks.h"

namespace frame {

// Buttons that must be pressed in the order of the answer, which lists their numbers. A right press lights the button
// (its frame 2); a wrong one puts every button out and empties what was entered.
struct ClickOrder {
    std::string answer;
    std::string solved;
    int buttons;
    std::string button = "S";  // the buttons' names are this and their number
    std::string clickSound = "arrowsnd";
    int delay = 200;
    Step success = parentJump(2);  // after the delay, on the panel
};

Behaviour clickOrderPanel(const ClickOrder& panel);

// Every button must be pressed, in any order: a pressed one goes to its frame 2 and counts once.
struct PressAll {
    std::string solved;
    int buttons;
    std::string button = "B";
    std::string clickSound = "arrowsnd";
    int delay = 0;
    Step success = inOrder({});
};

Behaviour pressAllPanel(const PressAll& panel);

// Moves one frame on with each click on its trigger (without one, on itself) until its last step, whose frame writes
// the solved flag and runs `end`. Its steps are not saved: only the last one is.
struct Stepper {
    std::string solved;
    int last;
    std::string trigger{};
    std::string clickSound = "arrowsnd";
    Steps end{};
};

Behaviour stepper(const Stepper& stepper);

}  // namespace frame
