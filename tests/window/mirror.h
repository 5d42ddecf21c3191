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
    Mirror(App& twin, support::RealWindow& window) : twin_(twin), window_(window) {}

    void watch(const Happening& happening, const std::function<void()>& happen) override;
    // Throws Stuck, and saves both pictures, when the window does not come to show what the twin does.
    void awaitSamePicture();

private:
    void repeat(const Happening& happening);
    bool showsSamePicture();

    App& twin_;
    support::RealWindow& window_;
    platform::Millis owed_{};  // virtual time that has still to pass in the window
};

}  // namespace playtest
