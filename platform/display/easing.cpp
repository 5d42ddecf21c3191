// Computes how far along each easing curve a tween is at a given progress.
#include "platform/display/easing.h"

#include <cmath>
#include <numbers>

namespace platform {

// Bends a tween's even progress into a curve, with one formula for each. The early returns pin
// both ends, which ExpoOut needs because its formula stops just short of 1.
double eased(Ease ease, double progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    const double left = 1 - progress;
    switch (ease) {
        case Ease::Linear:
            return progress;
        case Ease::Smooth:
            return progress * progress * (3 - 2 * progress);
        case Ease::QuadIn:
            return progress * progress;
        case Ease::QuadOut:
            return 1 - left * left;
        case Ease::ExpoOut:
            return 1 - std::exp2(-10 * progress);
        case Ease::Back:
            // Overshoots before settling: halfway, left is 0.5 and the result 1.0875.
            return 1 - left * left * (2.7 * left - 1.7);
        case Ease::Bounce:
            return 1 - left * left * std::abs(std::cos(progress * progress * 3.5 * std::numbers::pi));
    }
    return progress;
}

}  // namespace platform
