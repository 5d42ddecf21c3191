// A stretch of frames that plays once: the piece that use animations, containers and locks all end in.
#pragma once

#include <map>
#include <string>

#include "frame/blocks.h"

namespace frame {

struct Animation {
    static constexpr int unblocked = -1;

    int last = 2;  // where it stops
    std::map<int, std::string> sounds{};
    int freesAt = 0;  // where the mouse block of its first frame is lifted; 0: on the frame before the last
    Steps end{};      // run on the last frame, each time that is shown

    // The same animation with these steps on its last frame.
    Animation then(Steps steps) const;
};

// Adds the animation to the clip, from frame `first` on. One that begins on its last frame blocks nothing.
void animate(Behaviour& clip, const Animation& animation, int first = 2);

// The two usual openings of a lock or container.
Animation slideOpening(int last);
Animation drawerOpening(int last);

}  // namespace frame
