// A whole device on a virtual clock: the real stage, renderer, storage and network, and a finger to work it with.
// Whatever runs on the device has to be destroyed before it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/display/renderer.h"
#include "platform/display/stage.h"
#include "platform/io/http.h"
#include "platform/io/storage.h"
#include "platform/platform.h"
#include "tests/support/files.h"
#include "tests/support/recording_audio.h"
#include "tests/support/recording_system.h"

namespace support {

struct DeviceOptions {
    std::filesystem::path storageFolder{};  // a temporary one unless given
    int width = 1280;                       // of the canvas, in pixels
    int height = 720;
};

class VirtualDevice {
public:
    explicit VirtualDevice(const DeviceOptions& options = {});

    const platform::Platform& platform() const { return platform_; }
    platform::Stage& stage() { return stage_; }
    platform::Renderer& renderer() { return renderer_; }
    RecordingAudio& audio() { return audio_; }
    RecordingSystem& system() { return system_; }
    platform::Storage& storage() { return storage_; }
    const std::filesystem::path& storageFolder() const { return storageFolder_; }

    // --- Time. Nothing else lets it pass, and nothing is drawn meanwhile.

    void wait(int millis);
    // Waits until `done` holds; false when it still does not after `maxMillis`.
    bool waitUntil(const std::function<bool()>& done, int maxMillis = 10'000);
    // Lets every HTTP request run to its end, in real time; the virtual clock stands still.
    void finishHttp();

    // --- Input, in stage coordinates. An operation on a clip throws when no press can reach that clip.

    // A point at which a press reaches the clip itself or, failing that, something in it.
    std::optional<platform::Point> pointOn(const platform::Clip& clip) const;
    void tap(platform::Point point);
    void tap(const platform::Clip& clip);
    void press(platform::Point point);
    void press(const platform::Clip& clip);
    // Presses, moves in a few steps and releases.
    void drag(platform::Point from, platform::Point to);
    void drag(const platform::Clip& clip, platform::Point to);
    void type(std::string_view text);
    void pressKey(platform::Key key);
    // The window loses the focus.
    void background();

    // --- Pixels

    void resize(int width, int height);
    // Brings the canvas up to date, as the window does after an event; returns the pixels that changed.
    platform::Rect render();
    // Renders, and lets the renderer finish what it leaves for idle time.
    void renderFully();
    const platform::Canvas& canvas() const { return canvas_; }
    // The colour, 0xRRGGBB, that is now to be seen at a point of the stage.
    std::uint32_t colourAt(platform::Point point);
    void screenshot(const std::filesystem::path& file);

private:
    platform::Point requirePointOn(const platform::Clip& clip) const;

    std::optional<TemporaryFolder> temporaryFolder_;
    std::filesystem::path storageFolder_;
    RecordingAudio audio_{[this] { return stage_.now(); }};
    RecordingSystem system_{[this] { return stage_.now(); }};
    platform::Storage storage_;
    platform::Http http_;
    platform::Stage stage_;
    platform::Renderer renderer_;
    std::vector<std::uint32_t> pixels_;
    platform::Canvas canvas_;
    platform::Platform platform_{stage_, audio_, storage_, http_, system_};
};

// Points spread evenly over the part of the rectangle that lies on the stage, those nearest its middle first.
std::vector<platform::Point> pointsOver(const platform::Rect& rect, int perSide);

}  // namespace support
