// Makes a container's behaviour: it opens when its trigger is clicked, and stays open once its flag is set.
#include "frame/kinds/container.h"

namespace frame {

Behaviour container(const Container& container) {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({container.flag}, container.opening.last),
                openOnClick(container.trigger, "mc_fun", container.flag, {sound(container.clickSound), playFrom(2)},
                            container.gates)});
    animate(clip, container.opening);
    return clip;
}

}  // namespace frame
