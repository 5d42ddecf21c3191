// Input and time reach the app in the small steps in which a window would deliver them.
#include "tests/playtest/hands.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace playtest {

using platform::Millis;
using Kind = Happening::Kind;

void Hands::wait(int millis) {
    const Millis end = app_.stage().now() + Millis(millis);
    do {
        const Millis step = std::min(end, app_.stage().nextDue().value_or(end)) - app_.stage().now();
        spectator_.watch({Kind::Time}, [&] { app_.device().wait(static_cast<int>(step.count())); });
    } while (app_.stage().now() < end);
}

void Hands::settle() {
    // Well below the time after which the launcher takes the player to be idle.
    const Millis limit = app_.stage().now() + std::chrono::seconds(30);
    while (app_.stage().busy()) {
        if (app_.stage().now() > limit) throw Stuck("an animation never ends");
        wait(static_cast<int>((*app_.stage().nextDue() - app_.stage().now()).count()));
    }
    if (app_.inScene() && !app_.gameMc()->mouseEnabled()) throw Stuck("the mouse is blocked for good");
}

namespace {

// The clip itself and the chain of its ancestors, the stage's root last.
std::vector<const Clip*> lineOf(const Clip& clip) {
    std::vector<const Clip*> line;
    for (const Clip* node = &clip; node; node = node->parent()) line.push_back(node);
    return line;
}

// Whether `upper` is drawn over `lower`: of two siblings, the later one lies on top.
bool drawnOver(const Clip& upper, const Clip& lower) {
    const std::vector<const Clip*> uppers = lineOf(upper);
    const std::vector<const Clip*> lowers = lineOf(lower);
    auto up = uppers.rbegin();
    auto low = lowers.rbegin();
    while (up + 1 != uppers.rend() && low + 1 != lowers.rend() && *(up + 1) == *(low + 1)) ++up, ++low;
    if (up + 1 == uppers.rend() || low + 1 == lowers.rend()) return false;
    const std::vector<Clip*> siblings = (*up)->children();
    return std::ranges::find(siblings, *(up + 1)) > std::ranges::find(siblings, *(low + 1));
}

}  // namespace

// The first point over the clip at which a press reaches it and `fits` accepts the point and what the eye sees there.
std::optional<Point> Hands::pointOver(const Clip& clip, const std::function<bool(Point, const Clip*)>& fits) const {
    constexpr int pointsPerSide = 15;
    for (const Point point : support::pointsOver(clip.stageBounds(), pointsPerSide)) {
        if (app_.stage().pick(point) == &clip && fits(point, app_.stage().paintedAt(point))) return point;
    }
    return std::nullopt;
}

std::optional<Point> Hands::reach(const Clip& clip) const {
    // What the eye sees there is the clip, or lies beneath it.
    const auto uncovered = [&](const Clip* seen) { return !seen || seen->isWithin(clip) || !drawnOver(*seen, clip); };
    const std::optional<Point> point = app_.device().pointOn(clip);
    if (point && app_.stage().pick(*point) == &clip && uncovered(app_.stage().paintedAt(*point))) return point;
    return pointOver(clip,
                     [&](Point at, const Clip* seen) { return platform::Stage::area.contains(at) && uncovered(seen); });
}

std::optional<Point> Hands::sight(const Clip& clip) const {
    if (!clip.shown()) return std::nullopt;
    return pointOver(clip, [&](Point /*at*/, const Clip* seen) { return seen && seen->isWithin(clip); });
}

namespace {

// Where a real pointer stands: at the centre of a pixel, as a window of the stage's own size reports it.
Point onPixel(Point point) {
    return {std::floor(point.x) + 0.5, std::floor(point.y) + 0.5};
}

}  // namespace

void Hands::tap(Point at) {
    // A pointer comes to rest where it taps: what follows it sees it there first, in the window as in the twin.
    const Point point = onPixel(at);
    hover(point);
    spectator_.watch({Kind::Tap}, [&] { app_.device().tap(point); });
}

void Hands::drag(Point start, Point end) {
    constexpr int steps = 12;
    const Point from = onPixel(start);
    const Point to = onPixel(end);
    spectator_.watch({Kind::Press}, [&] { app_.device().press(from); });
    for (int step = 1; step <= steps; ++step) {
        const double part = static_cast<double>(step) / steps;
        const Point point = onPixel({std::lerp(from.x, to.x, part), std::lerp(from.y, to.y, part)});
        spectator_.watch({Kind::Drag}, [&] { app_.stage().pointerMove(point); });
    }
    spectator_.watch({Kind::Release}, [&] { app_.stage().pointerUp(to); });
}

void Hands::turnWheel(Point point, int notches) {
    spectator_.watch({Kind::Wheel, notches}, [&] {
        app_.stage().pointerMove(point);
        app_.stage().wheel(notches);
    });
}

void Hands::type(const std::string& text) {
    spectator_.watch({.kind = Kind::Typing, .text = text}, [&] { app_.device().type(text); });
}

void Hands::pressKey(platform::Key key) {
    const std::map<platform::Key, std::string> names{{platform::Key::Enter, "Return"},
                                                     {platform::Key::Left, "Left"},
                                                     {platform::Key::Right, "Right"},
                                                     {platform::Key::Up, "Up"},
                                                     {platform::Key::Down, "Down"}};
    const auto named = names.find(key);
    const std::string name = named != names.end() ? named->second : std::string(1, static_cast<char>(key));
    spectator_.watch({.kind = Kind::Key, .text = name}, [&] { app_.device().pressKey(key); });
}

void Hands::hover(Point towards) {
    constexpr int moment = 50;
    const Point point = onPixel(towards);
    if (app_.stage().pointer() == point) return;
    spectator_.watch({Kind::Move}, [&] { app_.stage().pointerMove(point); });
    wait(moment);
}

bool Hands::tryTap(std::string_view path) {
    std::optional<Point> point;
    const std::vector<Clip*> shown = app_.shown(path);
    if (!shown.empty()) hover(shown.front()->stageBounds().intersected(platform::Stage::area).centre());
    for (const Clip* clip : shown) {
        if (!point) point = reach(*clip);
    }
    if (!point) return false;
    tap(*point);
    settle();
    return true;
}

}  // namespace playtest
