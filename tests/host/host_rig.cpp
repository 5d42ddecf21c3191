// Starts the launcher and works it by taps alone.
#include "tests/host/host_rig.h"

#include <stdexcept>

#include "platform/data/amf3.h"

namespace support {
namespace {

// Throws instead of using a test macro, so a failed step ends the test even from a helper that
// returns a value, and the lines after a call may rely on the condition.
void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

}  // namespace

// The members depend on those above them: the host gets the platform and the services, the house
// services get the platform. They are destroyed in reverse, the host first.
struct HostRig::Run {
    explicit Run(const RigOptions& options) : device(options.device) {
        if (!options.appFolder.empty()) device.system().setAppFolder(options.appFolder);
        if (!options.services) house.emplace(device.platform(), options.settings);
        host.emplace(device.platform(), options.settings, house ? house->services() : *options.services);
    }

    VirtualDevice device;
    std::optional<host::HouseServices> house;
    std::optional<host::Host> host;
};

HostRig::HostRig(RigOptions options) : options_(std::move(options)) {
    if (options_.device.storageFolder.empty()) options_.device.storageFolder = storageFolder_.path();
    restart();
}

// Defined here, where Run is complete, as unique_ptr needs for deleting it.
HostRig::~HostRig() = default;

void HostRig::restart() {
    // The old run must be gone before the new one opens the same storage folder; assigning alone
    // would build the new one first. References from device(), host() and clip() end here.
    run_.reset();
    run_ = std::make_unique<Run>(options_);
}

VirtualDevice& HostRig::device() const {
    return run_->device;
}

host::Host& HostRig::host() const {
    return *run_->host;
}

// Takes one name per round: "mcEarnCoins/btnClose" loses 12 characters, then the 8 that are left,
// where min keeps the cut within the string. An empty path gives the root, and a missing name ends
// the search with null.
platform::Clip* HostRig::find(std::string_view path) const {
    platform::Clip* clip = &device().stage().root();
    while (clip && !path.empty()) {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        // A child comes before a deeper clip of the same name.
        clip = clip->child(name) ? clip->child(name) : clip->find(name);
    }
    return clip;
}

platform::Clip& HostRig::clip(std::string_view path) const {
    platform::Clip* found = find(path);
    require(found, "there is no clip " + std::string(path));
    return *found;
}

bool HostRig::shows(std::string_view path) const {
    const platform::Clip* found = find(path);
    return found && found->shown();
}

platform::ObjectPtr HostRig::stored() const {
    const auto value = platform::readAmf3(device().storage().read(host::progressFile).bytes);
    require(value && value->record(), "the progress file holds no record");
    return value->record();
}

void HostRig::toLanguageScreen() const {
    require(device().waitUntil([this] { return shows("screens/lang"); }), "the language screen did not come");
}

void HostRig::toTilePages(int language) const {
    if (shows("screens/gameselection")) return;
    toLanguageScreen();
    tap("languages/l" + std::to_string(language));
    tap("Titlecontinue");
}

// Turns back first and then forward, so the tile is found from whichever page is open; a loop also
// ends when its button is no longer shown.
void HostRig::chooseTile(int slot) const {
    toTilePages();
    const std::string tile = "TotalLevel/L" + std::to_string(slot);
    while (!shows(tile) && shows("gameselection/prevBtn")) tap("gameselection/prevBtn");
    while (!shows(tile) && shows("gameselection/nextBtn")) tap("gameselection/nextBtn");
    tap(tile);
}

platform::Clip& HostRig::loadGame(int slot) const {
    chooseTile(slot);
    device().finishHttp();
    const bool loaded = device().waitUntil([this] { return host().gameMc() && !shows("screens/LoaderBar1"); });
    require(loaded, "the game of slot " + std::to_string(slot) + " did not load");
    return clip("MC/moduleRoot");
}

void HostRig::closeEndPopups() const {
    // The prompt may be missing, but the popup's button must exist, or the tap throws.
    if (shows("services/ratingPrompt")) tap("services/ratingPrompt/later");
    tap("panels/socialPopUps/btnClose");
}

}  // namespace support
