// The stage's input: raw pointer and key events become events on clips.
#include <algorithm>
#include <utility>

#include "platform/display/draw_list.h"
#include "platform/display/figure.h"
#include "platform/display/picker.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"

namespace platform {
namespace {

// Turns pointer, wheel, key and text input into notifications on clips. Pointer positions pass
// through followPointer, which restarts the idle timer, moves a dragged clip and then looks up the
// hovered clip; presses, releases and the wheel go to that clip, keys to the focused one. A
// notification climbs from its target to the root. Handlers may change the tree, so hovered,
// pressed and focused clips are kept as ClipRef, and finishEvent follows the notifications to
// settle the hover and destroy what was removed.
bool startsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

bool isControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ';
}

}  // namespace

Clip* Stage::pick(Point point) const {
    return Picker::pick(*root_, point);
}

Clip* Stage::paintedAt(Point point) const {
    // The list is walked from its end, so that the stroke drawn last, on top, is tested first.
    std::vector<Stroke> strokes = drawList(*this, area);
    std::ranges::reverse(strokes);
    for (const Stroke& stroke : strokes) {
        const auto lets = [&](const Polygon& mask) { return polygonContains(mask, point); };
        // The point must lie inside all of a stroke's masks; a stroke without masks passes.
        if (!stroke.bounds.contains(point) || !std::ranges::all_of(stroke.masks, lets)) continue;
        const double opacity = stroke.picture->opacityAt(stroke.matrix.inverted().apply(point));
        // Both opacities count: 0.9 times 0.9 is 0.81 and solid, while a full picture at alpha 0.7
        // is looked through.
        if (opacity * stroke.alpha > 0.75) return stroke.clip;
    }
    return nullptr;
}

void Stage::dispatch(On type, Clip* target, Key key, double wheel) {
    // The path is complete before the first clip is told, so a handler that changes the tree does
    // not change who hears of the event. A null target gives an empty path and nothing happens.
    std::vector<Clip*> path;
    for (Clip* clip = target; clip; clip = clip->parent()) path.push_back(clip);
    for (Clip* clip : path) clip->notify(type, {*target, pointer_, key, wheel});
}

void Stage::updateHover() {
    // Without a new revision the last answer still holds. Callers set hoverRevision_ to 0, which
    // revision_ never equals, to force a new look.
    if (std::exchange(hoverRevision_, revision_) == revision_) return;
    Clip* const under = pointerInside_ ? pick(pointer_) : nullptr;
    Clip* const before = hovered();
    if (under == before) return;
    hovered_ = ClipRef(under);
    // Recording the raised revision keeps this change from causing another lookup, while changes
    // made by the handlers below still do.
    hoverRevision_ = ++revision_;
    dispatch(On::Out, before);
    dispatch(On::Over, hovered());
}

void Stage::followPointer(Point point) {
    noteInput();
    pointer_ = point;
    pointerInside_ = true;
    if (Clip* dragged = drag_.clip.get()) {
        // The position is worked out in the parent's coordinates. A grip at x 100 with offset -10
        // gives 90, and a range that ends at 80 holds it at 80.
        const Point grip = dragged->parent()->pointer();
        Point to{grip.x + drag_.offset.x, grip.y + drag_.offset.y};
        if (const auto& range = drag_.range) {
            to = {std::clamp(to.x, range->x, range->right()), std::clamp(to.y, range->y, range->bottom())};
        }
        dragged->setPosition(to);
    }
    hoverRevision_ = 0;
    updateHover();
}

void Stage::endPress() {
    // pressed_ is emptied before the handlers run, so a press is ended only once.
    dispatch(On::PressEnd, std::exchange(pressed_, {}).get());
}

void Stage::pointerMove(Point point) {
    followPointer(point);
    finishEvent();
}

void Stage::pointerDown(Point point) {
    // A press whose release never arrived ends here, before the new one begins.
    endPress();
    followPointer(point);
    pressed_ = hovered_;
    setFocus(hovered());
    dispatch(On::Press, hovered());
    finishEvent();
}

void Stage::pointerUp(Point point) {
    followPointer(point);
    const ClipRef target = hovered_;
    dispatch(On::Release, target.get());
    // A click needs press and release on the same clip. Pressed on one and released on another,
    // the second gets Release and the first only PressEnd.
    if (target.get() == pressed_.get()) dispatch(On::Click, target.get());
    endPress();
    finishEvent();
}

void Stage::pointerLeave() {
    pointerInside_ = false;
    hoverRevision_ = 0;
    endPress();
    finishEvent();
}

void Stage::wheel(double notches) {
    noteInput();
    dispatch(On::Wheel, hovered(), {}, notches);
    finishEvent();
}

bool Stage::handCursor() const {
    return hovered() && hovered()->buttonMode();
}

void Stage::setFocus(Clip* clip) {
    // The caret is part of a field's picture.
    for (Clip* field : {focused(), clip}) {
        if (!field || !field->editable()) continue;
        field->picture_.reset();
        ++revision_;
    }
    focused_ = ClipRef(clip);
}

Clip* Stage::typingField() const {
    Clip* const field = focused();
    // A focused field takes no text while it is hidden, or while it or a clip above it has the
    // mouse disabled.
    if (!field || !field->editable() || !field->shown()) return nullptr;
    for (const Clip* clip = field; clip; clip = clip->parent()) {
        if (!clip->mouseEnabled()) return nullptr;
    }
    return field;
}

bool Stage::wantsTextInput() const {
    return typingField() != nullptr;
}

void Stage::focusNextField() {
    std::vector<Clip*> fields;
    focused()->holder().visit([&](Clip& clip) {
        if (clip.editable() && clip.shown()) fields.push_back(&clip);
    });
    // The caller has made sure that the focused field is editable and shown, as the filter above
    // asks. After the last field comes the first.
    const auto next = std::ranges::find(fields, focused()) + 1;
    setFocus(next == fields.end() ? fields.front() : *next);
}

void Stage::keyDown(Key key) {
    noteInput();
    if (Clip* field = typingField(); field && key == Key::Backspace && !field->text().empty()) {
        const std::string& text = field->text();
        // Searches backwards for the byte that starts the last character and cuts there: "aé" is
        // three bytes, and the cut falls before the second. Stopping short of the first byte means
        // that a single character leaves empty text.
        field->setText({text.begin(), std::find_if(text.rbegin(), text.rend() - 1, startsCharacter).base() - 1});
    } else if (field && key == Key::Tab) {
        focusNextField();
    }
    // The focus is read after Tab has moved it, so the new field is the one told of that key.
    dispatch(On::KeyDown, focused(), key);
    finishEvent();
}

void Stage::keyUp(Key key) {
    noteInput();
    dispatch(On::KeyUp, focused(), key);
    finishEvent();
}

void Stage::typeText(std::string_view utf8) {
    noteInput();
    Clip* const field = typingField();
    if (!field) return;
    std::string text = field->text();
    auto room = field->figure()->text->inputLength - std::ranges::count_if(text, startsCharacter);
    for (const char byte : utf8) {
        if (isControl(byte)) continue;
        // Room is counted in characters and used up only by their first bytes, so a character is
        // never cut in half. With room for one, "éa" adds both bytes of "é" and stops at "a".
        if (startsCharacter(byte) && room-- <= 0) break;
        text += byte;
    }
    field->setText(std::move(text));
    finishEvent();
}

}  // namespace platform
