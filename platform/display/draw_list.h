// Flattens the clip tree into the pictures that are to be seen, bottom first.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

class Clip;
class Picture;
class Stage;

// One picture as it lands on the target.
struct Stroke {
    std::shared_ptr<const Picture> picture;
    Matrix matrix;
    double alpha = 1;
    std::vector<Polygon> masks;
    Rect bounds;  // whole pixels, within the masks and the target
    bool still = false;
    bool keyframed = false;  // it is part of something that has a motion
    Clip* clip = nullptr;
};

// The stage, stretched over `target`.
std::vector<Stroke> drawList(const Stage& stage, const Rect& target);

}  // namespace platform
