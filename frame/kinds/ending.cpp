// Makes the ending's behaviour: it blocks the mouse, hides the back arrow and leads on to the end screen.
#include "frame/kinds/ending.h"

#include "frame/game_mc.h"

namespace frame {
namespace {

Step finishing(Ending::Finish finish) {
    constexpr int wait = 500;
    const Step release{[](const Thing& thing) { thing.game.removel(); }};
    const Step clear{[](const Thing& thing) { thing.game.sharedobj.clear(); }};
    const Step endScreen = inOrder({unblock(), gameJump("cong")});
    switch (finish) {
        case Ending::Finish::WaitThenClear:
            return after(wait, {release, clear, endScreen});
        case Ending::Finish::ClearThenWait:
            return inOrder({release, clear, after(wait, {endScreen})});
        case Ending::Finish::AtOnce:
            break;
    }
    return inOrder({release, endScreen});
}

}  // namespace

Behaviour ending(const Ending& ending) {
    const Step hideBackArrow{[](const Thing& thing) { thing.game.control("downbtn").setVisible(false); }};
    const Step takeOver = inOrder({block(), hideBackArrow});

    Behaviour clip;
    if (ending.start == Ending::Start::WhenShown) {
        clip.at(1, {unlessAll(ending.startsWhen, {stop()}), when(ending.startsWhen, {takeOver})});
    } else {
        clip.at(1, {stop()}).at(2, {takeOver});
        if (!ending.flag.empty()) clip.at(1, {jumpWhen({ending.flag}, ending.last)});
    }
    for (const auto& [frame, name] : ending.sounds) clip.at(frame, {sound(name)});
    // The last frame blocks as well, because an end-state jump passes over the first.
    return clip.at(ending.last, {stop(), takeOver, finishing(ending.finish)});
}

}  // namespace frame
