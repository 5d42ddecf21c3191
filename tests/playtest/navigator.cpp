// The shortest known way is taken. Where none is known the navigator explores: first what it has never seen, then what
// may have changed since.
#include "tests/playtest/navigator.h"

#include <deque>

#include "tests/playtest/bar.h"

namespace playtest {

namespace {

constexpr int maxTaps = 1000;
const std::string backArrow = "downbtn";

}  // namespace

void Navigator::goTo(const walkthrough::Place& place, const std::function<bool()>& needless) {
    if (place.item != 0) return openInnerView(place.item);
    if (app_.label() == place.scene) return;
    if (!app_.gameMc()->frameOf(place.scene)) throw Stuck("the game has no scene " + place.scene);
    closeInnerView();
    walkTo(place.scene, needless);
}

void Navigator::seeTheRest() {
    closeInnerView();
    for (int taps = 0; taps < maxTaps && app_.inScene(); ++taps) {
        lookAround();
        const std::optional<std::string> exit = firstExitTowardsTheUnseen();
        if (!exit) return;
        follow(*exit);
    }
}

void Navigator::leave() {
    if (closeInnerView()) return;
    lookAround();
    const Exits& exits = map_[app_.label()];
    if (exits.empty()) throw Stuck("no way leads out of " + app_.label());
    follow(exits.contains(backArrow) ? backArrow : std::string(exits.begin()->first));
}

bool Navigator::closeInnerView() {
    return hands_.tryTap("gameMc.closeBtn") || hands_.tryTap("gameMc.clstn");
}

void Navigator::openInnerView(int item) {
    if (app_.label() == innerViews_[item]) return;
    closeInnerView();
    const std::string before = app_.label();
    hands_.tap(bringIntoView(hands_, item));
    if (app_.label() == before) throw Stuck("item " + std::to_string(item) + " opens no inner view");
    innerViews_[item] = app_.label();
    hands_.settle();
}

void Navigator::walkTo(const std::string& scene, const std::function<bool()>& needless) {
    std::set<std::string> passed;
    for (int taps = 0; app_.label() != scene && !needless(); ++taps) {
        lookAround();
        passed.insert(app_.label());
        auto exit = firstExitTowards([&](const std::string& other) { return other == scene; });
        if (!exit) exit = firstExitTowardsTheUnseen();
        if (!exit) exit = firstExitTowards([&](const std::string& other) { return !passed.contains(other); });
        // A closer look that a hotspot opened may have no way out but its close button.
        if (!exit && taps < maxTaps && closeInnerView()) continue;
        if (!exit || taps == maxTaps) throw Stuck("no way leads to " + scene);
        follow(*exit);
    }
}

void Navigator::lookAround() {
    if (!app_.inScene()) return;
    const std::string here = app_.label();
    const Exits known = std::exchange(map_[here], {});
    app_.gameMc()->visit([&](const Clip& clip) {
        if (!clip.takesInput() || !clip.shown()) return;
        const std::optional<std::string> guess = guessTarget(clip.name());
        if (!guess || guess == here || !hands_.reach(clip)) return;
        const auto seen = known.find(clip.name());
        // A hotspot that led nowhere may lead on once the game has moved on.
        const auto deadEnd = deadEnds_.find({here, clip.name()});
        const bool stale = deadEnd != deadEnds_.end() && deadEnd->second != app_.savedState();
        map_[here][clip.name()] = seen != known.end() && !stale ? seen->second : *guess;
    });
    hands_.spectator().see(here);
}

// Nothing for a name that is no hotspot's. One such as "bzoom3" leads to the scene that it ends in, or to a twin of it,
// and one such as "main1A" to the room that it begins with.
std::optional<std::string> Navigator::guessTarget(const std::string& hotspot) const {
    if (hotspot == backArrow) return "";
    if (app_.gameMc()->frameOf(hotspot)) return hotspot;
    if (hotspot.starts_with('b') && app_.gameMc()->frameOf(hotspot.substr(1))) return hotspot.substr(1);
    const std::size_t alias = hotspot.find_last_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + 1;
    if (hotspot.starts_with("main") && alias < hotspot.size() && app_.gameMc()->frameOf(hotspot.substr(0, alias))) {
        return hotspot.substr(0, alias);
    }
    return std::nullopt;
}

std::optional<std::string> Navigator::firstExitTowards(const std::function<bool(const std::string&)>& wanted) const {
    struct Route {
        std::string scene;
        std::string firstExit;
    };
    std::deque<Route> routes{{app_.label(), ""}};
    std::set<std::string> queued{app_.label()};
    for (; !routes.empty(); routes.pop_front()) {
        const auto exits = map_.find(routes.front().scene);
        if (exits == map_.end()) continue;
        for (const auto& [exit, target] : exits->second) {
            if (!queued.insert(target).second) continue;
            routes.push_back({target, routes.front().firstExit.empty() ? exit : routes.front().firstExit});
            if (wanted(target)) return routes.back().firstExit;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Navigator::firstExitTowardsTheUnseen() const {
    return firstExitTowards([&](const std::string& scene) { return !map_.contains(scene); });
}

void Navigator::follow(const std::string& exit) {
    const std::string from = app_.label();
    if (!hands_.tryTap("gameMc." + exit)) throw Stuck("the hotspot " + exit + " is out of reach");
    // A scene may send the player on, so a hotspot that is named after its scene is believed.
    if (map_[from][exit] != exit) map_[from][exit] = app_.label();
    if (app_.label() == from) deadEnds_[{from, exit}] = app_.savedState();
}

}  // namespace playtest
