// What each verb of a walkthrough means for the hands.
#include "tests/playtest/actions.h"

#include <algorithm>
#include <cctype>
#include <map>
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
    if (const Clip* item = inView(hands.app(), path)) hands.hover(item->stageBounds().centre());
    for (const Clip* item : hands.app().shown("gameMc." + path)) {
        if (const std::optional<Point> point = hands.sight(*item)) {
            hands.tap(*point);
            return hands.settle();
        }
    }
    const bool live = hands.reach(require(hands.app(), path)).has_value();
    throw Stuck(path + (live ? " is hidden behind something" : " takes no tap"));
}

// The child that the rules test a drop on, where the clip has one of the usual names.
const Clip& hitChildOf(const Clip& clip) {
    for (const char* name : {"f", "ss"}) {
        if (const Clip* child = clip.child(name)) return *child;
    }
    return clip;
}

void drop(Hands& hands, int item, const std::string& target) {
    const Point from = bringIntoView(hands, item);
    const Clip& clip = require(hands.app(), target);
    const platform::Rect aim = hitChildOf(clip).stageBounds().intersected(sceneArea(hands.app()));
    // Where a light follows the pointer, the target is found by it first.
    hands.hover(aim.centre());
    hands.drag(from, aim.centre());
    hands.settle();
}

// A target that moves by itself takes the item only in some of its states, so a refused item is tried again a few
// times, as a player would.
void use(Hands& hands, const Action& action, const std::function<bool()>& reached) {
    constexpr int tries = 8;
    constexpr int pause = 250;
    const auto& items = action.numbers;
    const auto item = std::find_if(items.begin(), items.end(), [&](int one) { return holds(hands.app(), one); });
    if (item == items.end()) throw Stuck("the item is not in the bar");
    drop(hands, *item, action.clip);
    for (int again = 1; again < tries && !reached() && holds(hands.app(), *item); ++again) {
        hands.wait(pause);
        drop(hands, *item, action.clip);
    }
}

// The places of the empty sockets, which may be seen or not yet, and the middle of the board.
std::vector<Point> dropPlacesOf(const App& app, const std::string& board) {
    std::vector<Point> places;
    const Clip& clip = require(app, board);
    for (std::size_t socket = 1; clip.child("i" + std::to_string(socket)); ++socket) {
        const Clip& piece = clip["i" + std::to_string(socket)];
        if (!piece.visible() || piece.currentFrame() == 1) {
            places.push_back(piece.stageBounds().intersected(sceneArea(app)).centre());
        }
    }
    places.push_back(hitChildOf(clip).stageBounds().intersected(sceneArea(app)).centre());
    return places;
}

// Stops once the move's goal is reached: the last piece may end the game.
void fill(Hands& hands, const Action& action, const std::function<bool()>& done) {
    const App& app = hands.app();
    for (const int item : action.numbers) {
        if (done() || !app.inScene()) return;
        if (!holds(app, item)) continue;
        for (const Point place : dropPlacesOf(app, action.clip)) {
            if (done() || !app.inScene() || !holds(app, item)) break;
            const Point from = bringIntoView(hands, item);
            hands.hover(place);
            hands.drag(from, place);
            hands.settle();
        }
        if (app.inScene() && holds(app, item) && !done()) throw Stuck("no socket takes item " + std::to_string(item));
    }
}

// The first of the names whose first member is to be seen: a lock's dials may be `N1`… or `n1`….
std::string stemIn(const App& app, const std::string& clip, std::initializer_list<const char*> stems) {
    for (const char* stem : stems) {
        if (inView(app, pathIn(clip, stem, 1))) return stem;
    }
    return *stems.begin();
}

// A rotor's stops are labelled "a", "b", …; a dial's positions are its frames.
struct Position {
    int now;
    int count;
};

Position positionOf(const Clip& dial, bool rotor) {
    if (!rotor) return {dial.currentFrame(), dial.totalFrames()};
    int stops = 0;
    while (dial.frameOf(std::string(1, static_cast<char>('a' + stops)))) ++stops;
    const std::string label = dial.currentLabel();
    const int now = label.size() == 1 && label[0] >= 'a' && label[0] < 'a' + stops ? label[0] - 'a' + 1 : 1;
    return {now, stops};
}

// Taps each of `N1`..., or its button, until it shows its position; a dial past it goes round, if it turns round.
// The last tap opens the lock, whose dials may then be gone, so the taps are counted beforehand.
void turn(Hands& hands, const Action& action, bool rotors) {
    const App& app = hands.app();
    const std::string dials = stemIn(app, action.clip, {"N", "n"});
    const std::string buttons = rotors ? stemIn(app, action.clip, {"S"}) : stemIn(app, action.clip, {"s", "B"});
    std::vector<std::string> taps;
    for (std::size_t number = 1; number <= action.numbers.size(); ++number) {
        const std::string dial = pathIn(action.clip, dials, number);
        const std::string button = pathIn(action.clip, buttons, number);
        const auto [position, count] = positionOf(require(app, dial), rotors);
        const int wanted = action.numbers[number - 1];
        const int steps = position <= wanted ? wanted - position : count - position + wanted;
        taps.insert(taps.end(), steps, inView(app, button) ? button : dial);
    }
    for (const std::string& path : taps) tap(hands, path);
}

// Presses the buttons of a panel in order: `order pad.S 3 1 2` presses `pad.S3`, `pad.S1` and `pad.S2`.
void pressInOrder(Hands& hands, const Action& action) {
    for (const int button : action.numbers) tap(hands, action.clip + std::to_string(button));
}

void clickItem(Hands& hands, const Action& action) {
    const auto& items = action.numbers;
    const auto item = std::find_if(items.begin(), items.end(), [&](int one) { return holds(hands.app(), one); });
    if (item == items.end()) throw Stuck("the item is not in the bar");
    hands.tap(bringIntoView(hands, *item));
    hands.settle();
}

platform::Key keyNamed(const std::string& name) {
    const std::map<std::string, platform::Key> named{{"Left", platform::Key::Left},
                                                     {"Right", platform::Key::Right},
                                                     {"Up", platform::Key::Up},
                                                     {"Down", platform::Key::Down},
                                                     {"Enter", platform::Key::Enter}};
    if (const auto key = named.find(name); key != named.end()) return key->second;
    return static_cast<platform::Key>(std::toupper(static_cast<unsigned char>(name.at(0))));
}

void exchangeTiles(Hands& hands, const Action& action) {
    const std::string tiles = stemIn(hands.app(), action.clip, {"i", "s"});
    std::vector<std::size_t> tileOn(action.numbers.size() + 1);
    std::iota(tileOn.begin(), tileOn.end(), 0);
    for (const auto& [first, second] : walkthrough::exchangesFor(action.numbers)) {
        for (const int place : {first, second}) tap(hands, pathIn(action.clip, tiles, tileOn[place]));
        std::swap(tileOn[first], tileOn[second]);
    }
}

void type(Hands& hands, const Action& action) {
    tap(hands, action.clip);
    if (!hands.app().stage().wantsTextInput()) throw Stuck(action.clip + " takes no typing");
    hands.type(action.text);
}

void performOne(const Action& action, const walkthrough::Move& move, Hands& hands, Navigator& navigator) {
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
            // Only the move's last action can be judged by the move's goal.
            return use(hands, action, [&] { return !move.goal || &action != &move.actions.back() || reached(); });
        case Verb::Fill:
            return fill(hands, action, [&] { return move.goal && &action == &move.actions.back() && reached(); });
        case Verb::Dials:
            return turn(hands, action, false);
        case Verb::Rotors:
            return turn(hands, action, true);
        case Verb::Tiles:
            return exchangeTiles(hands, action);
        case Verb::Order:
            return pressInOrder(hands, action);
        case Verb::Type:
            return type(hands, action);
        case Verb::Enter:
            hands.pressKey(platform::Key::Enter);
            return hands.settle();
        case Verb::Click:
            return clickItem(hands, action);
        case Verb::Press:
            hands.pressKey(keyNamed(action.text));
            return hands.settle();
    }
}

}  // namespace

void perform(const walkthrough::Move& move, Hands& hands, Navigator& navigator) {
    for (const Action& action : move.actions) performOne(action, move, hands, navigator);
}

}  // namespace playtest
