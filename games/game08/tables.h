// The tables that game.cpp puts together.
#pragma once

#include "frame/game.h"

namespace game08 {

std::vector<frame::Scene> scenes();
frame::Answers answers();
frame::Library clips();

// The three timed stages: their clocks, and what starts, ends and undoes them.
std::map<std::string, frame::CountdownForm> stageClocks();
// Starts or resumes the clock of the stage that the flags name.
void Trainfun3(frame::GameMc& game);
// The bomb's lever panel, which starts the stages.
frame::Behaviour leverPanel();

}  // namespace game08
