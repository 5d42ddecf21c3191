// The wanderer seldom waits for anything to end, so its taps fall into flights, delays and animations.
#include "tests/playtest/wanderer.h"

#include <array>

#include "tests/playtest/bar.h"
#include "tests/playtest/menus.h"

namespace playtest {

// A burst is 1 to 24 random acts, each drawn by weight in act and followed by a random pause. The
// acts pick their targets from the clips shown at that moment, and do nothing when there is none
// to pick. Some of them leave the scene or close the app, so returnToPlay is called whenever that
// has happened, now and then without need, and once more at the end. All chance comes from one
// seeded generator, so adding, dropping or reordering a draw changes everything that a seed does
// afterwards.
void Wanderer::burst() {
    constexpr int maxActs = 24;
    constexpr auto pauses = std::to_array<int>({0, 0, 20, 100, 250, 450, 600, 800, 2500});
    for (int acts = below(maxActs) + 1; acts > 0 && !app_.ended(); --acts) {
        act();
        // An app that has exited gets no time to run; the next line brings it back first.
        if (!app_.device().system().exited()) hands_.wait(pauses[below(std::size(pauses))]);
        if (!app_.inScene() || app_.device().system().exited() || below(8) == 0) returnToPlay(hands_);
    }
    returnToPlay(hands_);
}

void Wanderer::act() {
    struct Habit {
        int percent;
        void (Wanderer::*act)();
    };
    // The percentages have to add up to 100. With less, some rolls would do nothing; with more,
    // the last habits would come up too seldom or not at all. A roll of 50 becomes 2 after the
    // first habit and -20 after the second, so an item is dragged.
    static constexpr auto habits = std::to_array<Habit>({
        {48, &Wanderer::tapALiveThing},
        {22, &Wanderer::dragAnItem},
        {3, &Wanderer::tapAnItem},
        {3, &Wanderer::moveThePointer},
        {2, &Wanderer::pressAKey},
        {4, &Wanderer::tapAnywhere},
        {3, &Wanderer::abandonADrag},
        {4, &Wanderer::scroll},
        {3, &Wanderer::type},
        {3, &Wanderer::openAPanel},
        {2, &Wanderer::goToBackground},
        {1, &Wanderer::doze},
        {1, &Wanderer::leaveTheGame},
        {1, &Wanderer::closeTheApp},
    });
    int roll = below(100);
    for (const Habit& habit : habits) {
        roll -= habit.percent;
        if (roll < 0) return (this->*habit.act)();
    }
}

Point Wanderer::anywhere() {
    const platform::Rect area = platform::Stage::area;
    return {below(static_cast<int>(area.width)) + 0.5, below(static_cast<int>(area.height)) + 0.5};
}

// Where the thing is covered or blocked, it is tapped all the same.
std::optional<Point> Wanderer::onOneOf(const std::vector<Clip*>& clips) {
    // This has to come before the draw, as below(0) would divide by zero.
    if (clips.empty()) return std::nullopt;
    const Clip& clip = *clips[below(clips.size())];
    const Point point = hands_.reach(clip).value_or(clip.stageBounds().centre());
    // A clip may lie partly or wholly off the stage, and a point out there is given up rather than
    // moved inside.
    return platform::Stage::area.contains(point) ? std::optional(point) : std::nullopt;
}

// The filter is a plain function pointer, so only lambdas that capture nothing can be passed. A
// clip counts by its centre: one that merely reaches into the view is left out.
std::vector<Clip*> Wanderer::inScene(bool (*wanted)(const Clip&)) {
    std::vector<Clip*> clips;
    const platform::Rect view = sceneArea(app_);
    app_.gameMc()->visit([&](Clip& clip) {
        if (wanted(clip) && clip.shown() && view.contains(clip.stageBounds().centre())) clips.push_back(&clip);
    });
    return clips;
}

void Wanderer::tapALiveThing() {
    const auto point = onOneOf(inScene([](const Clip& clip) { return clip.takesInput(); }));
    if (!point) return;
    hands_.tap(*point);
    // Tapped twice, but the second tap does not reach another screen, where it could open another game.
    if (below(4) == 0 && app_.inScene()) hands_.tap(*point);
}

void Wanderer::tapAnywhere() {
    hands_.tap(anywhere());
}

void Wanderer::dragAnItem() {
    const auto isDropTarget = [](const Clip& clip) {
        // Besides "f", this accepts an "i" with up to two more characters: "i12" is a target,
        // "i123" is not.
        return clip.name() == "f" || (clip.name().starts_with('i') && clip.name().size() <= 3);
    };
    std::vector<Clip*> slots = filledSlots(app_);
    // Unlike a tap, a drag is not wasted on a covered slot. Without a target in the scene, the
    // item is dropped anywhere.
    std::erase_if(slots, [&](const Clip* slot) { return !hands_.reach(*slot); });
    if (const auto from = onOneOf(slots)) hands_.drag(*from, onOneOf(inScene(isDropTarget)).value_or(anywhere()));
}

// An item may open a view, or be one that is tapped.
void Wanderer::tapAnItem() {
    std::vector<Clip*> slots = filledSlots(app_);
    std::erase_if(slots, [&](const Clip* slot) { return !hands_.reach(*slot); });
    if (const auto point = onOneOf(slots)) hands_.tap(*point);
}

// Whatever follows the pointer, such as a light, follows it somewhere.
void Wanderer::moveThePointer() {
    hands_.hover(anywhere());
}

void Wanderer::pressAKey() {
    constexpr auto keys = std::to_array<platform::Key>({platform::Key::Left, platform::Key::Right, platform::Key::Up,
                                                        platform::Key::Down, platform::Key{'1'}, platform::Key{'2'}});
    hands_.pressKey(keys[below(keys.size())]);
}

void Wanderer::abandonADrag() {
    const auto from = onOneOf(filledSlots(app_));
    if (!from) return;
    // The press goes to the device directly, because hands_.drag would not leave the drag open
    // while time passes. It then ends without a release here: the app goes to the background or
    // the pointer leaves the stage.
    app_.device().press(*from);
    app_.stage().pointerMove(anywhere());
    hands_.wait(below(1000));
    if (below(2) == 0) return app_.device().background();
    app_.stage().pointerLeave();
}

void Wanderer::scroll() {
    if (const auto point = onOneOf(app_.shown("mcScrollbar.track"))) hands_.turnWheel(*point, below(13) - 7);
}

void Wanderer::type() {
    // The digits are typed even if no field was found to tap, so keys also arrive where nothing
    // asks for them.
    if (const auto field = onOneOf(inScene([](const Clip& clip) { return clip.editable(); }))) hands_.tap(*field);
    hands_.type(std::to_string(below(100'000)));
    app_.device().pressKey(below(2) == 0 ? platform::Key::Enter : platform::Key::Backspace);
}

void Wanderer::openAPanel() {
    // The button is drawn before it is known to be shown, so this act may do nothing.
    if (const auto point = onOneOf(app_.shown(panelButtons[below(std::size(panelButtons))]))) hands_.tap(*point);
}

void Wanderer::goToBackground() {
    app_.device().background();
}

// Long enough for the launcher to pause the game.
void Wanderer::doze() {
    hands_.wait(41'000);
}

void Wanderer::leaveTheGame() {
    quitToMenu(hands_);
}

void Wanderer::closeTheApp() {
    app_.restart();
}

}  // namespace playtest
