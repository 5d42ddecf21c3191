// Drives the stage as the desktop's window would, but by a clock that only the test moves.
#include "tests/support/virtual_device.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace support {

using platform::Clip;
using platform::Millis;
using platform::Point;
using platform::Rect;
using platform::Stage;

std::vector<Point> pointsOver(const Rect& rect, int perSide) {
    // What lies off the stage is cut away first, so the points spread over the visible part only;
    // a rectangle wholly outside gives none.
    const Rect area = rect.intersected(Stage::area);
    if (area.empty()) return {};
    std::vector<Point> points;
    // With x from 0 to 100 and five points a side, the columns fall on 10.5, 30.5, 50.5, 70.5 and
    // 90.5. In an area of fewer pixels than points, some points repeat.
    for (int row = 0; row < perSide; ++row) {
        for (int column = 0; column < perSide; ++column) {
            // At pixel centres, where a real pointer stands too.
            points.push_back({std::floor(area.x + area.width * (column + 0.5) / perSide) + 0.5,
                              std::floor(area.y + area.height * (row + 0.5) / perSide) + 0.5});
        }
    }
    const auto distance = [middle = area.centre()](Point point) {
        return std::hypot(point.x - middle.x, point.y - middle.y);
    };
    // Stable, so points equally far from the middle stay in row order and every run tries them
    // alike.
    std::stable_sort(points.begin(), points.end(), [&](Point a, Point b) { return distance(a) < distance(b); });
    return points;
}

// The order of the members matters: the temporary folder is declared before the storage, so it
// exists when the storage opens and is deleted after the storage is gone. The audio and the system
// get clocks that read the stage, which is built later; their constructors only keep these clocks
// and do not call them.
VirtualDevice::VirtualDevice(const DeviceOptions& options)
    : storageFolder_(options.storageFolder.empty() ? temporaryFolder_.emplace().path() : options.storageFolder),
      storage_(storageFolder_) {
    resize(options.width, options.height);
}

void VirtualDevice::wait(int millis) {
    // Replies are taken in before the clock moves, so `wait(0)` serves to poll the network without
    // letting time pass.
    http_.poll();
    stage_.finishEvent();
    stage_.advanceTo(stage_.now() + Millis(millis));
}

bool VirtualDevice::waitUntil(const std::function<bool()>& done, int maxMillis) {
    constexpr int step = 10;
    // The condition is tested before the first step and after each one. A limit of 25 is rounded
    // up to whole steps: the tests come at 0, 10, 20 and 30 ms.
    for (int waited = 0; !done(); waited += step) {
        if (waited >= maxMillis) return false;
        wait(step);
    }
    return true;
}

void VirtualDevice::finishHttp() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // A request that a reply sets off keeps this loop going too, within the same 30 seconds.
    while (http_.busy()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("an HTTP request does not end");
        std::this_thread::sleep_for(Millis(1));
        wait(0);
    }
}

std::optional<Point> VirtualDevice::pointOn(const Clip& clip) const {
    if (!clip.shown()) return std::nullopt;
    std::optional<Point> onChild;
    // From coarse to fine: the middle alone, then 25 points, then 576 for a clip of which little
    // is left uncovered. A point on the clip itself wins at once. One on a child is only
    // remembered, so a button whose label covers its middle is still pressed beside the label if a
    // later grid finds room there.
    for (const int perSide : {1, 5, 24}) {
        for (const Point point : pointsOver(clip.stageBounds(), perSide)) {
            const Clip* reached = stage_.pick(point);
            if (reached == &clip) return point;
            if (!onChild && reached && reached->isWithin(clip)) onChild = point;
        }
    }
    return onChild;
}

Point VirtualDevice::requirePointOn(const Clip& clip) const {
    if (const auto point = pointOn(clip)) return *point;
    // The message tells a clip that is hidden from one that is shown but covered or off the stage.
    throw std::runtime_error("no press reaches the clip \"" + clip.name() + "\"" +
                             (clip.shown() ? "" : ", which is not shown"));
}

void VirtualDevice::tap(Point point) {
    press(point);
    stage_.pointerUp(point);
}

void VirtualDevice::tap(const Clip& clip) {
    tap(requirePointOn(clip));
}

void VirtualDevice::press(Point point) {
    // The pointer arrives before the button goes down, as with a real mouse, so the stage knows
    // what lies under it.
    stage_.pointerMove(point);
    stage_.pointerDown(point);
}

void VirtualDevice::press(const Clip& clip) {
    press(requirePointOn(clip));
}

void VirtualDevice::drag(Point from, Point to) {
    constexpr int steps = 4;
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // From 0 to 100 the moves go to 25, 50, 75 and 100. The last one is at the target, so the
        // release happens where the pointer already is. No virtual time passes meanwhile.
        const double part = static_cast<double>(step) / steps;
        stage_.pointerMove({std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
    }
    stage_.pointerUp(to);
}

void VirtualDevice::drag(const Clip& clip, Point to) {
    drag(requirePointOn(clip), to);
}

void VirtualDevice::type(std::string_view text) {
    stage_.typeText(text);
}

void VirtualDevice::pressKey(platform::Key key) {
    stage_.keyDown(key);
    stage_.keyUp(key);
}

void VirtualDevice::background() {
    stage_.pointerLeave();
    // The app's handler runs within this call, so the event is finished only after it has done its
    // work.
    system_.sendToBackground();
    stage_.finishEvent();
}

void VirtualDevice::resize(int width, int height) {
    // The buffer may move here, so the canvas, which only points into it, has to be set again. All
    // pixels start at zero, and the renderer must not build on what it drew before.
    pixels_.assign(static_cast<std::size_t>(width) * height, 0);
    canvas_ = {pixels_.data(), width, height, width * static_cast<int>(sizeof(std::uint32_t))};
    renderer_.invalidate();
}

Rect VirtualDevice::render() {
    return renderer_.render(stage_, canvas_);
}

void VirtualDevice::renderFully() {
    // Idle work can change what is to be seen, so each round of it is followed by another
    // rendering, until the renderer reports no more.
    render();
    while (renderer_.useIdleTime(stage_)) render();
}

std::uint32_t VirtualDevice::colourAt(Point point) {
    renderFully();
    // On a canvas twice as wide as the stage, x = 100.5 falls in pixel column 201. The top byte of
    // the pixel is masked off below.
    const auto x = static_cast<std::size_t>(point.x * canvas_.width / Stage::area.width);
    const auto y = static_cast<std::size_t>(point.y * canvas_.height / Stage::area.height);
    return pixels_.at(y * canvas_.width + x) & 0xFFFFFF;
}

void VirtualDevice::screenshot(const std::filesystem::path& file) {
    renderFully();
    if (!platform::writePng(canvas_, file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace support
