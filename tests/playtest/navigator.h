// Finds the way between scenes, from a map that it draws of the hotspots it has seen.
#pragma once

#include <map>
#include <set>

#include "tests/playtest/hands.h"

namespace playtest {

class Navigator {
public:
    explicit Navigator(Hands& hands) : hands_(hands), app_(hands.app()) {}

    // Stops short when `needless` comes to hold: a scene may do its work on sight and then send the player on.
    void goTo(const walkthrough::Place& place, const std::function<bool()>& needless);
    // Goes to every scene that a hotspot has been seen for, but that has not been entered.
    void seeTheRest();
    // Steps into any neighbouring scene.
    void leave();
    // Notes the ways out of the scene as they are now.
    void lookAround();

private:
    // From a hotspot's name to the scene that it leads to, which is empty while that is unknown.
    using Exits = std::map<std::string, std::string>;

    bool closeInnerView();
    void openInnerView(int item);
    void walkTo(const std::string& scene, const std::function<bool()>& needless);
    std::optional<std::string> firstExitTowards(const std::function<bool(const std::string&)>& wanted) const;
    std::optional<std::string> firstExitTowardsTheUnseen() const;
    void follow(const std::string& exit);
    std::optional<std::string> guessTarget(const std::string& hotspot) const;

    Hands& hands_;
    App& app_;
    std::map<std::string, Exits> map_;
    std::map<int, std::string> innerViews_;
    // The hotspots that led nowhere, with the saved state of the game when they did.
    std::map<std::pair<std::string, std::string>, std::string> deadEnds_;
};

}  // namespace playtest
