// The clip: a node of the display tree with numbered frames, frame scripts, named children, handlers and timers.
// ARCHITECTURE.md states the rules that settle script order and lifetimes.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/easing.h"
#include "platform/display/event.h"
#include "platform/display/geometry.h"

namespace platform {

class Picture;
class Stage;
struct Figure;

using Millis = std::chrono::milliseconds;
using Action = std::function<void()>;
using Handler = std::function<void(const Event&)>;
using TimerId = long;

// Points at a clip until that clip is removed.
class ClipRef {
public:
    ClipRef() = default;
    explicit ClipRef(Clip* clip);
    Clip* get() const { return target_ ? *target_ : nullptr; }

private:
    std::shared_ptr<Clip*> target_;
};

struct Tween {
    std::optional<double> x{};
    std::optional<double> y{};
    std::optional<double> scale{};
    std::optional<double> alpha{};
    Millis duration{};
    Ease ease = Ease::QuadOut;
    Action done{};
};

class Clip {
public:
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    ~Clip();

    // --- The tree

    Stage& stage() const { return stage_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& className() const { return className_; }
    void setClassName(std::string className) { className_ = std::move(className); }
    // The drawing's `data-<key>` attribute.
    std::optional<std::string_view> attribute(std::string_view key) const;
    const Figure* figure() const { return figure_.get(); }

    // The node directly above, which may be a nameless part of a drawing.
    Clip* parent() const { return parent_; }
    // The nearest clip above that has a timeline of its own.
    Clip& holder() const;
    bool isWithin(const Clip& ancestor) const;
    // The child of that name, looking through nameless parts; null when there is none.
    Clip* child(std::string_view name) const;
    // The same, but a name that is not there gives a removed clip, on which everything is harmless.
    Clip& operator[](std::string_view name) const;
    // The first clip of that name or class at any depth.
    Clip* find(std::string_view nameOrClass) const;
    // The nodes directly below, bottom first.
    std::vector<Clip*> children() const;
    // Visits this clip and everything below it, parents first.
    void visit(const std::function<void(Clip&)>& visitor);

    // Adds an empty clip on top.
    Clip& add(std::string name = {});
    // Adds a drawn clip on top and runs its frame 1.
    Clip& add(std::shared_ptr<const Figure> figure);
    // Adds a drawn clip whose frame 1 waits for `start`, or for the end of the running frame script of a clip above.
    Clip& place(std::shared_ptr<const Figure> figure);
    // Runs every frame 1 that still waits at or below this clip, parents first.
    void start();
    // `dresser` gives each clip that is created below this one its behaviour, before that clip's frame 1 runs.
    // The nearest dresser above a clip is the one that is asked.
    void setDresser(std::function<void(Clip&)> dresser);
    // Takes the clip off the stage. It runs nothing more, and is destroyed between events.
    void remove();
    void removeChildren();
    bool removed() const { return removed_; }
    void bringToFront();

    // --- Frames

    int currentFrame() const { return frame_; }
    int totalFrames() const { return length_; }
    void setTotalFrames(int length) { length_ = length; }
    // A label or a script beyond the last frame lengthens the clip.
    void setLabel(std::string label, int frame);
    std::optional<int> frameOf(std::string_view label) const;
    // The last label at or before the current frame; of several on one frame, the one set first.
    std::string currentLabel() const;
    void setFrameRate(double framesPerSecond) { rate_ = framesPerSecond; }
    // A frame's scripts run in the order in which they were added, until one of them leaves the frame.
    // A clip that has a script when its frame 1 runs plays, unless it is stopped.
    void addFrameScript(int frame, Action script);
    bool playing() const { return playing_.value_or(false); }
    // A clip that plays in a loop by design, for as long as it is shown: its playing keeps nothing waiting for it.
    void setLoopsForEver(bool loops);
    bool loopsForEver() const { return loopsForEver_; }
    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    // An unknown label does nothing.
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(std::string_view label);
    // Runs the current frame's scripts again.
    void reenterFrame();

    // --- Look

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    // On the stage and visible, like all its ancestors.
    bool shown() const;
    Point position() const { return {placement_.e, placement_.f}; }
    void setPosition(Point position);
    void setPlacement(const Matrix& placement);
    double scale() const { return scale_; }
    void setScale(double scale);
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    // Shows the clip only inside the polygon, given in its own coordinates. An empty polygon shows nothing.
    void setMask(std::optional<Polygon> mask);
    // Draws a filled polygon behind the clip's children; the colour is 0xRRGGBB.
    void fillPolygon(Polygon polygon, unsigned colour);
    // A lifted clip is drawn above everything else, and outside the masks of its ancestors.
    void setLifted(bool lifted);
    // A hint that this clip and all below it, unless they say otherwise, rarely change and may share one raster.
    void setStill(bool still);

    // --- Text fields

    const std::string& text() const { return text_; }
    void setText(std::string text);
    // The language (a tag such as "ja") that picks among a script's regional letter forms.
    void setTextLanguage(std::string tag);
    bool editable() const;

    // --- Geometry; whether a clip is shown or takes input plays no part

    Matrix toParent() const;
    Matrix toStage() const;
    // The bounds of the clip's area if it has one, else of everything in it.
    Rect localBounds() const;
    Rect stageBounds() const { return toStage().apply(localBounds()); }
    bool hitTestObject(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }
    // Whether the point, in this clip's coordinates, lies inside one of its filled shapes.
    bool hitTestPoint(Point point) const;
    // The pointer, in this clip's coordinates.
    Point pointer() const;

    // --- Input. A clip takes input when it is a button, a text input, or listens to Press, Click or Over.

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool handCursor);
    // Off: neither the clip nor anything in it takes input.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled);
    // Off: the clip takes input as a whole and its children take none.
    void setMouseChildren(bool enabled);
    bool takesInput() const;
    // Binding a name that is already bound to the event changes nothing.
    void on(On event, std::string_view name, Handler handler);
    void on(On event, std::string_view name, Action action);
    void off(On event, std::string_view name);
    bool listensTo(On event) const;
    // Follows the pointer, keeping its offset; `range` bounds the position.
    void startDrag(std::optional<Rect> range = {});
    void stopDrag();

    // --- Time. Timers and tweens die with the clip.

    TimerId after(Millis delay, Action action);
    TimerId every(Millis period, Action action);
    void cancel(TimerId timer);
    // For work that only saves time later: it runs when the app has nothing else to do, or never.
    void whenIdle(Action action);
    // Takes over from a tween that is still running, whose `done` is then never called.
    void tween(Tween tween);

private:
    friend class ClipRef;
    friend class DrawListBuilder;
    friend class Picker;
    friend class Stage;

    struct Binding {
        On event;
        std::string name;
        Handler handler;
    };

    static constexpr std::size_t addedByCode = -1;

    Clip(Stage& stage, Clip* parent, std::shared_ptr<const Figure> figure);

    Clip& create(std::shared_ptr<const Figure> figure, std::size_t order);
    void dress();
    void markRemoved();
    bool isPart() const;
    void placeChildren(int previousFrame, std::vector<Clip*>& created);
    void enterFrame(int frame);
    void go(int frame, bool playing);
    void setPlaying(bool playing);
    void notify(On type, const Event& event);
    void change(auto& property, auto value);
    const std::shared_ptr<const Picture>& picture() const;
    bool hasArea() const;
    void collectBounds(const Matrix& matrix, bool areasOnly, Rect& bounds) const;

    Stage& stage_;
    Clip* parent_;
    std::shared_ptr<const Figure> figure_;
    std::size_t order_ = addedByCode;  // among the children of the parent's figure
    std::shared_ptr<Clip*> self_;
    std::string name_;
    std::string className_;
    std::vector<std::unique_ptr<Clip>> children_;
    std::function<void(Clip&)> dresser_;
    bool removed_ = false;

    int frame_ = 1;
    int length_ = 1;
    double rate_ = 30;
    long entries_ = 0;             // how often a frame was entered; 0 while frame 1 waits
    std::optional<bool> playing_;  // unset until the clip is played or stopped, or its frame 1 runs
    TimerId playTimer_ = 0;
    bool loopsForEver_ = false;
    std::vector<std::pair<std::string, int>> labels_;
    std::multimap<int, Action> scripts_;

    Matrix placement_;
    Matrix motion_;
    double motionAlpha_ = 1;
    double scale_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool lifted_ = false;
    std::optional<bool> still_;
    std::optional<Polygon> mask_;
    mutable std::shared_ptr<const Picture> picture_;  // a text field's is made when it is first needed
    std::string text_;
    std::string textLanguage_;
    TimerId tweenTimer_ = 0;

    bool buttonMode_ = false;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    std::vector<Binding> bindings_;
    TimerId frameTimer_ = 0;
};

}  // namespace platform
