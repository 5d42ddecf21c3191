// Random play, as from someone who has no idea what to do: the way to find dead ends.
#pragma once

#include <random>

#include "tests/playtest/hands.h"

namespace playtest {

class Wanderer {
public:
    Wanderer(Hands& hands, unsigned seed) : hands_(hands), app_(hands.app()), chance_(seed) {}

    // Ends in a scene or on the end screen. It never starts a new game over the saved one.
    void burst();

private:
    int below(std::size_t limit) { return static_cast<int>(chance_() % limit); }
    Point anywhere();
    std::optional<Point> onOneOf(const std::vector<Clip*>& clips);
    std::vector<Clip*> inScene(bool (*wanted)(const Clip&));

    void act();
    void tapALiveThing();
    void tapAnywhere();
    void dragAnItem();
    void tapAnItem();
    void moveThePointer();
    void pressAKey();
    void abandonADrag();
    void scroll();
    void type();
    void openAPanel();
    void goToBackground();
    void doze();
    void leaveTheGame();
    void closeTheApp();

    Hands& hands_;
    App& app_;
    std::mt19937 chance_;
};

}  // namespace playtest
