// The tables that game.cpp puts together.
#pragma once

#include "frame/game.h"

namespace game06 {

std::vector<frame::Scene> scenes();
frame::Answers answers();
frame::Library clips();

// Opens the fire gate once both knives, both skull niches and the sword altar are done.
void solvefun(frame::GameMc& game);

}  // namespace game06
