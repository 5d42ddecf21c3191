// The platform on a desktop: a window, the sound card, the user's data folder and real time.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/platform.h"

namespace platform {

struct Figure;

// The app cannot run here, as when there is no display. The message is one line for the user.
class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Desktop {
public:
    struct Options {
        std::string name;                      // the window's title, and the name of the private folder
        std::shared_ptr<const Figure> icon{};  // a square drawing
    };

    // Opens the window. Throws DesktopError.
    explicit Desktop(const Options& options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // Whatever uses it has to be destroyed before the desktop.
    const Platform& platform() const;
    // Returns after System::exit, or after the background event that closing the window or SIGTERM raises.
    void run();

private:
    class Loop;
    std::unique_ptr<Loop> loop_;
};

}  // namespace platform
