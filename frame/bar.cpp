// Sets up, scrolls, packs and stores the inventory bar, labels a slot on hover and flies a taken item in.
#include "frame/bar.h"

#include <algorithm>
#include <cmath>

#include "frame/module_root.h"
#include "platform/display/scroll_bar.h"

namespace frame {
namespace {

using platform::Clip;
using platform::Millis;
using platform::On;

// The column shows five slots. Its top lies this far down the stage, and its slots this far right of its origin.
constexpr double visibleHeight = 410;
// 410 / 5 = 82, so 66 slots span 5412 and leave a scroll range of 5002.
constexpr double pitch = visibleHeight / 5;
constexpr double inset = 70;
constexpr double scrollRange = Bar::inventaryitemcount * pitch - visibleHeight;

// Slot clip "i7" has the entry "inven7". The names given in setUp and the keys in the save depend
// on each other through this.
std::string entryKey(const containermc& slot) {
    return "inven" + slot.clip.name().substr(1);
}

}  // namespace

Clip& Bar::column() const {
    return game_.control("mcContent")["mcContainer"];
}

// Slot 1 is centred at y = 41, slot 2 at 123. The wells are clips of their own, so hiding or
// scaling a slot leaves its well in sight. The slots start empty; hideinventary fills them.
void Bar::setUp() {
    platform::Art& art = game_.root().art;
    Clip& wells = column().add();
    slots_.clear();
    for (int number = 1; number <= inventaryitemcount; ++number) {
        const platform::Point home{inset, (number - 0.5) * pitch};
        wells.add(art.figure("play.svg", "well")).setPosition(home);
        Clip& clip = column().add(art.figure("play.svg", "slot"));
        clip.setName("i" + std::to_string(number));
        clip.setClassName("containermc");
        clip.setPosition(home);
        clip.setVisible(false);
        slots_.push_back({clip, home});
    }
    if (game_.settings().hoverLabel == HoverLabel::Picture)
        game_.clip()["screen"].add(art.figure("names.svg", "text_mc"));
    mouseOut();
    ScrollbarContentExampleView();
}

// One step of the scroll bar is 82 / 5002 of the range, which is exactly one slot.
void Bar::ScrollbarContentExampleView() {
    nums = 0;
    const auto scrollBy =
        makeScrollBar(game_.control("mcScrollbar"), pitch / scrollRange, [this](double fraction) { update(fraction); });
    // The wheel scrolls wherever the pointer is, so that nobody has to aim for the bar.
    game_.clip().on(On::Wheel, "scroll", [this, scrollBy](const platform::Event& event) {
        if (!game_.pausevar && !game_.itemUse().dragging()) scrollBy(event.wheel);
    });
}

void Bar::update(double fraction) {
    // Rounds to whole units: a fraction of 0.25 gives 1250.5 and so an offset of -1251. The offset
    // changes at once while the column takes 500 ms to follow, so flights and arrows reckon with
    // where the column will come to rest.
    nums = -std::floor(scrollRange * fraction + 0.5);
    column().tween({.y = nums, .duration = Millis(500), .ease = platform::Ease::ExpoOut});
    showWhatLiesBeyond();
}

// Expects slots fresh from setUp, because a slot without a usable entry is skipped, not emptied.
// Without the save mark every entry is ignored, and the closing rearrange then overwrites them all
// with empty lists.
void Bar::hideinventary() {
    for (containermc& slot : slots_) {
        const platform::Value stored = game_.sharedobj.data->get(entryKey(slot));
        const auto* entry = game_.hasSaveMark() ? stored.list() : nullptr;
        // An empty slot is stored as an empty list, so the size is checked before the fields are
        // read by position.
        if (entry && entry->size() >= 4 && (*entry)[0].boolean().value_or(false)) {
            const int picture = (*entry)[2].integer().value_or(0);
            if (game_.game().items.contains(picture)) {
                slot.fill(game_.root().art, picture, (*entry)[1].boolean().value_or(true));
            }
        }
        slot.clip.setMouseChildren(false);
        slot.clip.setButtonMode(true);
        // The handler keeps a reference to the slot, so `slots_` must not grow or be reallocated
        // once these are bound.
        slot.clip.on(On::Over, "mouseOver", [this, &slot] { mouseOver(slot); });
        slot.clip.on(On::Out, "mouseOut", [this] { mouseOut(); });
    }
    // Entries skipped above may have left gaps; this closes them and writes the result back.
    rearrange();
}

// Each pass removes one "tweenMc", so the loop ends. No picture is passed, so the popEnded hook
// stays silent. An item that had not landed yet has neither an entry nor a taken flag, and once
// `flying_` is cleared it counts as not taken.
void Bar::release() {
    game_.clip().off(On::Wheel, "scroll");
    while (Clip* flight = game_.clip().child("tweenMc")) OncompleteFunction1(*flight);
    flying_.clear();
    if (game_.settings().hoverListenersKept) return;
    for (containermc& slot : slots_) {
        slot.clip.off(On::Over, "mouseOver");
        slot.clip.off(On::Out, "mouseOut");
    }
}

// Finds hidden items too, which visibletrue relies on.
containermc* Bar::slotOf(int picture) {
    const auto found =
        std::ranges::find_if(slots_, [=](auto& slot) { return slot.placed && slot.picture() == picture; });
    return found == slots_.end() ? nullptr : &*found;
}

bool Bar::isTaken(int picture) const {
    return flying_.contains(picture) || game_.data().flag(game_.takenFlag(picture));
}

containermc* Bar::checkEmpyplace() {
    const auto found = std::ranges::find(slots_, false, &containermc::placed);
    return found == slots_.end() ? nullptr : &*found;
}

// Does nothing when the bar is full. The latch set here is released in OncompleteFunction1, so
// each flight must end there, whether it lands or is cut short.
void Bar::clickFunction(int picture, const std::string& takenFlag) {
    const containermc* target = checkEmpyplace();
    if (!target) return;
    game_.data().latch(true);
    flying_.insert(picture);
    Clip& flight = game_.clip().add("tweenMc");
    drawItem(flight, game_.root().art, picture);
    flight.setPosition(game_.clip().pointer());
    // The target adds the scroll offset to the slot's place: slot 3 at 205, scrolled by one slot,
    // gives -82 + 205 + 70 = 193.
    flight.tween({.x = game_.control("mcContent").position().x + inset,
                  .y = nums + target->home.y + inset,
                  .scale = 0.5,
                  .duration = Millis(500),
                  .done = [=, this, &flight] { OncompleteFunction(picture, flight, takenFlag); }});
}

void Bar::OncompleteFunction(int picture, Clip& flight, const std::string& takenFlag) {
    constexpr Millis pop(200);
    flight.setVisible(false);
    // From here on only the taken flag makes isTaken true. If no slot is free any more, that flag
    // is not written and the item counts as not taken again.
    flying_.erase(picture);
    // The flight's clip stays until the pop is over: it owns the wait, whatever happens to the slot meanwhile.
    flight.after(pop, [this, &flight, picture] { OncompleteFunction1(flight, picture); });
    // The bar may have changed since the tap, so the slot is chosen only now.
    containermc* slot = checkEmpyplace();
    if (!slot) return;
    slot->fill(game_.root().art, picture, true);
    slot->clip.setScale(0);
    slot->clip.tween({.scale = 1, .duration = pop});
    // The entry goes into the save object before the taken flag and the save mark. hideinventary
    // reads entries only when the mark is there.
    writeEntry(*slot);
    showWhatLiesBeyond();
    game_.write(takenFlag);
    game_.writeSaveMark();
    game_.scenes().readSoon(picture);
    if (const auto& landed = game_.settings().hooks.itemLanded) landed(game_, picture);
}

void Bar::OncompleteFunction1(Clip& flight, int picture) {
    flight.remove();
    game_.data().latch(false);
    const auto& popped = game_.settings().hooks.popEnded;
    if (popped && picture > 0) popped(game_, picture);
}

// After rearrange the same slot may hold the next item, so a pointer from slotOf must not be used
// for this item beyond that call.
void Bar::visiblefalse(int picture) {
    containermc* slot = slotOf(picture);
    if (!slot) return;
    game_.itemUse().upFun1();
    slot->empty();
    rearrange();
}

void Bar::visibletrue(int picture) {
    containermc* slot = slotOf(picture);
    if (!slot) return;
    slot->clip.setVisible(true);
    rearrange();
}

// `free` trails the loop and marks where the next item belongs. With slots 1, 3 and 4 filled, 1
// stays, 3 moves to 2 and 4 moves to 3. Afterwards the items fill the front of the bar without
// gaps, in their old order, which showWhatLiesBeyond counts on.
void Bar::rearrange() {
    auto free = slots_.begin();
    for (containermc& slot : slots_) {
        if (!slot.placed) continue;
        // An item already in its place must be skipped, since the empty() below would wipe it.
        if (&slot != &*free) {
            free->fill(game_.root().art, slot.picture(), slot.clip.visible());
            slot.empty();
        }
        ++free;
    }
    // Writes all slots, the emptied ones too, or a moved item would also remain under its old key.
    restore();
    showWhatLiesBeyond();
}

void Bar::restore() const {
    for (const containermc& slot : slots_) writeEntry(slot);
}

// The column always spans all its slots, so a few items with the column scrolled past them leave only empty wells in
// sight, and the thumb near the top of its track: the arrows say where the items went.
void Bar::showWhatLiesBeyond() const {
    constexpr double dimmed = 0.35;
    // After forgetSlots the play screen is gone, and its scroll bar must not be looked up.
    if (slots_.empty()) return;
    const auto items = static_cast<double>(std::ranges::count(slots_, true, &containermc::placed));
    // With 7 items and an offset of -164, the first slot in sight has index 2. Two items lie
    // above, so "less" is lit; 7 is not more than 2 + 5, so "more" is dimmed. An eighth item would
    // light it.
    const double firstInSight = std::round(-nums / pitch);
    Clip& scrollBar = game_.control("mcScrollbar");
    scrollBar["less"].setAlpha(std::min(items, firstInSight) > 0 ? 1 : dimmed);
    scrollBar["more"].setAlpha(items > firstInSight + visibleHeight / pitch ? 1 : dimmed);
}

// The order is placed, visible, picture, name. hideinventary reads the fields by position and
// wants at least four, so both must change together.
void Bar::writeEntry(const containermc& slot) const {
    // A hidden item is stored as visible.
    game_.sharedobj.data->set(entryKey(slot), slot.placed
                                                  ? platform::makeList({true, true, slot.picture(), slot.strName})
                                                  : platform::makeList());
}

const std::string& Bar::strInventoryObject(int picture) const {
    return game_.game().items.at(picture).displayName;
}

void Bar::mouseOver(const containermc& slot) const {
    if (game_.settings().hoverLabel == HoverLabel::Picture) {
        Clip& label = game_.control("text_mc");
        label.setVisible(true);
        label.gotoAndStop(game_.data().langvar);
        label["e"].gotoAndStop(slot.picture());
    } else {
        game_.control("txtObject").setVisible(true);
        game_.control("txtObject").setText(strInventoryObject(slot.picture()));
    }
}

// Also sets the resting state in setUp: the picture label hidden, and the text field empty and
// visible only when labels are text.
void Bar::mouseOut() const {
    game_.control("text_mc").setVisible(false);
    game_.control("txtObject").setText("");
    game_.control("txtObject").setVisible(game_.settings().hoverLabel == HoverLabel::Text);
}

}  // namespace frame
