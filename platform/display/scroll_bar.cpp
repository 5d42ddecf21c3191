// Wires a scroll bar's buttons, track and thumb to a fraction from 0 to 1, and returns a way to scroll it.
#include "platform/display/scroll_bar.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {
namespace {

// Keeps one fraction in step with the thumb's place on its track. Buttons, track presses and the
// returned function go through moveBy, which changes the fraction and then places the thumb;
// dragging goes the other way, with follow reading the fraction off the thumb. The handlers and
// the returned function share one ScrollBar, which lives as long as any of them.
constexpr double stepsPerPage = 4;

class ScrollBar {
public:
    // The thumb must stand at its topmost place now, since that position becomes fraction 0.
    ScrollBar(Clip& bar, std::function<void(double)> changed)
        : thumb_(&bar["thumb"]), top_(bar["thumb"].position()), changed_(std::move(changed)) {
        const auto height = [&](const Clip& clip) { return clip.toParent().apply(clip.localBounds()).height; };
        // At least 1, because `follow` divides by it. A track of 200 and a thumb of 40 leave 160,
        // so a thumb 80 down means 0.5.
        travel_ = std::max(height(bar["track"]) - height(bar["thumb"]), 1.0);
    }

    void moveBy(double distance) {
        report(fraction_ + distance);
        // Uses the clamped fraction that `report` stored. If the thumb is gone, scrolling still
        // works without it.
        if (Clip* thumb = thumb_.get()) thumb->setPosition({top_.x, top_.y + fraction_ * travel_});
    }
    // Zero width pins the thumb's x while it is dragged.
    void grab(Clip& thumb) const { thumb.startDrag(Rect{top_.x, top_.y, 0, travel_}); }
    void follow(const Clip& thumb) { report((thumb.position().y - top_.y) / travel_); }

private:
    void report(double fraction) {
        fraction = std::clamp(fraction, 0.0, 1.0);
        // `follow` runs on each frame of a drag, so a resting thumb must not call `changed_`
        // again.
        if (std::abs(fraction - fraction_) < 1e-9) return;
        fraction_ = fraction;
        changed_(fraction);
    }

    ClipRef thumb_;
    Point top_;
    double travel_ = 1;
    double fraction_ = 0;
    std::function<void(double)> changed_;
};

}  // namespace

std::function<void(double)> makeScrollBar(Clip& bar, double step, std::function<void(double)> changed) {
    const auto scroll = std::make_shared<ScrollBar>(bar, std::move(changed));
    Clip& thumb = bar["thumb"];
    for (const char* name : {"less", "more", "thumb"}) bar[name].setButtonMode(true);

    bar["less"].on(On::Press, "step", [=] { scroll->moveBy(-step); });
    bar["more"].on(On::Press, "step", [=] { scroll->moveBy(step); });
    bar["track"].on(On::Press, "page", [=, &thumb](const Event& event) {
        // A press above the thumb's centre pages back, one below it forward: a step of 0.1 moves
        // by 0.4.
        scroll->moveBy(std::copysign(step * stepsPerPage, event.point.y - thumb.stageBounds().centre().y));
    });
    thumb.on(On::Press, "grab", [=, &thumb] {
        scroll->grab(thumb);
        thumb.on(On::Frame, "follow", [=, &thumb] { scroll->follow(thumb); });
    });
    thumb.on(On::PressEnd, "letGo", [=, &thumb] {
        thumb.stopDrag();
        thumb.off(On::Frame, "follow");
        // Picks up any movement since the last frame's reading.
        scroll->follow(thumb);
    });
    return [=](double steps) { scroll->moveBy(steps * step); };
}

}  // namespace platform
