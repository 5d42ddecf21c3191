// Items that lie in a scene: where they can be taken, and where they are only seen.
#pragma once

#include "frame/blocks.h"

namespace frame {

Behaviour pickUp(int item);
// One hotspot child for each offer.
Behaviour pickUps(const std::vector<Offer>& offers);

// Where an item is taken, and the clip that shows it from afar, if there is one.
struct PickUpPlace {
    int item;
    std::string hotspot;
    std::string hider{};
};

// A pick-up hotspot for each, and an item hider that stands for it wherever it is seen from afar.
Library pickUpsWithHiders(const std::vector<PickUpPlace>& places);

// The item as seen from elsewhere: the child, or without a name the whole clip, is gone once the item is taken.
Behaviour itemHider(int item, const std::string& child = {});
// The opposite: the clip is there exactly while the flag is set.
Behaviour shownWhile(const std::string& flag);

}  // namespace frame
