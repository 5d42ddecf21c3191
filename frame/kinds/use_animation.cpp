// Makes use animations, those that play when first seen, and animations in several flagged stages.
#include "frame/kinds/use_animation.h"

namespace frame {

Behaviour useAnimation(const std::string& flag, const Animation& animation) {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({flag}, animation.last)});
    animate(clip, animation);
    return clip;
}

Behaviour firstViewAnimation(const std::string& flag, const Animation& animation, const Flags& startsWhen) {
    Behaviour clip;
    clip.at(1, {jumpWhen({flag}, animation.last), unlessAll(startsWhen, {stop()})});
    animate(clip, animation);
    return clip;
}

Behaviour stages(const std::vector<AnimationStage>& all, FirstStage first, const Flags& startsWhen) {
    Behaviour clip;
    if (first == FirstStage::Waits) clip.at(1, {stop()});
    if (first == FirstStage::PlaysByItself) clip.at(1, {unlessAll(startsWhen, {stop()})});
    int rest = 1;
    std::string stopLabel = "a";
    for (const auto& [flag, animation] : all) {
        clip.at(rest, {jumpWhen({flag}, animation.last)});
        animate(clip, animation, rest + 1);
        rest = animation.last;
        // A last stage of a single frame is known by its start label.
        if (clip.labels.empty() || clip.labels.back().second != rest) clip.label(stopLabel, rest);
        if (&animation != &all.back().animation) clip.label(stopLabel + "1", rest + 1);
        ++stopLabel[0];
    }
    return clip;
}

}  // namespace frame
