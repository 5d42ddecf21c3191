// The tables that game.cpp puts together.
#pragma once

#include "frame/game.h"

namespace game05 {

std::vector<frame::Scene> scenes();
frame::Answers answers();
frame::Library clips();
// The dark rooms' light, and the pictures and maps that go with it.
frame::Library darkRoomClips();

}  // namespace game05
