// Carries out a move's actions in the scene that is shown.
#pragma once

#include "tests/playtest/navigator.h"

namespace playtest {

void perform(const walkthrough::Move& move, Hands& hands, Navigator& navigator);

}  // namespace playtest
