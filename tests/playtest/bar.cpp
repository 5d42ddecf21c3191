// The bar is read by its slots' pictures and scrolled with the wheel.
#include "tests/playtest/bar.h"

#include <algorithm>

namespace playtest {

namespace {

Clip& barOf(const App& app) {
    const std::vector<Clip*> bars = app.shown("gameMc.mcContent");
    if (bars.empty()) throw Stuck("the bar is not shown");
    return *bars.front();
}

// A slot's frame number is the number of the item it shows: item 7 is in the slot that stands at
// frame 7. The first match wins, and null means that the bar does not hold the item.
Clip* slotOf(const App& app, int item) {
    const std::vector<Clip*> slots = filledSlots(app);
    const auto slot =
        std::find_if(slots.begin(), slots.end(), [&](Clip* clip) { return clip->currentFrame() == item; });
    return slot == slots.end() ? nullptr : *slot;
}

}  // namespace

std::vector<Clip*> filledSlots(const App& app) {
    std::vector<Clip*> slots = barOf(app)["mcContainer"].children();
    // Being visible is not enough: a slot that is not in button mode counts as empty.
    std::erase_if(slots, [](const Clip* slot) { return !slot->visible() || !slot->buttonMode(); });
    return slots;
}

bool holds(const App& app, int item) {
    return slotOf(app, item) != nullptr;
}

// Needs a loaded game, since `gameMc()` is used without a check for null.
Point bringIntoView(Hands& hands, int item) {
    constexpr int maxTurns = 100;
    constexpr int notchesPerTurn = 2;
    App& app = hands.app();
    const Point track = app.gameMc()->find("track")->stageBounds().centre();
    for (int turns = 0; turns < maxTurns; ++turns) {
        // Looked up again after each turn of the wheel, so an item that has left the bar is
        // reported at once instead of being scrolled for.
        const Clip* slot = slotOf(app, item);
        if (!slot) throw Stuck("item " + std::to_string(item) + " is not in the bar");
        const Point middle = slot->stageBounds().centre();
        // The middle must lie on the stage and a press there must land on the slot itself, not on
        // something over it; `sight` then asks that some point of the slot can also be seen.
        if (platform::Stage::area.contains(middle) && app.stage().pick(middle) == slot && hands.sight(*slot))
            return middle;
        // Turns towards the slot: a middle with a smaller y than the track's gives -2 notches, any
        // other gives 2.
        hands.turnWheel(track, middle.y < track.y ? -notchesPerTurn : notchesPerTurn);
        hands.settle();
    }
    throw Stuck("item " + std::to_string(item) + " cannot be scrolled into sight");
}

platform::Rect sceneArea(const App& app) {
    const Clip& view = *app.gameMc()->find("view");
    return view.stageBounds().intersected(platform::Stage::area);
}

}  // namespace playtest
