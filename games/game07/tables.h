// The tables that game.cpp puts together.
#pragma once

#include "frame/game.h"

namespace game07 {

std::vector<frame::Scene> scenes();
frame::Answers answers();
frame::Library clips();

// Puts the changed look of each thing in the pocket that has one into its slot: the toffee melted off the spoon, the
// scroll unrolled, the lipstick's stamp on the nail shaper, and so on.
void showChangedLooks(frame::GameMc& game);

}  // namespace game07
