// The window, which the stage fills exactly.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/display/renderer.h"
#include "platform/display/stage.h"
#include "platform/handle.h"

namespace platform {

class Window {
public:
    // Throws DesktopError.
    explicit Window(const std::string& title);

    void setIcon(const std::shared_ptr<const Figure>& drawing);
    // Shows what has changed on the stage, with the cursor and the keyboard that it asks for.
    void show(const Stage& stage);
    bool useIdleTime(Stage& stage) { return renderer_.useIdleTime(stage); }
    void notice(const SDL_WindowEvent& event);
    Point toStage(int x, int y) const;

private:
    using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    void draw(const Stage& stage);
    SDL_Surface* surfaceToDrawOn(SDL_Surface& screen);

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Cursor, SDL_FreeCursor> hand_;
    Surface standIn_;
    Renderer renderer_;
    bool exposed_ = true;
};

}  // namespace platform
