// The tables that game.cpp puts together.
#pragma once

#include "frame/game.h"

namespace game02 {

// The frame on which the echo sounder's case rests open, its cover lifted off and set down under the desk.
constexpr int echoSounderOpen = 10;

std::vector<frame::Scene> scenes();
frame::Answers answers();
frame::Library clips();

}  // namespace game02
