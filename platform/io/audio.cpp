// Finds sounds among the assets, and loads each when it is first played.
#include "platform/io/audio.h"

#include <algorithm>

namespace platform {

namespace {

// Turns a sound's name into its asset's name, so "door bell" becomes "sounds/door_bell.ogg", and
// keeps each loaded sound for later plays.
std::string assetName(std::string_view sound) {
    std::string file = "sounds/" + std::string(sound) + ".ogg";
    std::replace(file.begin(), file.end(), ' ', '_');
    return file;
}

}  // namespace

SoundLibrary::SoundLibrary(Audio& audio, Assets assets) : audio_(audio), assets_(std::move(assets)) {}

bool SoundLibrary::has(std::string_view name) const {
    return assets_.contains(assetName(name));
}

Channel SoundLibrary::play(std::string_view name, double volume, Audio::Mode mode) {
    const auto asset = assets_.find(assetName(name));
    // Returning before loaded_ is touched keeps unknown names from leaving empty entries there.
    if (asset == assets_.end()) return 0;
    std::unique_ptr<Audio::Sound>& sound = loaded_[std::string(name)];
    // A null entry has just been created by the lookup above, so this is the first play.
    if (!sound) sound = audio_.load(name, asset->second);
    return sound->play(mode, volume);
}

}  // namespace platform
