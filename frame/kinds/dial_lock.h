// The cycling-digit lock: dials `N1`, `N2`, … that step one position per click and do not wrap.
#pragma once

#include "frame/kinds/lock.h"

namespace frame {

enum class SteppedBy { Dials, Buttons };  // the buttons are `s1`, `s2`, …

Behaviour dialLock(int dials, const Lock& lock, const Animation& opening, SteppedBy steppedBy = SteppedBy::Dials);
// A panel that its button `btn1` opens (frame "a") and that, once solved (frame "b"), sends its holder to "b".
Behaviour dialPanel(int dials, const Lock& lock, const std::string& openerFlag);

// Puts the dials on the answer.
Step showDials(const std::string& answer);

}  // namespace frame
