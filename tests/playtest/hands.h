// All that the player can do to the app: point, drag, type and wait.
#pragma once

#include "tests/playtest/app.h"
#include "tests/playtest/spectator.h"

namespace playtest {

class Hands {
public:
    Hands(App& app, Spectator& spectator) : app_(app), spectator_(spectator) {}

    App& app() const { return app_; }
    Spectator& spectator() const { return spectator_; }

    void wait(int millis);
    // Waits until no delay or animation is left.
    void settle();

    // A point at which a press reaches this very clip, and nothing drawn over it hides it.
    std::optional<Point> reach(const Clip& clip) const;
    // The same, and the clip is also what the eye sees there.
    std::optional<Point> sight(const Clip& clip) const;

    void tap(Point at);
    void drag(Point start, Point end);
    void turnWheel(Point point, int notches);
    void type(const std::string& text);
    void pressKey(platform::Key key);
    // Moves the pointer there without a press, and gives whatever follows it a moment: a light, a hover picture.
    void hover(Point towards);
    // Taps a clip with this path and settles; false when none is within reach.
    bool tryTap(std::string_view path);

private:
    std::optional<Point> pointOver(const Clip& clip, const std::function<bool(Point, const Clip*)>& fits) const;

    App& app_;
    Spectator& spectator_;
};

}  // namespace playtest
