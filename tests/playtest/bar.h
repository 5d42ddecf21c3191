// Finding an item in the inventory bar.
#pragma once

#include "tests/playtest/hands.h"

namespace playtest {

// The slots that show an item.
std::vector<Clip*> filledSlots(const App& app);
bool holds(const App& app, int item);
// Scrolls until the item's slot is in plain sight, and gives its middle.
Point bringIntoView(Hands& hands, int item);
// The part of the stage in which scenes are shown.
platform::Rect sceneArea(const App& app);

}  // namespace playtest
