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
};

Behaviour container(const Container& container);

}  // namespace frame
