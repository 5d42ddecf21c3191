// A clip's side of input: whether it takes any, its handlers, and dragging.
#include <algorithm>
#include <utility>

#include "platform/display/clip.h"
#include "platform/display/stage.h"

namespace platform {

// Decides whether a clip takes input, runs its handlers, and starts and ends drags. Bindings are
// told apart by event and name, and notify runs those of one event. Changes to bindings or mouse
// settings zero the stage's hoverRevision_. Frame handlers share one timer, which is cancelled
// when the last of them is unbound. The drag is held by the stage, so there is one at a time.
void Clip::setButtonMode(bool handCursor) {
    buttonMode_ = handCursor;
    stage_.hoverRevision_ = 0;
}

void Clip::setMouseEnabled(bool enabled) {
    mouseEnabled_ = enabled;
    stage_.hoverRevision_ = 0;
}

void Clip::setMouseChildren(bool enabled) {
    mouseChildren_ = enabled;
    stage_.hoverRevision_ = 0;
}

bool Clip::takesInput() const {
    return buttonMode_ || !mouseChildren_ || editable() || listensTo(On::Press) || listensTo(On::Click) ||
           listensTo(On::Over);
}

// A second binding with the same event and name is ignored; call off first to replace a handler.
void Clip::on(On event, std::string_view name, Handler handler) {
    const auto same = [&](const Binding& binding) { return binding.event == event && binding.name == name; };
    if (removed_ || std::ranges::any_of(bindings_, same)) return;
    bindings_.push_back({event, std::string(name), std::move(handler)});
    stage_.hoverRevision_ = 0;
    if (event == On::Frame && frameTimer_ == 0) {
        frameTimer_ = stage_.schedule(*this, Stage::displayTick, Stage::Pace::Interval, [this] {
            notify(On::Frame, {*this, stage_.pointer()});
        });
    }
}

void Clip::on(On event, std::string_view name, Action action) {
    on(event, name, Handler([action = std::move(action)](const Event&) { action(); }));
}

void Clip::off(On event, std::string_view name) {
    std::erase_if(bindings_, [&](const Binding& binding) { return binding.event == event && binding.name == name; });
    stage_.hoverRevision_ = 0;
    if (!listensTo(On::Frame)) cancel(std::exchange(frameTimer_, 0));
}

bool Clip::listensTo(On event) const {
    return std::ranges::find(bindings_, event, &Binding::event) != bindings_.end();
}

void Clip::notify(On type, const Event& event) {
    // A handler may bind and unbind handlers, itself included.
    const std::vector<Binding> bound = bindings_;
    for (const Binding& binding : bound) {
        const auto same = [&](const Binding& other) { return other.event == type && other.name == binding.name; };
        // Checked against the live list, so a handler unbound earlier in this round is skipped;
        // one bound during the round waits for the next event.
        if (binding.event == type && !removed_ && std::ranges::any_of(bindings_, same)) binding.handler(event);
    }
}

void Clip::startDrag(std::optional<Rect> range) {
    if (removed_ || !parent_) return;
    const Point grip = parent_->pointer();
    // Keeps the clip's offset from the pointer, measured in the parent's space like position(): a
    // clip at x 100 gripped at 130 stores -30.
    stage_.drag_ = {ClipRef(this), {position().x - grip.x, position().y - grip.y}, range};
}

void Clip::stopDrag() {
    if (stage_.drag_.clip.get() == this) stage_.drag_ = {};
}

}  // namespace platform
