// The rotor lock: rotors `N1` to `N4` that turn from stop to stop, and wrap. Its answer counts the stops from 1.
#pragma once

#include "frame/kinds/lock.h"

namespace frame {

enum class TurnedBy { Rotors, Buttons };  // the buttons are `S1` to `S4`

Behaviour rotorLock(const Lock& lock, const Animation& opening, TurnedBy turnedBy, int rotorCount = 4);

struct Rotor {
    int stops;               // labelled "a", "b", …, on frames 1, 5, 10, … unless `stopFrames` says where
    bool checksAtFirstStop;  // at every other stop it always has its lock check, unless `checkStop` names one
    std::vector<int> stopFrames{};
    int checkStop = 0;  // the one stop, counted from 1, at which it has the lock checked
};

Behaviour rotor(const Rotor& rotor);

}  // namespace frame
