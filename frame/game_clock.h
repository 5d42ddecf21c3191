// The clock that counts the seconds played, and the pause button and panel that stop it.
#pragma once

#include "platform/display/clip.h"

namespace frame {

class GameMc;

class GameClock {
public:
    explicit GameClock(GameMc& game) : game_(game) {}

    // Starts the clock and binds the mute and pause buttons.
    void interaction();
    void release();
    bool pausePanelOpen() const;

private:
    void timerfun();
    void showTime() const;
    void pauseGame();

    GameMc& game_;
    platform::TimerId id = 0;
};

}  // namespace frame
