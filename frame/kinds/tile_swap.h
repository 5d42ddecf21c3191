// The tile swap: tiles `i1`, `i2`, … that exchange places two at a time. Value t of its answer is the place on which
// tile t belongs, and place t is where tile t starts.
#pragma once

#include "frame/kinds/lock.h"

namespace frame {

// `end` runs on frame 2, the solved state.
Behaviour tileSwap(int tiles, const Lock& lock, const Steps& end);

}  // namespace frame
