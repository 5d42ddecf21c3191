// Makes the click-order panel, the press-all panel and the stepper.
#include "frame/kinds/panels.h"

#include <memory>

#include "frame/game_mc.h"
#include "frame/kinds/lock.h"

namespace frame {
namespace {

using platform::Clip;

// Takes the number as it stands in the name, counted from 1.
Clip& buttonOf(const Thing& thing, const std::string& stem, int number) {
    return thing.clip[stem + std::to_string(number)];
}

// Lights every button, for a panel that is solved.
Step lightAll(const std::string& stem, int buttons) {
    return {[=](const Thing& thing) {
                for (int number = 1; number <= buttons; ++number) buttonOf(thing, stem, number).gotoAndStop(2);
            },
            {},
            true};
}

Steps disarmAll(const std::vector<std::string>& buttons, const std::string& handler) {
    Steps steps;
    for (const std::string& button : buttons) steps.push_back(disarm(button, handler));
    return steps;
}

}  // namespace

Behaviour clickOrderPanel(const ClickOrder& panel) {
    const auto names = numbered(panel.button, 1, panel.buttons);
    // The buttons are disarmed before the delay starts, so no press during the wait can change the
    // order or run the success twice.
    const Step success =
        inOrder(joined({disarmAll(names, "ccfun"), {write(panel.solved), after(panel.delay, {panel.success})}}));
    // Frame 1 sets the entered order up anew, so that it dies with the panel.
    const Step arm{[=](const Thing& thing) {
                       // All the button handlers share this one list, and their copies of the
                       // pointer keep it alive after this step returns.
                       const auto entered = std::make_shared<std::vector<int>>();
                       for (int number = 1; number <= panel.buttons; ++number) {
                           Clip& button = buttonOf(thing, panel.button, number);
                           button.gotoAndStop(1);
                           // The qualified name is needed, because the local Step `arm` hides the
                           // function.
                           frame::arm(button, "ccfun", [=, &button] {
                               thing.game.sound().playsound(panel.clickSound);
                               const std::vector<int>& expected = targetsOf(thing, panel.answer);
                               // The size test guards the index. With the answer 3, 1, 2, pressing
                               // 3 and then 1 lights both. Pressing 3 again clears everything, and
                               // that press does not count as a new first one, so 3 has to be
                               // pressed once more.
                               if (entered->size() < expected.size() && expected[entered->size()] == number) {
                                   entered->push_back(number);
                                   button.gotoAndStop(2);
                               } else {
                                   entered->clear();
                                   for (int other = 1; other <= panel.buttons; ++other) {
                                       buttonOf(thing, panel.button, other).gotoAndStop(1);
                                   }
                               }
                               // After a wrong press the list is empty and cannot match, unless
                               // the answer itself is empty, in which case any press succeeds.
                               if (entered->size() == expected.size()) success.run(thing);
                           });
                       }
                   },
                   joined({needsOf(Need::Kind::Child, names),
                           success.needs,
                           needsOf(Need::Kind::Sound, {panel.clickSound}),
                           {{Need::Kind::Answer, panel.answer}}})};
    // The two conditions exclude each other: a solved panel comes back lit and unarmed, an
    // unsolved one dark and armed.
    return Behaviour().at(
        1, {stop(), when({panel.solved}, {lightAll(panel.button, panel.buttons)}), unless(panel.solved, {arm})});
}

// Keeps no list of presses: the buttons' own frames are the record, with 1 for not pressed and 2
// for pressed.
Behaviour pressAllPanel(const PressAll& panel) {
    const auto names = numbered(panel.button, 1, panel.buttons);
    const Step success =
        inOrder(joined({disarmAll(names, "pressFun"), {write(panel.solved), after(panel.delay, {panel.success})}}));
    const Step arm{
        [=](const Thing& thing) {
            for (int number = 1; number <= panel.buttons; ++number) {
                Clip& button = buttonOf(thing, panel.button, number);
                // The reset matters for the result, since a button left on frame 2 would count as
                // pressed.
                button.gotoAndStop(1);
                frame::arm(button, "pressFun", [=, &button] {
                    thing.game.sound().playsound(panel.clickSound);
                    button.gotoAndStop(2);
                    for (int other = 1; other <= panel.buttons; ++other) {
                        // The first unpressed button ends the check. With three buttons, presses
                        // on 1, 1 and 2 still fail at button 3.
                        if (buttonOf(thing, panel.button, other).currentFrame() != 2) return;
                    }
                    // Reached only with every button on frame 2; its first steps disarm them, so
                    // it runs once for each arming.
                    success.run(thing);
                });
            }
        },
        joined({needsOf(Need::Kind::Child, names), success.needs, needsOf(Need::Kind::Sound, {panel.clickSound})})};
    return Behaviour().at(
        1, {stop(), when({panel.solved}, {lightAll(panel.button, panel.buttons)}), unless(panel.solved, {arm})});
}

// The clip's frame is its progress. With `last` 4, three clicks lead from frame 1 to 4.
Behaviour stepper(const Stepper& stepper) {
    const Step stepOn{[](const Thing& thing) { thing.clip.gotoAndStop(thing.clip.currentFrame() + 1); }};
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({stepper.solved}, stepper.last),
                onClick(stepper.trigger, "stepFun", {sound(stepper.clickSound), stepOn})});
    // Disarming here keeps a further click from stepping past the last frame. The jump for a
    // solved stepper also lands on this frame, so `end` runs again then and must bear repeating.
    return clip.at(stepper.last, {stop(), disarm(stepper.trigger, "stepFun"), write(stepper.solved)})
        .at(stepper.last, stepper.end);
}

}  // namespace frame
