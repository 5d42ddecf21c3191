// Reads the stage and the save object, and writes to neither.
#include "tests/playtest/app.h"

#include <algorithm>
#include <array>

#include "platform/data/amf3.h"
#include "platform/display/notation.h"

namespace playtest {

namespace {

// Walks depth first and adds to `found`. A hidden clip cuts off everything beneath it, while a
// clip that matches is still searched for further matches inside. Scopes may be nested in one
// another and so reach the same clip twice, hence the check for duplicates.
void collectShown(const Clip& scope, std::string_view name, std::vector<Clip*>& found) {
    for (Clip* clip : scope.children()) {
        if (!clip->visible()) continue;
        const bool named = clip->name() == name || clip->className() == name;
        if (named && std::find(found.begin(), found.end(), clip) == found.end()) found.push_back(clip);
        collectShown(*clip, name, found);
    }
}

}  // namespace

void App::restart() {
    if (!device().system().exited()) device().background();
    rig_.restart();
    ++runs_;
}

// Asks the host first, so the stage is not searched while no game is loaded; callers must expect
// null.
Clip* App::gameMc() const {
    return rig_.host().gameMc() ? stage().root().find("gameMc") : nullptr;
}

std::string App::label() const {
    const Clip* game = gameMc();
    return game ? game->currentLabel() : "";
}

bool App::inScene() const {
    // The empty label is listed because `label()` gives it when there is no game. A true result
    // therefore also means that `gameMc()` is not null.
    constexpr auto screens = std::to_array<std::string_view>({"", "start", "inst", "game", "cong"});
    return std::find(std::begin(screens), std::end(screens), label()) == std::end(screens);
}

std::vector<Clip*> App::shown(std::string_view path) const {
    std::vector<Clip*> found{&stage().root()};
    for (const std::string_view name : platform::split(path, ".")) {
        // Each name is looked for beneath the matches of the name before it, and the exchange
        // empties `found` for the new ones. For "gameMc.track", all shown clips called gameMc are
        // gathered first, then every track within them. Once a name matches nothing, the result
        // stays empty.
        for (const Clip* scope : std::exchange(found, {})) collectShown(*scope, name, found);
    }
    return found;
}

platform::ObjectPtr App::saveObject() const {
    return rig_.host().Game(slot_);
}

bool App::reached(const walkthrough::Goal& goal) const {
    // The end screen empties the save object, but leaves nothing to be done.
    if (ended() || goal.isTheEnd()) return ended();
    const platform::Value value = saveObject()->get(goal.key);
    // A goal without a value asks for a flag: a key that holds no boolean counts as not reached.
    if (!goal.value) return value.boolean().value_or(false);
    // Integers are compared as decimal text, so the goal "3" is met by the integer 3 as well as by
    // the text "3".
    return goal.value == (value.integer() ? std::to_string(*value.integer()) : value.text());
}

std::string App::savedState() const {
    const platform::ObjectPtr save = saveObject();
    std::string state;
    for (const std::string& key : save->keys()) {
        if (key == "timeCount" || std::ranges::count(countdownKeys_, key) > 0) continue;
        state += key + platform::writeAmf3(save->get(key));
    }
    return state;
}

bool App::completedInFile() const {
    const platform::ObjectPtr completed = rig_.stored()->get("completed").record();
    return completed && completed->get("Game" + std::to_string(slot_)).boolean().value_or(false);
}

}  // namespace playtest
