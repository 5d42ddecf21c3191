// The log of sounds, which end by the virtual clock.
#include "tests/support/recording_audio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace support {

using platform::Channel;

namespace {

// The sample rate stands in the first header, and the last page tells how many samples there are.
RecordingAudio::Millis lengthOf(std::string_view ogg) {
    constexpr RecordingAudio::Millis unknown{1000};
    // The mark takes 7 bytes, the version 4 and the channel count 1, so the rate stands 12 bytes
    // in. A page holds its sample position 6 bytes in. The check for 16 bytes covers both reads.
    const std::size_t header = ogg.find("\x01vorbis");
    const std::size_t lastPage = ogg.rfind("OggS");
    if (header == std::string_view::npos || lastPage == std::string_view::npos ||
        std::max(header, lastPage) + 16 > ogg.size())
        return unknown;
    std::uint32_t rate = 0;
    std::int64_t samples = 0;
    std::memcpy(&rate, &ogg[header + 12], sizeof rate);
    std::memcpy(&samples, &ogg[lastPage + 6], sizeof samples);
    // 66150 samples at a rate of 44100 give 1500 ms; a fraction of a millisecond is dropped.
    return rate == 0 ? unknown : RecordingAudio::Millis(samples * 1000 / rate);
}

}  // namespace

// Holds a reference to the audio and writes to its log, so it must be destroyed first.
class RecordingAudio::RecordedSound : public Sound {
public:
    RecordedSound(RecordingAudio& audio, std::string_view name, Millis length)
        : audio_(audio), name_(name), length_(length) {}
    ~RecordedSound() override {
        // Stopping only sets a flag, so channels that have long ended do no harm here, and the log
        // keeps their entries.
        for (const Channel channel : channels_) audio_.stop(channel);
    }

    Channel play(Mode mode, double volume) override {
        audio_.log_.push_back({name_, mode, volume, audio_.now_(), length_});
        // Taken after the entry is added, so the first channel is 1 and 0 stays free to mean none.
        const auto channel = static_cast<Channel>(audio_.log_.size());
        // One piece of music plays at a time: the new one takes the place of the old, which is
        // stopped. At first the old channel is 0, which `find` turns down.
        if (mode == Mode::Music) audio_.stop(std::exchange(audio_.music_, channel));
        return channels_.emplace_back(channel);
    }

private:
    RecordingAudio& audio_;
    std::string name_;
    Millis length_;
    std::vector<Channel> channels_;
};

std::unique_ptr<platform::Audio::Sound> RecordingAudio::load(std::string_view name, std::string_view ogg) {
    return std::make_unique<RecordedSound>(*this, name, lengthOf(ogg));
}

void RecordingAudio::setVolume(Channel channel, double volume) {
    if (Playing* sound = find(channel)) sound->volume = volume;
}

void RecordingAudio::stop(Channel channel) {
    if (Playing* sound = find(channel)) sound->stopped = true;
}

void RecordingAudio::stopAll() {
    for (Playing& sound : log_) sound.stopped = true;
}

std::vector<RecordingAudio::Playing> RecordingAudio::played() const {
    // The log never shrinks, since channel numbers are positions in it; `forget` only moves the
    // start of this range.
    return {log_.begin() + static_cast<std::ptrdiff_t>(forgotten_), log_.end()};
}

std::vector<std::string> RecordingAudio::playedNames() const {
    std::vector<std::string> names;
    for (const Playing& sound : played()) names.push_back(sound.name);
    return names;
}

std::vector<RecordingAudio::Playing> RecordingAudio::playing() const {
    std::vector<Playing> audible = log_;
    std::erase_if(audible, [now = now_()](const Playing& sound) {
        // Only a sound in mode Once ends by itself: started at 2000 with a length of 1500, it is
        // silent from 3500 on. Sounds before `forget` count here too.
        return sound.stopped || (sound.mode == Mode::Once && now >= sound.start + sound.length);
    });
    return audible;
}

bool RecordingAudio::isPlaying(std::string_view name) const {
    const std::vector<Playing> audible = playing();
    return std::any_of(audible.begin(), audible.end(), [&](const Playing& sound) { return sound.name == name; });
}

RecordingAudio::Playing* RecordingAudio::find(Channel channel) {
    // The pointer holds only until the next `play`, because a growing log may move its entries.
    return channel > 0 && std::cmp_less_equal(channel, log_.size()) ? &log_[channel - 1] : nullptr;
}

}  // namespace support
