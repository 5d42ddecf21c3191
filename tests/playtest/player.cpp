// A move gets one try. Only an interruption earns it another.
#include "tests/playtest/player.h"

#include "tests/playtest/actions.h"
#include "tests/playtest/menus.h"

namespace playtest {

using walkthrough::Move;

walkthrough::Walkthrough walkthroughOf(int slot) {
    const std::string folder = (slot < 10 ? "game0" : "game") + std::to_string(slot);
    return walkthrough::read(std::filesystem::path(GAMES_FOLDER) / folder / "walkthrough");
}

Player::Player(App& app, Spectator& spectator, std::optional<unsigned> seed) : app_(app), hands_(app, spectator) {
    if (seed) wanderer_.emplace(hands_, *seed);
}

void Player::play(const walkthrough::Walkthrough& walkthrough) {
    for (const walkthrough::Chapter& chapter : walkthrough.chapters) {
        for (const walkthrough::Step& step : chapter.steps) playStep(step);
    }
    if (!app_.ended()) throw Stuck("the walkthrough is over, but the game is not");
    if (!app_.completedInFile()) throw Stuck("the progress file does not mark the game completed");
    returnToPlay(hands_);
    hands_.spectator().see("end");
}

void Player::playStep(const walkthrough::Step& step) {
    if (!step.countdown.empty()) return playStage(step);
    for (const Move& move : step.moves) playMoveOf(step, move);
}

void Player::playMoveOf(const walkthrough::Step& step, const Move& move) {
    try {
        playMove(move);
    } catch (const std::runtime_error& error) {
        throw Stuck("step \"" + step.where + "\", line " + std::to_string(move.line) + " (" + move.source + "), in \"" +
                    app_.label() + "\": " + error.what());
    }
}

// A stage is played as one, with no random play spending its time. One that runs out undoes its own progress, so it
// is played again from its start, where moves whose goals still hold are passed over.
void Player::playStage(const walkthrough::Step& stage) {
    constexpr int tries = 3;
    app_.leaveOutOfState(stage.countdown);
    inStage_ = true;
    for (int attempt = 1;; ++attempt) {
        try {
            for (const Move& move : stage.moves) playMoveOf(stage, move);
            break;
        } catch (const Stuck&) {
            if (attempt < tries) continue;
            inStage_ = false;
            throw;
        }
    }
    inStage_ = false;
}

void Player::playMove(const Move& move) {
    while (!app_.ended()) {
        try {
            attempt(move);
            return hands_.spectator().moveEnded();
        } catch (const Interruption&) {
            restart();
        }
    }
}

void Player::attempt(const Move& move) {
    const auto reached = [&] { return app_.ended() || (move.goal && app_.reached(*move.goal)); };
    returnToPlay(hands_);
    if (move.goal && move.goal->isTheEnd() && !reached()) navigator_.seeTheRest();
    if (wanderer_ && !inStage_) {
        // Looking proves nothing about dead ends, and what is to be looked at may have been used up by chance.
        if (!move.goal || reached()) return;
        navigator_.goTo(move.place, reached);
        wanderer_->burst();
        // Coming back resets whatever the burst has left half turned or half typed.
        if (!app_.ended()) navigator_.leave();
    }
    if (!reached()) navigator_.goTo(move.place, reached);
    navigator_.lookAround();
    if (!reached()) perform(move, hands_, navigator_);
    if (move.goal && !reached()) throw Stuck("the goal is not reached");
}

void Player::restart() {
    const std::string before = app_.savedState();
    app_.restart();
    if (app_.savedState() != before) throw Stuck("the save object is not the same after a restart");
}

}  // namespace playtest
