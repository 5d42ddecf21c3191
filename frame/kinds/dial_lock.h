// The cycling-digit lock: dials `N1`, `N2`, … that step one position per click and, unless they say so, do not wrap.
#pragma once

#include "frame/kinds/lock.h"

namespace frame {

enum class SteppedBy { Dials, Buttons };  // the buttons are `s1`, `s2`, …

struct Dials {
    int count;
    SteppedBy steppedBy = SteppedBy::Dials;
    std::string dial = "N";    // the dials' names are this and their number
    std::string button = "s";  // and those of their step buttons
    bool wraps = false;        // past its last position a dial comes back to its first
};

Behaviour dialLock(int dials, const Lock& lock, const Animation& opening, SteppedBy steppedBy = SteppedBy::Dials);
Behaviour dialLock(const Dials& dials, const Lock& lock, const Animation& opening);

// Arms the dials, or their buttons: each click steps a dial and has the lock checked, which runs `open` after the
// delay. For a lock whose frames are its own.
Step dialControls(const Dials& dials, const Lock& lock, const Step& open);

// Puts the dials on the answer.
Step showDials(const std::string& answer, const std::string& dial = "N");

}  // namespace frame
