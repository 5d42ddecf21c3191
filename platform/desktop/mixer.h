// Sound through SDL_mixer. Without a sound device it plays nothing, and nobody is the wiser.
#pragma once

#include <array>

#include "platform/io/audio.h"

namespace platform {

class Mixer : public Audio {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override;

    // Opens the sound device, which can take a while, unless that has been tried. The first sound does it otherwise.
    bool open();

    std::unique_ptr<Sound> load(std::string_view name, std::string_view ogg) override;
    void setVolume(Channel channel, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

private:
    class OggSound;
    struct Api;
    static constexpr int voiceCount = 32;

    int voiceOf(Channel channel) const;

    std::unique_ptr<Api> api_;  // null until the device has been tried
    bool open_ = false;
    Channel lastChannel_ = 0;
    // SDL_mixer uses its voices over and over; these say which playing each was given last.
    std::array<Channel, voiceCount> voices_{};
    Channel music_ = 0;
};

}  // namespace platform
