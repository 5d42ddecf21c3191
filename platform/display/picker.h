// Finds the clip that takes the pointer's input at a point.
#pragma once

#include "platform/display/clip.h"

namespace platform {

class Picker {
public:
    // The innermost, topmost clip at or below `clip` that takes input there. The point is in its parent's coordinates.
    static Clip* pick(Clip& clip, Point point);

private:
    static std::optional<Point> enter(const Clip& clip, Point point);
    static bool covers(const Clip& clip, Point point, bool areasOnly);
};

}  // namespace platform
