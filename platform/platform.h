// Everything that the app asks of the machine. The desktop and the tests each supply one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Audio;
class Http;
class Stage;
class Storage;

class System {
public:
    virtual ~System() = default;

    // The device clock, in milliseconds since 1970.
    virtual std::int64_t epochMillis() = 0;
    // Uniform in [0, 1).
    virtual double random() = 0;
    // Hands the address to the browser, without a shell.
    virtual void openUrl(const std::string& url) = 0;
    // The folder of the app's own file.
    virtual std::filesystem::path appFolder() = 0;
    virtual void log(std::string_view line) = 0;
    // `handler` runs when the app loses the focus, is minimised or is about to be closed. It replaces the one before.
    virtual void onBackground(std::function<void()> handler) = 0;
    // Ends the app after the current event.
    virtual void exit() = 0;
};

struct Platform {
    Stage& stage;
    Audio& audio;
    Storage& storage;
    Http& http;
    System& system;
};

}  // namespace platform
