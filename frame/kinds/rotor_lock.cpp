// Makes rotor locks and their rotors, which turn on each click and check the lock at each stop.
#include "frame/kinds/rotor_lock.h"

#include <algorithm>

namespace frame {
namespace {

constexpr int framesPerTurn = 5;

// Stops count from 1, so 1 gives "a" and 3 gives "c". The rotor's labels and the lock's comparison
// both come from here and so stay in step.
std::string stopLabel(int stop) {
    return {static_cast<char>('a' + stop - 1)};
}

// The index counts from 0 while the names count from 1: index 0 is N1.
platform::Clip& rotorOf(const Thing& thing, std::size_t index) {
    return thing.clip["N" + std::to_string(index + 1)];
}

Step turn(const std::string& rotor) {
    return {[=](const Thing& thing) { thing.clip[rotor].play(); }, {{Need::Kind::Child, rotor}}};
}

Step showRotors(const std::string& answer) {
    // The answer's values are stops, so a first value of 2 puts N1 on its label "b".
    return {[=](const Thing& thing) {
                const std::vector<int>& targets = targetsOf(thing, answer);
                for (std::size_t i = 0; i < targets.size(); ++i) rotorOf(thing, i).gotoAndStop(stopLabel(targets[i]));
            },
            {},
            true};
}

}  // namespace

Behaviour rotorLock(const Lock& lock, const Animation& opening, TurnedBy turnedBy, int rotorCount) {
    const auto onTargets = [answer = lock.answer](const Thing& thing) {
        const std::vector<int>& targets = targetsOf(thing, answer);
        // The length of the answer decides how many rotors are compared, and the first one off its
        // stop settles the result.
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (rotorOf(thing, i).currentLabel() != stopLabel(targets[i])) return false;
        }
        return true;
    };
    const auto rotors = numbered("N", 1, rotorCount);
    // Controls and rotors are paired by position: with buttons, S2 turns N2; otherwise each rotor
    // is its own control.
    const auto controls = turnedBy == TurnedBy::Rotors ? rotors : numbered("S", 1, rotorCount);
    const Step checkfun = checkLock(lock, onTargets, controls, "clickFun2", playFrom(2));

    Behaviour clip;
    // The rotors call this operation by name when they reach a checking stop, so the name must
    // match the one in rotor().
    clip.operations["checkfun"] = checkfun;
    clip.at(1, {stop(), jumpWhen({lock.solved}, opening.last)});
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Steps clickFun2{sound(lock.clickSound), turn(rotors[i]), checkfun};
        if (turnedBy == TurnedBy::Buttons) clickFun2.push_back(playChildOnce(controls[i]));
        clip.at(1, {onClick(controls[i], "clickFun2", clickFun2)});
    }
    // A solved lock jumps straight to this frame, where the rotors have to be put on the answer
    // without having been turned.
    clip.at(opening.last, {showRotors(lock.answer)});
    animate(clip, opening);
    return clip;
}

Behaviour rotor(const Rotor& rotor) {
    Behaviour clip;
    // When stopFrames is given, its length is the number of stops and the stops field is ignored.
    const int stops = rotor.stopFrames.empty() ? rotor.stops : static_cast<int>(rotor.stopFrames.size());
    int frame = 1;
    for (int number = 1; number <= stops; ++number) {
        // Four stops fall on frames 1, 5, 10 and 15; the max lifts the first from 0 to 1. The last
        // value stays in frame, so the way back to the first stop ends at 15 + 5 = 20.
        frame = rotor.stopFrames.empty() ? std::max(1, (number - 1) * framesPerTurn) : rotor.stopFrames[number - 1];
        clip.label(stopLabel(number), frame).at(frame, {stop()});
        // A named checkStop replaces the usual rule altogether, including checksAtFirstStop: with
        // 3, only the third stop calls the lock.
        const bool checks = rotor.checkStop > 0 ? number == rotor.checkStop : number > 1 || rotor.checksAtFirstStop;
        if (checks) clip.at(frame, {callHolder("checkfun")});
    }
    // After its last stop it turns on to its first.
    return clip.at(frame + framesPerTurn, {goTo(1)});
}

}  // namespace frame
