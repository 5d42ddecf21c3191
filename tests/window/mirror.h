// Repeats in a real window whatever is played on the virtual device, and holds that window to the same pictures.
// So the real app needs no door for tests, and no test guesses how long anything takes.
#pragma once

#include <chrono>

#include "tests/playtest/app.h"
#include "tests/playtest/spectator.h"
#include "tests/window/real_window.h"

namespace playtest {

class Mirror : public Spectator {
public:
    Mirror(App& twin, support::RealWindow& window) : twin_(twin), window_(window), twinStart_(twin.stage().now()) {}

    void watch(const Happening& happening, const std::function<void()>& happen) override;
    // Throws Stuck, and saves both pictures, when the window does not come to show what the twin does.
    void awaitSamePicture();

private:
    void repeat(const Happening& happening);
    bool showsSamePicture();

    // Brings the twin's clock and the window's to the same reading: the one that is behind catches up. So a clip
    // that loops for ever, or a clock that counts down, is at the same moment on both sides when an input comes.
    void keepTime();

    App& twin_;
    support::RealWindow& window_;
    std::chrono::steady_clock::time_point windowStart_ = std::chrono::steady_clock::now();
    platform::Millis twinStart_;
};

}  // namespace playtest
