// The real launcher on a virtual device, and the taps that lead from its intro to a loaded game.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "host/host.h"
#include "host/services/house_services.h"
#include "tests/support/virtual_device.h"

namespace support {

struct RigOptions {
    contract::Settings settings{};
    DeviceOptions device{};
    std::filesystem::path appFolder{};         // the build folder, with the real games, unless given
    std::optional<host::Services> services{};  // the house services unless given
};

// Every step throws when the launcher does not do what the step waits for.
class HostRig {
public:
    // Starts the app; the intro is on its first frame.
    explicit HostRig(RigOptions options = {});
    ~HostRig();

    // Ends the app without any event, as a power cut would, and starts it again on a new device with the same files.
    // To close the window properly, call `device().background()` first.
    void restart();

    VirtualDevice& device() const;
    host::Host& host() const;

    // The clip at the end of a path such as "mcEarnCoins/btnClose", each name at any depth below the one before.
    // Games lie below "MC".
    platform::Clip& clip(std::string_view path) const;
    // Whether there is such a clip, and it is shown.
    bool shows(std::string_view path) const;
    void tap(std::string_view path) const { device().tap(clip(path)); }
    // The record in the progress file.
    platform::ObjectPtr stored() const;

    // Each step takes the earlier ones first if they are still to do. `language` is an index of `LanguageArray`.
    void toLanguageScreen() const;
    void toTilePages(int language = 1) const;
    // Turns to the slot's page and taps its tile.
    void chooseTile(int slot) const;
    // Returns the clip in which the game was built, once the loading animation is over.
    platform::Clip& loadGame(int slot) const;

    // Taps away the rating prompt and the social popup that cover a game's end screen.
    void closeEndPopups() const;

private:
    struct Run;

    platform::Clip* find(std::string_view path) const;

    TemporaryFolder storageFolder_;
    RigOptions options_;
    std::unique_ptr<Run> run_;
};

}  // namespace support
