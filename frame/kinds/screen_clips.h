// The clips of the frame's own screens, and those that only shape the pointer's input.
#pragma once

#include "frame/blocks.h"

namespace frame {

// What every game's library holds: popups, panels, language pictures and the rate, walkthrough and quit buttons, this
// one under the game's own class for it.
Library commonClips(const std::string& quitButtonClass);

// Opens the address of that name among the build's settings; without one it is dimmed.
Behaviour storeLink(const std::string& name);
// A navigation hotspot, or part of one.
Behaviour handCursorClip();
// Lets clicks through to what lies below; with a flag, only until that is set.
Behaviour clickThroughOverlay(const std::string& untilFlag = {});

}  // namespace frame
