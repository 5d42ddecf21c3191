// The rotor lock: rotors `N1` to `N4` that turn from stop to stop, and wrap. Its answer counts the stops from 1.
#pragma once

#include "frame/kinds/lock.h"

namespace frame {

enum class TurnedBy { Rotors, Buttons };  // the buttons are `S1` to `S4`

Behaviour rotorLock(const Lock& lock, const Animation& opening, TurnedBy turnedBy);

struct Rotor {
    int stops;               // labelled "a", "b", …, on frames 1, 5, 10, …
    bool checksAtFirstStop;  // at every other stop it always has its lock check
};

Behaviour rotor(const Rotor& rotor);

}  // namespace frame
