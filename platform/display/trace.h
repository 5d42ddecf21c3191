// What is remembered of something that was drawn, to tell later which pixels have to be drawn again.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

struct Trace {
    std::uint64_t look;  // equal for things that put the same pixels in the same place
    Rect bounds;
};

// The bounds of everything but what both lists have in the same order.
Rect difference(const std::vector<Trace>& before, const std::vector<Trace>& after);

}  // namespace platform
