// The stage: the root of the clip tree, its clock, and the door through which input enters.
// It knows no window and no real time, so the desktop and the tests drive the very same code.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"

namespace platform {

class Stage {
public:
    static constexpr Rect area{0, 0, 1280, 720};

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() const { return *root_; }
    // Grows whenever anything changes that may change the picture.
    long revision() const { return revision_; }

    // --- Time

    Millis now() const;
    // Runs every timer, frame and tween that is due up to `time`, in order.
    void advanceTo(Millis time);
    // When something is next due; empty while nothing is.
    std::optional<Millis> nextDue() const;
    // Whether a clip plays, a tween runs or a one-shot delay is pending. A clip that loops by design does not count.
    bool busy() const;
    // Whether a clip plays, a tween runs or a clip is dragged.
    bool moving() const;
    // Runs `action` after the current event, once the clips removed so far have been destroyed.
    void defer(Action action);
    // Destroys removed clips and runs deferred actions. Every event ends with it; so does work from outside the stage.
    void finishEvent();
    // Runs one piece of the work that clips have left for idle time; false when there is none or something is going on.
    bool doIdleWork();
    // Calls `action` once whenever `threshold` has passed without input.
    void onIdle(Millis threshold, Action action);

    // --- Input, in stage coordinates

    void pointerMove(Point point);
    void pointerDown(Point point);
    void pointerUp(Point point);
    // The pointer left the window or the window lost it: a press ends without a release.
    void pointerLeave();
    void wheel(double notches);
    void keyDown(Key key);
    void keyUp(Key key);
    void typeText(std::string_view utf8);

    Point pointer() const { return pointer_; }
    bool handCursor() const;
    bool wantsTextInput() const;
    Clip* hovered() const { return hovered_.get(); }
    Clip* focused() const { return focused_.get(); }
    void setFocus(Clip* clip);
    // The clip that a press at this point would reach.
    Clip* pick(Point point) const;
    // The clip whose picture is the topmost solid one at this point: what the eye sees there.
    Clip* paintedAt(Point point) const;

private:
    friend class Clip;

    using Micros = std::chrono::microseconds;
    static constexpr Micros displayTick{16'667};
    enum class Pace { Once, Interval, Animation, Loop };
    struct Timer {
        const Clip* owner;
        Micros period;
        Pace pace;
        std::shared_ptr<Action> action;
    };
    struct Drag {
        ClipRef clip;
        Point offset;
        std::optional<Rect> range;
    };

    TimerId schedule(const Clip& owner, Micros period, Pace pace, Action action);
    void cancel(TimerId id);
    void retire(std::unique_ptr<Clip> clip);
    void runNextTimer();
    void dispatch(On type, Clip* target, Key key = {}, double wheel = 0);
    void noteInput();
    void followPointer(Point point);
    void endPress();
    void updateHover();
    void focusNextField();
    Clip* typingField() const;

    std::unique_ptr<Clip> root_;
    std::unique_ptr<Clip> nobody_;
    std::vector<std::unique_ptr<Clip>> removed_;
    std::vector<Action> deferred_;
    std::deque<std::pair<const Clip*, Action>> idleWork_;
    long revision_ = 1;
    long hoverRevision_ = 0;

    Micros now_{};
    TimerId lastTimer_ = 0;
    std::map<std::pair<Micros, TimerId>, Timer> timers_;
    Millis idleThreshold_{};
    Action idleAction_;
    TimerId idleTimer_ = 0;

    Point pointer_;
    bool pointerInside_ = false;
    ClipRef hovered_;
    ClipRef pressed_;
    ClipRef focused_;
    Drag drag_;
};

}  // namespace platform
