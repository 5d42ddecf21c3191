// Clips that only show what the flags say.
#pragma once

#include "frame/blocks.h"

namespace frame {

// Shows its last frame once the flag is set; `end` then runs each time it is shown.
Behaviour stateDisplay(const std::string& flag, const Steps& end = {});
// The picture of a lock, whose dials stand on the answer once the lock is solved.
Behaviour lockDisplay(const std::string& solved, const std::string& answer);
// Shows the state of another class of clip, for which it stands wherever that is seen from afar.
Behaviour twinView(const std::string& original);
// A copy of a clip in a scene of its own, where it is live: it shows its last frame once the flags are set, and there
// offers the reward of the original, which is taken once from either.
Behaviour offeringTwin(const Flags& flags, int last, const Offer& reward);

}  // namespace frame
