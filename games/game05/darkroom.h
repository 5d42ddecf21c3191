// The geometry of the dark rooms' light: rays cast in a full circle from its centre, each stopped by the furniture.
#pragma once

#include <functional>

#include "platform/display/geometry.h"

namespace game05 {

struct Torch {
    int power;           // the light's radius
    int steps;           // steps per ray
    int angle = 360;     // the width of the fan of rays, in degrees
    int angleStep = 20;  // the divisions of the fan
};

// The polygon that the light fills: from the centre round the ends of its rays and back. A ray ends at its first step
// that `blocked` holds for, or one step beyond the radius. The first ray points the other way from `heading`.
platform::Polygon castLight(platform::Point centre, double heading, const Torch& torch,
                            const std::function<bool(platform::Point)>& blocked);

}  // namespace game05
