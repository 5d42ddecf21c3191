// The curves along which tweens and keyframed motions run.
#pragma once

namespace platform {

enum class Ease { Linear, Smooth, QuadIn, QuadOut, ExpoOut, Back, Bounce };

// Maps progress from 0 to 1 onto the curve, which starts at 0 and ends at 1.
double eased(Ease ease, double progress);

}  // namespace platform
