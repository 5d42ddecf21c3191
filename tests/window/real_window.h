// `mistrelwood` in a window under Xvfb, with a data folder of its own, worked by xdotool.
#pragma once

#include <memory>
#include <optional>

#include "platform/display/renderer.h"
#include "tests/support/files.h"
#include "tests/window/process.h"

namespace support {

class RealWindow {
public:
    // Starts the X server.
    RealWindow();
    ~RealWindow();

    // Starts the app with the pointer outside its window, and returns as soon as it shows a picture.
    // Its sound goes nowhere unless SDL_AUDIODRIVER is set.
    void open();
    Process& app() { return app_.value(); }
    // Asks the window to close, as a window manager does; gives the app's exit status.
    int close();
    void resize(int width, int height);
    void loseFocus();

    // Moves the pointer to this point of the stage, and then runs these xdotool commands.
    void pointAt(platform::Point point, const std::vector<std::string>& commands = {});
    void xdotool(const std::vector<std::string>& commands);
    // What the window shows; it lasts until the next call.
    platform::Canvas capture();

private:
    class Connection;

    std::string windowName() const;

    TemporaryFolder folder_;
    Process server_;
    std::string display_;
    std::unique_ptr<Connection> connection_;
    std::optional<Process> app_;
};

}  // namespace support
