// The spectators behind playtest's options.
#pragma once

#include <map>
#include <set>

#include "tests/playtest/app.h"
#include "tests/playtest/spectator.h"

namespace playtest {

// Has every screen and scene drawn when it is first seen, and the scene of every move when that has ended.
class Onlooker : public Spectator {
public:
    explicit Onlooker(App& app) : app_(app) {}

    void see(const std::string& name) override;
    void moveEnded() override { app_.device().render(); }

private:
    App& app_;
    std::set<std::string> seen_;
};

// Saves a picture of every screen, and of every scene whenever it looks different from the last time.
class Photographer : public Spectator {
public:
    Photographer(App& app, std::filesystem::path folder);

    void watch(const Happening& happening, const std::function<void()>& happen) override;
    void see(const std::string& name) override;
    void moveEnded() override;

private:
    std::size_t lookOfScreen() const;

    App& app_;
    std::filesystem::path folder_;
    std::map<std::string, std::size_t> lastLooks_;
    platform::Millis entered_{};  // when the present scene was entered
    int count_ = 0;
};

// Interrupts the game once in every state of the save object: after each move, and while delays and animations run.
class Interrupter : public Spectator {
public:
    explicit Interrupter(App& app) : app_(app) {}

    void watch(const Happening& happening, const std::function<void()>& happen) override;
    void moveEnded() override;

private:
    App& app_;
    // After a move: once for each state of the save object.
    std::set<std::size_t> statesAfterMoves_;
    // While something runs: once in each move, for each state of the save object that it passes through.
    std::set<std::pair<int, std::size_t>> statesWithinMoves_;
    int moves_ = 0;
    platform::Millis lastInput_{};
};

}  // namespace playtest
