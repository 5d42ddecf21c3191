// A vertical scroll bar, made of a clip with the children `track`, `thumb`, `less` and `more`.
#pragma once

#include <functional>

#include "platform/display/clip.h"

namespace platform {

// `changed` receives the position, from 0 (top) to 1 (bottom). The arrows move it by `step`, and a press on the track
// by several steps. Returns a function that moves it by a number of steps, for the mouse wheel.
std::function<void(double)> makeScrollBar(Clip& bar, double step, std::function<void(double)> changed);

}  // namespace platform
