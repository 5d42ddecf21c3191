// The tile swap: tiles `i1`, `i2`, … that exchange places two at a time. Value t of its answer is the place on which
// tile t belongs, and place t is where tile t starts.
#pragma once

#include <optional>

#include "frame/kinds/lock.h"

namespace frame {

struct TileSwapForm {
    std::string tile = "i";      // the tiles' names are this and their number
    bool checksOnEntry = false;  // then a swap shown solved, with its gates set, solves at once
    // Played from frame 2 after the delay, to its last frame; without one the swap stands on frame 2 once solved.
    std::optional<Animation> opening{};
    bool marksPick = true;  // the picked tile shows its child `picked` until the exchange
};

// `end` runs on the solved frame.
Behaviour tileSwap(int tiles, const Lock& lock, const Steps& end, const TileSwapForm& form = {});

}  // namespace frame
