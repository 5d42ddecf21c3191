// The tables that game.cpp puts together.
#pragma once

#include "frame/game.h"

namespace game08 {

std::vector<frame::Scene> scenes();
frame::Library clips();

}  // namespace game08
