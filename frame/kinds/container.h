// A drawer, box, cover or switch that opens with one click. With an opening of two frames it is a two-state switch.
#pragma once

#include "frame/kinds/animation.h"

namespace frame {

struct Container {
    std::string flag;
    Animation opening{};
    Flags gates{};  // until they are set, the click does nothing
    std::string clickSound{};
    std::string trigger = "mc";
    // A container into which something is fitted first: a rule with the use flag `fitted` plays the fitting from frame
    // 2; the container then rests on its last frame, "a", where the trigger is armed and the opening follows.
    std::string fitted{};
    Animation fitting{};
};

Behaviour container(const Container& container);

}  // namespace frame
