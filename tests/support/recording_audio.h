// Sound output that makes no sound, and remembers what was played and what still is.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/io/audio.h"

namespace support {

class RecordingAudio : public platform::Audio {
public:
    using Millis = std::chrono::milliseconds;

    struct Playing {
        std::string name;
        Mode mode;
        double volume;  // as last set
        Millis start;
        Millis length;  // of the Ogg file, after which a sound that is played once has ended
        bool stopped = false;
    };

    explicit RecordingAudio(std::function<Millis()> now) : now_(std::move(now)) {}

    std::unique_ptr<Sound> load(std::string_view name, std::string_view ogg) override;
    void setVolume(platform::Channel channel, double volume) override;
    void stop(platform::Channel channel) override;
    void stopAll() override;

    // Everything that was started since `forget`, oldest first.
    std::vector<Playing> played() const;
    std::vector<std::string> playedNames() const;
    void forget() { forgotten_ = log_.size(); }
    // What can be heard now.
    std::vector<Playing> playing() const;
    bool isPlaying(std::string_view name) const;

private:
    class RecordedSound;

    Playing* find(platform::Channel channel);

    std::function<Millis()> now_;
    std::vector<Playing> log_;  // channel N is entry N - 1
    std::size_t forgotten_ = 0;
    platform::Channel music_ = 0;
};

}  // namespace support
