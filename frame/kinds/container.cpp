// Makes a container's behaviour: it opens when its trigger is clicked, and stays open once its flag is set.
#include "frame/kinds/container.h"

namespace frame {

Behaviour container(const Container& container) {
    const int first = container.fitted.empty() ? 2 : container.fitting.last + 1;
    const Step arm = openOnClick(container.trigger, "mc_fun", container.flag,
                                 {sound(container.clickSound), playFrom(first)}, container.gates);
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({container.flag}, container.opening.last)});
    if (container.fitted.empty()) {
        clip.at(1, {arm});
    } else {
        clip.label("a", container.fitting.last).at(1, {jumpWhen({container.fitted}, "a")});
        animate(clip, container.fitting);
        clip.at(container.fitting.last, {arm});
    }
    animate(clip, container.opening, first);
    return clip;
}

}  // namespace frame
