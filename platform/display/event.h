// What a clip can listen to.
#pragma once

#include "platform/display/geometry.h"

namespace platform {

class Clip;

enum class On {
    Press,     // pointer down
    Release,   // pointer up, on whatever lies under it
    Click,     // press and release on the same clip
    PressEnd,  // to the pressed clip, however the press ends: after a release anywhere, or when the pointer leaves
    Over,
    Out,
    Wheel,
    KeyDown,  // to the clip with the keyboard focus: the one pressed last
    KeyUp,
    Frame,  // 60 times a second; does not bubble, and keeps the app awake while it is bound
};

// Letters and digits have the code of their capital character.
enum class Key { Backspace = 8, Tab = 9, Enter = 13, Left = 37, Up = 38, Right = 39, Down = 40 };

struct Event {
    Clip& target;  // the innermost clip; the event then bubbles through its ancestors
    Point point;   // the pointer, on the stage
    Key key{};
    double wheel = 0;  // notches, positive downwards
};

}  // namespace platform
