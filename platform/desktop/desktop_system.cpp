// The desktop's services, mostly by SDL.
#include "platform/desktop/desktop_system.h"

#include <SDL.h>

#include <chrono>
#include <iostream>

#include "platform/desktop/desktop.h"
#include "platform/handle.h"

namespace platform {

using Text = Handle<char, SDL_free>;

// Milliseconds since the Unix epoch by the wall clock, which can jump when the system time is set;
// the event loop measures with a steady clock instead.
std::int64_t DesktopSystem::epochMillis() {
    const auto now = std::chrono::system_clock::now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}

void DesktopSystem::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log("cannot open " + url + ": " + SDL_GetError());
}

std::filesystem::path DesktopSystem::appFolder() {
    const Text folder(SDL_GetBasePath());
    // The path copies the characters before Text frees them. When SDL has no folder to give, the
    // working directory is used.
    return folder ? folder.get() : ".";
}

void DesktopSystem::log(std::string_view line) {
    std::cerr << appName_ << ": " << line << '\n';
}

std::filesystem::path DesktopSystem::privateFolder() const {
    const Text folder(SDL_GetPrefPath(nullptr, appName_.c_str()));
    if (!folder) throw DesktopError(std::string("There is no folder to keep the progress in: ") + SDL_GetError());
    return folder.get();
}

void DesktopSystem::sendToBackground() const {
    // Calling an empty std::function throws, so nothing happens until a handler has been set.
    if (background_) background_();
}

}  // namespace platform
