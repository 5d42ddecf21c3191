// Before each new input the window has to have caught up with the twin.
#include "tests/window/mirror.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace playtest {

using Kind = Happening::Kind;
using platform::Canvas;
using platform::Millis;

namespace {

// A raster that is kept from an earlier place of a thing may round its edges differently.
bool alike(std::uint32_t one, std::uint32_t other) {
    constexpr int tolerance = 48;
    const auto channel = [](std::uint32_t pixel, int shift) { return static_cast<int>(pixel >> shift & 0xFF); };
    const auto close = [&](int shift) { return std::abs(channel(one, shift) - channel(other, shift)) <= tolerance; };
    return close(0) && close(8) && close(16);
}

// What follows the time of day, in pixels.
std::vector<platform::Rect> restlessAreas(const App& app, const Canvas& canvas) {
    constexpr double margin = 12;
    const auto toPixels =
        platform::Matrix::fitting(platform::Stage::area, {0, 0, 1.0 * canvas.width, 1.0 * canvas.height});
    std::vector<platform::Rect> areas;
    // The overlay holds a game's own clocks, such as the countdown of a timed stage.
    for (const char* name : {"timeText", "score", "banner", "overlay"}) {
        for (const Clip* clip : app.shown(name)) areas.push_back(toPixels.apply(clip->stageBounds().grown(margin)));
    }
    // A clip that loops by design is seen at another moment of its loop in the window.
    if (Clip* game = app.gameMc()) {
        game->visit([&](const Clip& clip) {
            if (clip.loopsForEver() && clip.shown()) areas.push_back(toPixels.apply(clip.stageBounds().grown(margin)));
        });
    }
    return areas;
}

}  // namespace

void Mirror::watch(const Happening& happening, const std::function<void()>& happen) {
    const bool midDrag = happening.kind == Kind::Drag || happening.kind == Kind::Release;
    if (happening.kind != Kind::Time) {
        if (!midDrag) awaitSamePicture();
        keepTime();
    }
    happen();
    repeat(happening);
}

void Mirror::keepTime() {
    const auto windowTime = std::chrono::duration_cast<Millis>(std::chrono::steady_clock::now() - windowStart_);
    const Millis twinTime = twin_.stage().now() - twinStart_;
    if (windowTime > twinTime) twin_.device().wait(static_cast<int>((windowTime - twinTime).count()));
    if (twinTime > windowTime) std::this_thread::sleep_for(twinTime - windowTime);
}

void Mirror::repeat(const Happening& happening) {
    const Point point = twin_.stage().pointer();
    const std::string notches = std::to_string(std::abs(happening.notches));
    switch (happening.kind) {
        case Kind::Time:
            return;
        case Kind::Tap:
            return window_.pointAt(point, {"click", "1"});
        case Kind::Press:
            return window_.pointAt(point, {"mousedown", "1"});
        case Kind::Drag:
        case Kind::Move:
            return window_.pointAt(point);
        case Kind::Release:
            return window_.pointAt(point, {"mouseup", "1"});
        case Kind::Wheel:
            return window_.pointAt(point, {"click", "--repeat", notches, happening.notches < 0 ? "4" : "5"});
        case Kind::Typing:
            return window_.xdotool({"type", "--", happening.text});
        case Kind::Key:
            return window_.xdotool({"key", happening.text});
    }
}

void Mirror::awaitSamePicture() {
    // The last moments of an animation may look like its end while they still block the mouse.
    constexpr Millis grace{150};
    keepTime();
    twin_.device().renderFully();
    if (support::eventually([&] { return showsSamePicture(); })) return std::this_thread::sleep_for(grace);

    const std::filesystem::path folder = support::buildFolder();
    twin_.device().screenshot(folder / "window-expected.png");
    if (const Canvas real = window_.capture(); real.pixels) platform::writePng(real, folder / "window-actual.png");
    throw Stuck("the window shows something else: see " + (folder / "window-*.png").string());
}

bool Mirror::showsSamePicture() {
    // Far fewer than an item in the bar has.
    constexpr int strayPixels = 60;
    const Canvas real = window_.capture();
    const Canvas& twin = twin_.device().canvas();
    if (real.width != twin.width || real.height != twin.height) return false;
    const std::vector<platform::Rect> restless = restlessAreas(twin_, twin);
    int differing = 0;
    for (int y = 0; y < twin.height && differing <= strayPixels; ++y) {
        for (int x = 0; x < twin.width; ++x) {
            const auto covers = [&](const platform::Rect& area) { return area.contains({1.0 * x, 1.0 * y}); };
            const int at = y * twin.width + x;
            if (!alike(real.pixels[at], twin.pixels[at]) && std::none_of(restless.begin(), restless.end(), covers)) {
                ++differing;
            }
        }
    }
    return differing <= strayPixels;
}

}  // namespace playtest
