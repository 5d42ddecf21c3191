// Makes the behaviours that offer items, hide what was taken and show a clip only while a flag is set.
#include "frame/kinds/pick_up.h"

namespace frame {

Behaviour pickUp(int item) {
    return pickUps({{.item = item}});
}

Behaviour pickUps(const std::vector<Offer>& offers) {
    Behaviour clip;
    clip.at(1, {stop()});
    for (const Offer& each : offers) clip.at(1, {offer(each)});
    return clip;
}

Library pickUpsWithHiders(const std::vector<PickUpPlace>& places) {
    Library library;
    for (const auto& [item, hotspot, hider] : places) {
        library[hotspot] = pickUp(item);
        if (!hider.empty()) library[hider] = itemHider(item).standingFor(hotspot);
    }
    return library;
}

Behaviour itemHider(int item, const std::string& child) {
    Behaviour clip;
    clip.changes = false;
    return clip.at(1, {stop(), onceTaken(item, {hide(child)})});
}

Behaviour shownWhile(const std::string& flag) {
    Behaviour clip;
    clip.changes = false;
    return clip.at(1, {stop(), unless(flag, {hide()})});
}

}  // namespace frame
