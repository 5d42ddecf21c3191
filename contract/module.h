// The one place where the launcher and a game module see each other.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/data/value.h"
#include "platform/platform.h"

namespace platform {
class Clip;
}

namespace contract {

// What a game may ask of the launcher.
class HostRoot {
public:
    virtual ~HostRoot() = default;

    virtual void responseFun() = 0;
    // The slot's save object; an empty one when nothing is stored.
    virtual platform::ObjectPtr Game(int slot) = 0;
    // Files `data`, unless it is null, as the running game's save object, and writes the progress file.
    virtual void storeData1(platform::ObjectPtr data) = 0;
    // Stores and leaves the game. The module is unloaded once the current event is over.
    virtual void MainMenu() = 0;
    // Asks for a rating.
    virtual void checkRFun() = 0;
    // Marks the slot completed.
    virtual void shared_object(int slot) = 0;
    // Opens the store's rating page.
    virtual void rFun() = 0;
    virtual void walkthroughFun(int slot) = 0;
};

struct SaveHandle {
    platform::ObjectPtr data;
    std::function<void()> clear;
};

// What the launcher may ask of a running game.
class GameClip {
public:
    virtual ~GameClip() = default;

    // Lets the game go on after the launcher's pause.
    virtual void soundreset() = 0;

    SaveHandle sharedobj;
    bool pausevar = false;
};

class ModuleRoot {
public:
    virtual ~ModuleRoot() = default;

    virtual void getAccess(HostRoot& host, const std::string& language) = 0;
    virtual GameClip& gameMc() = 0;
};

// Raise it with every change to this file or to a platform header that modules use.
inline constexpr int moduleVersion = 2;

// A module exports one of these under the name `moduleSymbol`.
struct ModuleEntry {
    int version;
    int slot;
    // Builds the game inside `container`. The caller removes the container's children and lets the stage destroy
    // them, then destroys the root, and only then unloads the module.
    std::unique_ptr<ModuleRoot> (*create)(const platform::Platform& platform, platform::Clip& container);
};

inline constexpr const char* moduleSymbol = "mistrelwoodModule";

}  // namespace contract
