// Counts, stores and shows the seconds played, and opens the sound panel and pauses the game from their buttons.
#include "frame/game_clock.h"

#include "frame/module_root.h"

namespace frame {
namespace {

using platform::On;

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

// Each call starts a timer and overwrites `id`, so `release` must come before a second call, or
// the first timer can no longer be cancelled here.
void GameClock::interaction() {
    id = game_.clip().every(platform::Millis(1000), [this] { timerfun(); });
    if (game_.hasSaveMark()) {
        showTime();
    } else {
        game_.control("timeText").setText("0:0");
    }
    arm(game_.control("btnMute"), "soundActions", [this] { game_.control("soundmc").setVisible(true); });
    game_.control("pausebut").setButtonMode(true);
    game_.control("pausebut").on(On::Press, "pauseGame", [this] { pauseGame(); });
    if (const Hook& restart = game_.settings().restartCountdownStage) restart(game_);
}

void GameClock::release() {
    game_.clip().cancel(id);
    game_.control("btnMute").off(On::Click, "soundActions");
    game_.control("pausebut").off(On::Press, "pauseGame");
}

bool GameClock::pausePanelOpen() const {
    return game_.control("pauseMc").currentFrame() != 1;
}

void GameClock::timerfun() {
    if (game_.pausevar) return;
    std::int32_t& seconds = game_.data().timeCount;
    // Saturates, so a huge count from a save stays at the maximum and does not overflow.
    seconds = platform::saturatingAdd(seconds, 1);
    game_.sharedobj.data->set("timeCount", seconds);
    if (game_.settings().saveMarkedEveryTick) game_.writeSaveMark();
    showTime();
}

void GameClock::showTime() const {
    const int seconds = game_.data().timeCount;
    // Minutes are not split into hours: 3725 seconds show as "62:05".
    const std::string min = twoDigits(seconds / 60);
    const std::string sec = twoDigits(seconds % 60);
    game_.control("timeText").setText(min + ":" + sec);
}

void GameClock::pauseGame() {
    game_.pausevar = true;
    // The countdown's timer ignores `pausevar`, so it takes this flag to hold it; `write` also
    // puts the flag into the save object.
    if (const std::string& freeze = game_.settings().countdownFreezeFlag; !freeze.empty()) game_.write(freeze);
    // Leaving frame 1 is what `pausePanelOpen` looks for, so a later `soundreset` keeps the game
    // paused while the panel shows.
    game_.control("pauseMc").gotoAndStop(2);
    game_.root().platform.audio.stopAll();
    if (const Hook& callApp = game_.settings().hooks.pause) callApp(game_);
}

}  // namespace frame
