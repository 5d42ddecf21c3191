// The fixture of the launcher's tests: an app folder in which the toy game is slot 1, and a data folder.
#pragma once

#include <gmock/gmock.h>

#include <utility>

#include "platform/data/amf3.h"
#include "tests/host/host_rig.h"

namespace host {

using testing::ElementsAre;
using testing::IsEmpty;
using Members = std::vector<std::pair<std::string, platform::Value>>;

inline platform::ObjectPtr record(const Members& members) {
    auto object = platform::makeRecord();
    for (const auto& [key, value] : members) object->set(key, value);
    return object;
}

// "slot1", "slot20", or "newer": slot 1 for another version of the contract.
inline std::string toyModule(const std::string& variant) {
    // Returns the bytes, so a test can ship them cut short, altered or under another slot's name.
    return support::readFile(std::filesystem::path(TOY_FOLDER) / (variant + ".so"));
}

// A test sets `options` and then calls start(); until then `rig` is empty, and the helpers that go
// through it must not be called.
class LauncherFixture : public testing::Test {
protected:
    LauncherFixture() {
        options.settings.version = "1.0";
        options.device.storageFolder = dataFolder.path();
        // A space and a # must be escaped in a URL, so a path pasted into one as it is would not
        // lead here.
        options.appFolder = installFolder.path() / "my games #1";
        ship("modules/1.so", toyModule("slot1"));
        ship("walkthroughs/1.html", "<p>Tap the buttons.");
    }

    // Overwrites a file of that name, which lets a test exchange a module while the launcher runs.
    void ship(const std::string& name, std::string_view bytes) const {
        std::filesystem::create_directories((options.appFolder / name).parent_path());
        support::writeFile(options.appFolder / name, bytes);
    }

    // Ends the running launcher, if there is one, before it builds the next. The rig copies the
    // options, so later changes count from the next start; the data folder keeps its files.
    void start() { rig.emplace(options); }
    void startWith(const Members& progress) {
        // Replaces the whole file: keys that are not given are missing from the record.
        support::writeFile(dataFolder.path() / progressFile, platform::writeAmf3(record(progress)));
        start();
    }
    void startWithCoins(int coins) { startWith({{"tcoin", coins}, {"isCoinAdded", true}}); }

    support::VirtualDevice& device() const { return rig->device(); }
    void tap(std::string_view path) const { rig->tap(path); }
    bool shows(std::string_view path) const { return rig->shows(path); }
    int frameOf(std::string_view path) const { return rig->clip(path).currentFrame(); }
    std::string textOf(std::string_view path) const { return rig->clip(path).text(); }
    // False when no point of the clip can be tapped; a clip that does not exist throws.
    bool canTap(std::string_view path) const { return device().pointOn(rig->clip(path)).has_value(); }
    const std::vector<std::string>& openedUrls() const { return device().system().openedUrls(); }

    platform::Value stored(std::string_view key) const { return rig->stored()->get(key); }
    // A member of an object in the progress file.
    platform::Value stored(std::string_view object, std::string_view key) const {
        const auto members = stored(object).record();
        return members ? members->get(key) : platform::Value();
    }
    // Throws if tcoin is missing or no integer.
    int storedCoins() const { return stored("tcoin").integer().value(); }

    void openEarnCoinsPanel() const {
        rig->toTilePages();
        tap("earnbtn");
    }
    void watchVideo() const {
        tap("mcWatchVideo");
        ASSERT_TRUE(device().waitUntil([this] { return !shows("services/video"); }));
    }

    // The rig is declared after the folders and so is destroyed first, while its files still
    // exist.
    support::TemporaryFolder installFolder;
    support::TemporaryFolder dataFolder;
    support::RigOptions options;
    std::optional<support::HostRig> rig;
};

}  // namespace host
