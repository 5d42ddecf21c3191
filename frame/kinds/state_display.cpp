// Makes the displays that show an end state or a lock's answer once a flag is set, and twin views.
#include "frame/kinds/state_display.h"

#include "frame/kinds/dial_lock.h"

namespace frame {

Behaviour stateDisplay(const std::string& flag, const Steps& end) {
    Behaviour clip;
    clip.changes = false;
    return clip.at(1, {stop(), when({flag}, {goTo(lastFrame), inOrder(end)})});
}

Behaviour lockDisplay(const std::string& solved, const std::string& answer) {
    Behaviour clip;
    clip.changes = false;
    return clip.at(1, {stop(), when({solved}, {showDials(answer)})});
}

Behaviour offeringTwin(const Flags& flags, int last, const Offer& reward) {
    return Behaviour().at(1, {stop(), jumpWhen(flags, last)}).at(last, {stop(), offer(reward)});
}

Behaviour twinView(const std::string& original) {
    Behaviour clip;
    clip.changes = false;
    clip.looksLike = original;
    return clip.standingFor(original);
}

}  // namespace frame
