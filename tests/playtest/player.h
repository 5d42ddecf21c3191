// Follows a walkthrough from the intro to the end screen.
#pragma once

#include "tests/playtest/navigator.h"
#include "tests/playtest/wanderer.h"

namespace playtest {

walkthrough::Walkthrough walkthroughOf(int slot);

class Player {
public:
    // With a seed, the player wanders between the moves.
    Player(App& app, Spectator& spectator, std::optional<unsigned> seed = {});

    // Throws Stuck, with the step in its message, unless the game ends and is marked completed.
    void play(const walkthrough::Walkthrough& walkthrough);

private:
    void playStep(const walkthrough::Step& step);
    void playStage(const walkthrough::Step& stage);
    void playMoveOf(const walkthrough::Step& step, const walkthrough::Move& move);
    void playMove(const walkthrough::Move& move);
    void attempt(const walkthrough::Move& move);
    void restart();

    App& app_;
    Hands hands_;
    Navigator navigator_{hands_};
    std::optional<Wanderer> wanderer_;
    bool inStage_ = false;  // a timed stage gives random play no time
};

}  // namespace playtest
