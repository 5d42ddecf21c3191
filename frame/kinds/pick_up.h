// Items that lie in a scene: where they can be taken, and where they are only seen.
#pragma once

#include "frame/blocks.h"

namespace frame {

Behaviour pickUp(int item);
// One hotspot child for each offer.
Behaviour pickUps(const std::vector<Offer>& offers);

// The item as seen from elsewhere: the child, or without a name the whole clip, is gone once the item is taken.
Behaviour itemHider(int item, const std::string& child = {});
// The opposite: the clip is there exactly while the flag is set.
Behaviour shownWhile(const std::string& flag);

}  // namespace frame
