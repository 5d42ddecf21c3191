// Sound output, and the library of named sounds that plays through it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/assets.h"

namespace platform {

// Names one playing of a sound. It is harmless once that has ended; 0 is none.
using Channel = long;

class Audio {
public:
    enum class Mode {
        Once,
        Loop,
        Music,  // loops too, and is decoded while it plays; one at a time
    };

    // Destroying a sound stops it.
    class Sound {
    public:
        virtual ~Sound() = default;
        virtual Channel play(Mode mode, double volume) = 0;
    };

    virtual ~Audio() = default;
    // The Ogg bytes must outlive the sound.
    virtual std::unique_ptr<Sound> load(std::string_view name, std::string_view ogg) = 0;
    virtual void setVolume(Channel channel, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

// The assets "sounds/<name>.ogg", with "_" for a space in the name. Nothing of it plays on once it is destroyed.
class SoundLibrary {
public:
    SoundLibrary(Audio& audio, Assets assets);

    bool has(std::string_view name) const;
    // An unknown name plays nothing.
    Channel play(std::string_view name, double volume = 1, Audio::Mode mode = Audio::Mode::Once);

private:
    Audio& audio_;
    Assets assets_;
    std::map<std::string, std::unique_ptr<Audio::Sound>, std::less<>> loaded_;
};

}  // namespace platform
