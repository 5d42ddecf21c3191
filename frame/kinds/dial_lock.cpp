// Makes dial locks and dial panels, whose dials step on each click and open the lock when they show the answer.
#include "frame/kinds/dial_lock.h"

namespace frame {
namespace {

platform::Clip& dialOf(const Thing& thing, std::size_t index) {
    return thing.clip["N" + std::to_string(index + 1)];
}

Step armDials(int dials, const Lock& lock, SteppedBy steppedBy, const Spot& opening) {
    const auto onTargets = [answer = lock.answer](const Thing& thing) {
        const std::vector<int>& targets = targetsOf(thing, answer);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (dialOf(thing, i).currentFrame() != targets[i]) return false;
        }
        return true;
    };
    const auto controls = numbered(steppedBy == SteppedBy::Dials ? "N" : "s", 1, dials);
    const Step clickFun21 = checkLock(lock, onTargets, controls, "clickFun2", playFrom(opening));

    Steps steps;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Step stepDial{
            [i](const Thing& thing) { dialOf(thing, i).gotoAndStop(dialOf(thing, i).currentFrame() + 1); },
            {{Need::Kind::Child, "N" + std::to_string(i + 1)}}};
        steps.push_back(onClick(controls[i], "clickFun2", {sound(lock.clickSound), stepDial, clickFun21}));
    }
    return inOrder(steps);
}

}  // namespace

Step showDials(const std::string& answer) {
    return {[=](const Thing& thing) {
                const std::vector<int>& targets = targetsOf(thing, answer);
                for (std::size_t i = 0; i < targets.size(); ++i) dialOf(thing, i).gotoAndStop(targets[i]);
            },
            {{Need::Kind::Answer, answer}},
            true};
}

Behaviour dialLock(int dials, const Lock& lock, const Animation& opening, SteppedBy steppedBy) {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({lock.solved}, opening.last), armDials(dials, lock, steppedBy, 2)});
    clip.at(opening.last, {showDials(lock.answer)});
    animate(clip, opening);
    return clip;
}

Behaviour dialPanel(int dials, const Lock& lock, const std::string& openerFlag) {
    return Behaviour()
        .label("a", 2)
        .label("b", 3)
        .at(1, {stop(), jumpWhen({openerFlag}, "a"), openOnClick("btn1", "btn_fun1", openerFlag, {playFrom(2)})})
        .at(2, {stop(), jumpWhen({lock.solved}, "b"), armDials(dials, lock, SteppedBy::Dials, "b")})
        .at(3, {stop(), showDials(lock.answer), parentJump("b")});
}

}  // namespace frame
