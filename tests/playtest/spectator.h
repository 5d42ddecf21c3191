// Someone who looks on while a game is played: to take pictures, to time it or to pull the plug.
#pragma once

#include <functional>
#include <string>

namespace playtest {

// What the player does; the stage tells where the pointer is afterwards.
struct Happening {
    enum class Kind { Time, Tap, Press, Drag, Release, Move, Wheel, Typing, Key };

    Kind kind;
    int notches = 0;
    std::string text{};  // typed, or the key's name as a window system calls it
};

// A spectator may throw this to have the app closed and started anew; the player then carries on.
struct Interruption {};

class Spectator {
public:
    virtual ~Spectator() = default;

    // Has to call `happen`.
    virtual void watch(const Happening& /*happening*/, const std::function<void()>& happen) { happen(); }
    // The player has this screen or scene before them; often more than once.
    virtual void see(const std::string& /*name*/) {}
    virtual void moveEnded() {}
};

}  // namespace playtest
