// The countdown of a timed stage, beside the game's clock: its counters are state, and its text lies over every scene.
#pragma once

#include <functional>
#include <string>

#include "frame/settings.h"
#include "platform/display/clip.h"

namespace frame {

class Countdown {
public:
    Countdown(GameMc& game, const CountdownForm& form) : game_(game), form_(form) {}

    // Shows the text and ticks every period; one that runs starts its period anew.
    void start();
    // Hides the text.
    void stop();
    bool running() const { return timer_ != 0; }
    // Writes the text that the counters make now.
    void show() const;

private:
    void tick();

    GameMc& game_;
    const CountdownForm& form_;
    platform::TimerId timer_ = 0;
};

}  // namespace frame
