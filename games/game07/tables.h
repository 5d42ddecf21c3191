// The tables that game.cpp puts together.
#pragma once

#include "frame/game.h"

namespace game07 {

std::vector<frame::Scene> scenes();
frame::Answers answers();
frame::Library clips();

}  // namespace game07
