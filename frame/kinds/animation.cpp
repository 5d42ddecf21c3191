// Adds an animation's steps to a behaviour, and makes the slide and drawer openings.
#include "frame/kinds/animation.h"

namespace frame {

// Works on a copy; the new steps run after those already in `end`.
Animation Animation::then(Steps steps) const {
    Animation longer = *this;
    longer.end = joined({end, std::move(steps)});
    return longer;
}

void animate(Behaviour& clip, const Animation& animation, int first) {
    // Example: first 2, last 10 and freesAt 0 block the mouse on frame 2 and free it on frame 9.
    // With last 3, both fall on frame 2, with the block added first.
    if (animation.freesAt != Animation::unblocked && animation.last > first) {
        clip.at(first, {block()});
        clip.at(animation.freesAt > 0 ? animation.freesAt : animation.last - 1, {unblock()});
    }
    for (const auto& [frame, name] : animation.sounds) clip.at(frame, {sound(name)});
    clip.at(animation.last, {stop()}).at(animation.last, animation.end);
}

Animation slideOpening(int last) {
    return {.last = last, .sounds = {{2, "slide"}}};
}

Animation drawerOpening(int last) {
    return {.last = last, .sounds = {{2, "Drawopen"}}, .freesAt = Animation::unblocked};
}

}  // namespace frame
