// The desktop under SDL's drivers that need no display and no sound card. tests/window works a real window.
#include "platform/desktop/desktop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include "platform/display/stage.h"
#include "platform/io/audio.h"
#include "platform/io/storage.h"
#include "tests/support/files.h"

namespace support {
platform::Assets sampleSounds();
}

namespace platform {
namespace {

// SDL reads its drivers from the environment when it starts, so the constructor sets them before a
// test creates its Desktop. Sound goes to a file that loudness() reads back, and stored files land
// in the temporary folder.
class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    }

    // The loudest sample of the next quarter of a second that is mixed from now on.
    int loudness() const {
        // Bytes that may already have been mixed before the call, and so still carry the earlier
        // sound or volume, are skipped.
        constexpr std::size_t inFlight = 32768;
        constexpr std::size_t wanted = 44100;
        // Samples are two bytes wide. Rounding the size down to an even number keeps the reading
        // on sample boundaries. The wait below ends only while the mixer keeps writing, even if it
        // writes silence.
        const std::size_t start = std::filesystem::file_size(recording) / 2 * 2 + inFlight;
        while (std::filesystem::file_size(recording) < start + wanted) std::this_thread::sleep_for(Millis(5));
        const std::string bytes = support::readFile(recording);
        int peak = 0;
        for (std::size_t at = start; at < start + wanted; at += 2) {
            // Only the signed high byte of each little-endian sample is read, so a peak of 16000
            // comes out as 62 * 256 = 15872.
            peak = std::max(peak, std::abs(static_cast<signed char>(bytes[at + 1]) * 256));
        }
        return peak;
    }

    support::TemporaryFolder folder;
    // Built from the folder, so it must stay declared after it.
    std::filesystem::path recording = folder.path() / "sound.raw";
    Desktop::Options options{.name = "Sample"};
};

TEST_F(DesktopTest, TerminationIsTheBackgroundEventAndThenTheEnd) {
    Desktop desktop(options);
    const Platform& platform = desktop.platform();
    platform.system.onBackground([&] { EXPECT_EQ(platform.storage.write("file", "stored"), ""); });
    // Raised from a timer, so the signal arrives while run() is at work.
    platform.stage.root().after(Millis(20), [] { std::raise(SIGTERM); });
    desktop.run();
    EXPECT_EQ(support::readFile(folder.path() / "Sample" / "file"), "stored");
}

TEST_F(DesktopTest, RunsWithoutASoundDeviceUntilItIsToldToExit) {
    // Replaces the driver that the fixture chose, and must come before the Desktop is created.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Desktop desktop(options);
    const Platform& platform = desktop.platform();
    platform.system.onBackground([] { ADD_FAILURE() << "exit is no background event"; });
    SoundLibrary sounds(platform.audio, support::sampleSounds());
    platform.stage.root().after(Millis(20), [&] {
        const Channel music = sounds.play("a tone", 1, Audio::Mode::Music);
        // Channel 0 means that nothing plays. The calls that follow must accept it without harm.
        EXPECT_EQ(music, 0);
        platform.audio.setVolume(music, 0.5);
        platform.audio.stopAll();
        platform.system.exit();
    });
    desktop.run();
}

TEST_F(DesktopTest, RefusesToRunUnseen) {
    // All three have to go, or SDL would find the dummy driver or the display of whoever runs the
    // tests. The second attempt names a display that cannot be reached.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    EXPECT_THROW(Desktop{options}, DesktopError);
    setenv("DISPLAY", "unix:31999", 1);
    EXPECT_THROW(Desktop{options}, DesktopError);
}

TEST_F(DesktopTest, LoopsFollowTheirChannelAndEndWithTheirLibrary) {
    // A fifth either way: 12800 to 19200 for the full tone and 6400 to 9600 for the half, so the
    // two ranges cannot be confused.
    const auto about = [](int peak) { return testing::AllOf(testing::Gt(peak * 0.8), testing::Lt(peak * 1.2)); };
    constexpr int tone = 16000;
    const Desktop desktop(options);
    Audio& audio = desktop.platform().audio;
    for (const Audio::Mode mode : {Audio::Mode::Loop, Audio::Mode::Music}) {
        std::optional<SoundLibrary> sounds(std::in_place, audio, support::sampleSounds());
        EXPECT_EQ(sounds->play("absent"), 0);
        const Channel ended = sounds->play("a tone", 1, mode);
        audio.stop(ended);
        const Channel channel = sounds->play("a tone", 1, mode);
        // Stops the old channel a second time. The new sound must go on, so a channel that has
        // ended must not be mistaken for its successor.
        audio.stop(ended);
        EXPECT_THAT(loudness(), about(tone));
        audio.setVolume(channel, 0.5);
        EXPECT_THAT(loudness(), about(tone / 2));
        // Destroys the library while its loop still plays, after which only silence may be mixed.
        sounds.reset();
        EXPECT_EQ(loudness(), 0);
    }
}

}  // namespace
}  // namespace platform
