// Runs a stage's countdown: each tick changes its counters unless the game's countdown freeze flag is set.
#include "frame/countdown.h"

#include <utility>

#include "frame/game_mc.h"

namespace frame {

void Countdown::start() {
    stop();
    game_.control(form_.text).setVisible(true);
    show();
    // The launcher's pause does not reach it: only the game's own freeze flag does.
    timer_ = game_.every(form_.period, GameMc::Pause::Ignored, [this] { tick(); });
}

void Countdown::stop() {
    game_.cancel(std::exchange(timer_, 0));
    game_.control(form_.text).setVisible(false);
}

void Countdown::show() const {
    game_.control(form_.text).setText(form_.face(game_));
}

void Countdown::tick() {
    const std::string& freeze = game_.settings().countdownFreezeFlag;
    if (!freeze.empty() && game_.data().flag(freeze)) return;
    form_.tick(game_);
    if (running()) show();
}

}  // namespace frame
