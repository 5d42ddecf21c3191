// Effects are decoded once and mixed on voices; music is decoded while it plays.
#include "platform/desktop/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/io/system_library.h"

namespace platform {

namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
// SDL_mixer takes -1 as endless repetition, for voices and music alike.
constexpr int forever = -1;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64. The clamp matters below zero too:
// SDL_mixer takes a negative volume as a query and changes nothing.
int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

struct Mixer::Api {
    // Has to stay the first member: members are initialised in order, and the imports below use
    // it.
    SystemLibrary library{"libSDL2_mixer-2.0.so.0"};
    IMPORT_FUNCTION(library, Mix_OpenAudioDevice);
    IMPORT_FUNCTION(library, Mix_AllocateChannels);
    IMPORT_FUNCTION(library, Mix_CloseAudio);
    IMPORT_FUNCTION(library, Mix_Quit);
    IMPORT_FUNCTION(library, Mix_LoadWAV_RW);
    IMPORT_FUNCTION(library, Mix_FreeChunk);
    IMPORT_FUNCTION(library, Mix_GroupAvailable);
    IMPORT_FUNCTION(library, Mix_PlayChannel);
    IMPORT_FUNCTION(library, Mix_Volume);
    IMPORT_FUNCTION(library, Mix_HaltChannel);
    IMPORT_FUNCTION(library, Mix_LoadMUSType_RW);
    IMPORT_FUNCTION(library, Mix_FreeMusic);
    IMPORT_FUNCTION(library, Mix_PlayMusic);
    IMPORT_FUNCTION(library, Mix_VolumeMusic);
    IMPORT_FUNCTION(library, Mix_HaltMusic);
};

// Freeing a chunk or the music also stops it.
class Mixer::OggSound : public Sound {
public:
    // Keeps only a view, so the encoded bytes must outlive the sound. The mixer must too, as it is
    // held by reference.
    OggSound(Mixer& mixer, std::string_view ogg) : mixer_(mixer), ogg_(ogg) {}

    Channel play(Mode mode, double volume) override {
        if (!mixer_.open()) return 0;
        return mode == Mode::Music ? playAsMusic(volume) : playOnVoice(mode == Mode::Loop ? forever : 0, volume);
    }

private:
    SDL_RWops* stream() const { return SDL_RWFromConstMem(ogg_.data(), static_cast<int>(ogg_.size())); }

    Channel playAsMusic(double volume) {
        const Api& api = *mixer_.api_;
        // Loaded on the first play and kept. After a failure it stays null, so the next play tries
        // again. SDL_TRUE makes the loader free the stream.
        if (!music_) music_ = {api.Mix_LoadMUSType_RW(stream(), MUS_OGG, SDL_TRUE), api.Mix_FreeMusic};
        if (!music_) return 0;
        api.Mix_VolumeMusic(mixerVolume(volume));
        api.Mix_PlayMusic(music_.get(), forever);
        // The new number replaces the previous music's, so a caller still holding the old one can
        // no longer change or stop what plays now.
        return mixer_.music_ = ++mixer_.lastChannel_;
    }

    Channel playOnVoice(int repeats, double volume) {
        const Api& api = *mixer_.api_;
        if (!chunk_) chunk_ = {api.Mix_LoadWAV_RW(stream(), SDL_TRUE), api.Mix_FreeChunk};
        const int voice = api.Mix_GroupAvailable(-1);
        // With all 32 voices busy, a further effect is dropped rather than cutting off another; 0
        // tells the caller that nothing plays.
        if (!chunk_ || voice < 0) return 0;
        api.Mix_Volume(voice, mixerVolume(volume));
        api.Mix_PlayChannel(voice, chunk_.get(), repeats);
        // If voice 2 had channel 5 and now gets 9, a later stop(5) finds no voice and leaves the
        // new sound alone.
        return mixer_.voices_.at(voice) = ++mixer_.lastChannel_;
    }

    Mixer& mixer_;
    std::string_view ogg_;
    // The deleter can start out null because unique_ptr never calls it for a null pointer; the
    // real one arrives with the loaded sound.
    std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk_{nullptr, nullptr};
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music_{nullptr, nullptr};
};

Mixer::Mixer() = default;

Mixer::~Mixer() {
    if (!open_) return;
    api_->Mix_CloseAudio();
    api_->Mix_Quit();
}

bool Mixer::open() {
    // A non-null api_ marks that opening was tried, so a failure is remembered and not repeated
    // with every sound.
    if (api_) return open_;
    api_ = std::make_unique<Api>();
    open_ = api_->library.complete() &&
            api_->Mix_OpenAudioDevice(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer, nullptr, 0) == 0;
    // The count has to match the size of voices_, which is indexed by SDL_mixer's voice number.
    if (open_) api_->Mix_AllocateChannels(voiceCount);
    return open_;
}

std::unique_ptr<Audio::Sound> Mixer::load(std::string_view /*name*/, std::string_view ogg) {
    return std::make_unique<OggSound>(*this, ogg);
}

void Mixer::setVolume(Channel channel, double volume) {
    // Unused voices and music_ hold 0, so 0 would match them, even before api_ exists. Any other
    // match implies an open device.
    if (channel == 0) return;
    if (channel == music_) api_->Mix_VolumeMusic(mixerVolume(volume));
    if (const int voice = voiceOf(channel); voice < voiceCount) api_->Mix_Volume(voice, mixerVolume(volume));
}

void Mixer::stop(Channel channel) {
    if (channel == 0) return;
    if (channel == music_) api_->Mix_HaltMusic();
    if (const int voice = voiceOf(channel); voice < voiceCount) api_->Mix_HaltChannel(voice);
}

void Mixer::stopAll() {
    if (!open_) return;
    api_->Mix_HaltMusic();
    // Here -1 means every voice.
    api_->Mix_HaltChannel(-1);
}

// `voiceCount` when no voice has the channel.
int Mixer::voiceOf(Channel channel) const {
    return static_cast<int>(std::find(voices_.begin(), voices_.end(), channel) - voices_.begin());
}

}  // namespace platform
