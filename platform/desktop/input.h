// Hands SDL's pointer and keyboard events to the stage.
#pragma once

#include <SDL.h>

namespace platform {

class Stage;
class Window;

// Any other event is ignored.
void deliverInput(const SDL_Event& event, const Window& window, Stage& stage);

}  // namespace platform
