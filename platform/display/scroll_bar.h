// A vertical scroll bar, made of a clip with the children `track`, `thumb`, `less` and `more`.
#pragma once

#include <functional>

#include "platform/display/clip.h"

namespace platform {

// `changed` receives the position, from 0 (top) to 1 (bottom). The arrows, and the wheel over the bar or over
// `content`, move it by `step`; a press on the track moves it by several steps. It all lives as long as the clips do.
void makeScrollBar(Clip& bar, Clip& content, double step, std::function<void(double)> changed);

}  // namespace platform
