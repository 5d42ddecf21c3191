// Makes dial locks and dial panels, whose dials step on each click and open the lock when they show the answer.
#include "frame/kinds/dial_lock.h"

namespace frame {
namespace {

// Turns an index from 0 into a name from 1: stem "N" and index 0 give `N1`.
platform::Clip& dialOf(const Thing& thing, const std::string& stem, std::size_t index) {
    return thing.clip[stem + std::to_string(index + 1)];
}

}  // namespace

Step dialControls(const Dials& dials, const Lock& lock, const Step& open) {
    // The answer's length decides how many dials are compared, so dials beyond it may show
    // anything. `alsoAccepted` is keyed from 1: with target 5 for dial 2 and an entry {2, 7}, that
    // dial passes on 5 or 7.
    const auto onTargets = [answer = lock.answer, stem = dials.dial, also = lock.alsoAccepted](const Thing& thing) {
        const std::vector<int>& targets = targetsOf(thing, answer);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const int shown = dialOf(thing, stem, i).currentFrame();
            const auto second = also.find(static_cast<int>(i) + 1);
            if (shown != targets[i] && (second == also.end() || shown != second->second)) return false;
        }
        return true;
    };
    const auto controls = numbered(dials.steppedBy == SteppedBy::Dials ? dials.dial : dials.button, 1, dials.count);
    // One check serves every control, and gets all their names so that solving the lock disarms
    // them together.
    const Step clickFun21 = checkLock(lock, onTargets, controls, "clickFun2", open);

    Steps steps;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Step stepDial{[i, stem = dials.dial, wraps = dials.wraps](const Thing& thing) {
                                platform::Clip& dial = dialOf(thing, stem, i);
                                const bool last = dial.currentFrame() >= dial.totalFrames();
                                // On the last of 10 positions, a wrapping dial goes to 1, while
                                // another asks for frame 11 and relies on gotoAndStop to keep it
                                // on 10.
                                dial.gotoAndStop(last && wraps ? 1 : dial.currentFrame() + 1);
                            },
                            {{Need::Kind::Child, dials.dial + std::to_string(i + 1)}}};
        // The check comes after the step, so it reads the position that this click produced.
        steps.push_back(onClick(controls[i], "clickFun2", {sound(lock.clickSound), stepDial, clickFun21}));
    }
    return inOrder(steps);
}

// Shows the main targets only, so a dial solved on its second accepted position moves to the
// first.
Step showDials(const std::string& answer, const std::string& dial) {
    return {[=](const Thing& thing) {
                const std::vector<int>& targets = targetsOf(thing, answer);
                for (std::size_t i = 0; i < targets.size(); ++i) dialOf(thing, dial, i).gotoAndStop(targets[i]);
            },
            {{Need::Kind::Answer, answer}},
            true};
}

Behaviour dialLock(const Dials& dials, const Lock& lock, const Animation& opening) {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({lock.solved}, opening.last), dialControls(dials, lock, playFrom(2))});
    // The solved jump lands here without any clicks, so the dials have to be set from the answer.
    // This is added before the opening's own end steps.
    clip.at(opening.last, {showDials(lock.answer, dials.dial)});
    animate(clip, opening);
    return clip;
}

Behaviour dialLock(int dials, const Lock& lock, const Animation& opening, SteppedBy steppedBy) {
    return dialLock(Dials{.count = dials, .steppedBy = steppedBy}, lock, opening);
}

}  // namespace frame
