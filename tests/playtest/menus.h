// The way through the launcher's screens, the game's own screens and every panel.
#pragma once

#include <array>

#include "tests/playtest/hands.h"

namespace playtest {

// The buttons beside the bar that open a panel.
inline constexpr auto panelButtons = std::to_array<std::string_view>({"pausebut", "btnMute", "mcc"});

// From anywhere to a scene with nothing lying over it, or to the end screen. A saved game is continued.
void returnToPlay(Hands& hands);
// Opens and closes each panel that can lie over a scene.
void tourThePanels(Hands& hands);
// From a scene to the tiles, unless something lies over the button.
void quitToMenu(Hands& hands);

}  // namespace playtest
