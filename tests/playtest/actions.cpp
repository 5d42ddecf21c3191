// What each verb of a walkthrough means for the hands.
#include "tests/playtest/actions.h"

#include <algorithm>
#include <numeric>

#include "tests/playtest/bar.h"

namespace playtest {

namespace {

using walkthrough::Action;
using walkthrough::Verb;

constexpr int maxTapsOnOneThing = 40;

std::string pathIn(const std::string& clip, const std::string& child, std::size_t number) {
    return clip + "." + child + std::to_string(number);
}

// A drawing may hold several clips of one name; the one that is meant fills most of the view.
Clip* inView(const App& app, const std::string& path) {
    Clip* best = nullptr;
    double bestArea = 0;
    for (Clip* clip : app.shown("gameMc." + path)) {
        const platform::Rect seen = clip->stageBounds().intersected(sceneArea(app));
        if (seen.empty() || seen.area() <= bestArea) continue;
        best = clip;
        bestArea = seen.area();
    }
    return best;
}

Clip& require(const App& app, const std::string& path) {
    if (Clip* clip = inView(app, path)) return *clip;
    throw Stuck(path + " is not to be seen");
}

void tap(Hands& hands, const std::string& path) {
    if (hands.tryTap("gameMc." + path)) return;
    require(hands.app(), path);
    throw Stuck(path + " takes no tap");
}

void tapUntil(Hands& hands, const std::string& path, const std::function<bool()>& done) {
    for (int taps = 0; !done(); ++taps) {
        if (taps == maxTapsOnOneThing) throw Stuck("tapping " + path + " leads nowhere");
        tap(hands, path);
    }
}

void take(Hands& hands, const std::string& holder) {
    const std::string path = holder + ".oc";
    for (const Clip* item : hands.app().shown("gameMc." + path)) {
        if (const std::optional<Point> point = hands.sight(*item)) {
            hands.tap(*point);
            return hands.settle();
        }
    }
    const bool live = hands.reach(require(hands.app(), path)).has_value();
    throw Stuck(path + (live ? " is hidden behind something" : " takes no tap"));
}

void drop(Hands& hands, int item, const std::string& target) {
    const Point from = bringIntoView(hands, item);
    const Clip& clip = require(hands.app(), target);
    const Clip& hitChild = clip.child("f") ? clip["f"] : clip;
    hands.drag(from, hitChild.stageBounds().intersected(sceneArea(hands.app())).centre());
    hands.settle();
}

void use(Hands& hands, const Action& action) {
    const auto& items = action.numbers;
    const auto item = std::find_if(items.begin(), items.end(), [&](int one) { return holds(hands.app(), one); });
    if (item == items.end()) throw Stuck("the item is not in the bar");
    drop(hands, *item, action.clip);
}

// The sockets, or the board as a whole where they cannot be seen while they are empty.
std::vector<std::string> dropPlacesOf(const App& app, const std::string& board) {
    std::vector<std::string> places;
    const Clip& clip = require(app, board);
    for (std::size_t socket = 1; clip.child("i" + std::to_string(socket)); ++socket) {
        const Clip& piece = clip["i" + std::to_string(socket)];
        if (piece.visible() && piece.currentFrame() == 1) places.push_back(pathIn(board, "i", socket));
    }
    places.push_back(board);
    return places;
}

void fill(Hands& hands, const Action& action) {
    const App& app = hands.app();
    for (const int item : action.numbers) {
        if (!holds(app, item)) continue;
        for (const std::string& place : dropPlacesOf(app, action.clip)) {
            if (holds(app, item)) drop(hands, item, place);
        }
        if (holds(app, item)) throw Stuck("no socket takes item " + std::to_string(item));
    }
}

// Taps each of `N1`..., or its button, until it shows the frame of its position. The last tap opens the lock, whose
// dials may then be gone, so the taps are counted beforehand.
void turn(Hands& hands, const Action& action, const std::string& buttons, int framesPerPosition) {
    std::vector<std::string> taps;
    for (std::size_t number = 1; number <= action.numbers.size(); ++number) {
        const std::string dial = pathIn(action.clip, "N", number);
        const std::string button = pathIn(action.clip, buttons, number);
        const int frame = require(hands.app(), dial).currentFrame();
        const int position = framesPerPosition == 1 ? frame : frame / framesPerPosition + 1;
        if (position > action.numbers[number - 1]) throw Stuck(dial + " is past its position");
        taps.insert(taps.end(), action.numbers[number - 1] - position, inView(hands.app(), button) ? button : dial);
    }
    for (const std::string& path : taps) tap(hands, path);
}

void exchangeTiles(Hands& hands, const Action& action) {
    std::vector<std::size_t> tileOn(action.numbers.size() + 1);
    std::iota(tileOn.begin(), tileOn.end(), 0);
    for (const auto& [first, second] : walkthrough::exchangesFor(action.numbers)) {
        for (const int place : {first, second}) tap(hands, pathIn(action.clip, "i", tileOn[place]));
        std::swap(tileOn[first], tileOn[second]);
    }
}

void type(Hands& hands, const Action& action) {
    tap(hands, action.clip);
    if (!hands.app().stage().wantsTextInput()) throw Stuck(action.clip + " takes no typing");
    hands.type(action.text);
}

void performOne(const Action& action, const walkthrough::Move& move, Hands& hands, Navigator& navigator) {
    constexpr int framesPerRotorStop = 5;
    const auto reached = [&] { return hands.app().reached(move.goal.value()); };
    switch (action.verb) {
        case Verb::Look:
            return;
        case Verb::Return:
            navigator.leave();
            return navigator.goTo(move.place, reached);
        case Verb::Take:
            return take(hands, action.clip);
        case Verb::Tap:
            return tap(hands, action.clip);
        case Verb::KeepTapping:
            return tapUntil(hands, action.clip, reached);
        case Verb::Use:
            return use(hands, action);
        case Verb::Fill:
            return fill(hands, action);
        case Verb::Dials:
            return turn(hands, action, "s", 1);
        case Verb::Rotors:
            return turn(hands, action, "S", framesPerRotorStop);
        case Verb::Tiles:
            return exchangeTiles(hands, action);
        case Verb::Type:
            return type(hands, action);
        case Verb::Enter:
            hands.pressEnter();
            return hands.settle();
    }
}

}  // namespace

void perform(const walkthrough::Move& move, Hands& hands, Navigator& navigator) {
    for (const Action& action : move.actions) performOne(action, move, hands, navigator);
}

}  // namespace playtest
