// Sets up a password form, checks what is typed and chosen, and runs the steps of success or refusal.
#include "frame/kinds/password_form.h"

#include <memory>

#include "frame/game_mc.h"
#include "platform/display/stage.h"

namespace frame {
namespace {

using platform::Clip;
using platform::On;
using Kind = Need::Kind;

// Both outcomes wait this long: the success step after the solved flag is written and any item is
// removed, the refusal steps right away after the verdict.
constexpr int delay = 200;
constexpr int choiceCount = 4;

// One showing of a form.
class Form : public std::enable_shared_from_this<Form> {
public:
    Form(const Thing& thing, PasswordForm form, Step accept, Step refuse)
        : thing_(thing), form_(std::move(form)), accept_(std::move(accept)), refuse_(std::move(refuse)) {}

    // The form has to be owned by a shared_ptr here, because shared_from_this throws without one.
    // Each handler keeps a copy of that pointer, so the form outlives the step that made it.
    void setUp() {
        Clip& clip = thing_.clip;
        if (isOneField()) submitButton()["label"].setText("Submit");
        arm(submitButton(), submitHandler(), [self = shared_from_this()] { self->checkPassword(); });
        clip.on(On::KeyDown, enterHandler(), [self = shared_from_this()](const platform::Event& event) {
            if (event.key == platform::Key::Enter) self->checkPassword();
        });
        // Without a choice answer the loop does not run, and str1 then plays no part in the check.
        for (int number = 1; !form_.choice.empty() && number <= choiceCount; ++number) {
            Clip& button = clip["N" + std::to_string(number)];
            button.gotoAndStop(1);
            // An earlier showing may have left a handler under this name, and that one would set
            // the str1 of its own form, not of this one.
            button.off(On::Click, "clk_fun");
            // A press only records the number; it is judged when the texts are submitted.
            arm(button, "clk_fun", [self = shared_from_this(), &button, number] {
                self->str1 = number;
                button.gotoAndStop(2);
            });
        }
        focusTopField();
    }

private:
    bool isOneField() const { return form_.qpass1.empty(); }
    Clip& submitButton() const { return thing_.clip[isOneField() ? "btn_submit" : "btn_submit1"]; }
    const char* submitHandler() const { return isOneField() ? "checkPassword" : "checkPassword1"; }
    const char* enterHandler() const { return isOneField() ? "keyDownListener" : "keyDownListener1"; }
    const Answer& answer(const std::string& name) const { return thing_.game.game().answers.at(name); }

    // The caret shows that the player can type at once.
    void focusTopField() const {
        Clip* top = thing_.clip.child("password_txt");
        Clip* second = isOneField() ? nullptr : thing_.clip.child("password_txt1");
        // The smaller y is the higher field: with password_txt at 120 and password_txt1 at 80 the
        // second gets the caret, and at equal heights password_txt keeps it.
        if (top && second && second->stageBounds().y < top->stageBounds().y) top = second;
        thing_.clip.stage().setFocus(top);
    }

    void checkPassword() const {
        const Clip& clip = thing_.clip;
        // The gate flags count as part of being right, so correct texts typed while a gate is
        // still clear are turned down like wrong ones.
        const bool right = clip["password_txt"].text() == answer(form_.qpass).text &&
                           (isOneField() || clip["password_txt1"].text() == answer(form_.qpass1).text) &&
                           thing_.game.data().allSet(form_.gates);
        if (isOneField()) clip["feedback_txt"].setText(right ? "Correct." : "Incorrect.");
        // A click on the button has taken the caret away.
        if (!right && !clip.stage().wantsTextInput()) focusTopField();
        // Right texts without a pressed choice button end here with the handlers still in place,
        // so the player can choose and submit again.
        if (!right || (!form_.choice.empty() && str1 == 0)) return;
        // Both ways of submitting are removed before the outcome runs, or a second click or Enter
        // during the delay would run its steps again.
        submitButton().off(On::Click, submitHandler());
        thing_.clip.off(On::KeyDown, enterHandler());
        // The choice answer's first value is the number of the right button: with 3, N3 leads to
        // accept and N1 to refuse.
        const bool rightChoice = form_.choice.empty() || str1 == answer(form_.choice).values.at(0);
        (rightChoice ? accept_ : refuse_).run(thing_);
    }

    Thing thing_;
    PasswordForm form_;
    Step accept_;
    Step refuse_;
    int str1 = 0;  // the choice button that was pressed last
};

std::vector<std::string> childrenOf(const PasswordForm& form) {
    if (form.qpass1.empty()) return {"password_txt", "btn_submit", "feedback_txt"};
    return joined(
        {{"password_txt", "password_txt1", "btn_submit1"}, numbered("N", 1, form.choice.empty() ? 0 : choiceCount)});
}

}  // namespace

Steps passwordForm(const PasswordForm& form) {
    // The flag is written ahead of the delay, so the solution is already recorded while the
    // success step is still waiting.
    Steps success{write(form.solved)};
    if (form.removes > 0) success.push_back(removeItem(form.removes));
    success.push_back(after(delay, {form.success}));
    const Step accept = inOrder(success);
    const Step refuse = after(delay, form.refusal);
    // Each run makes a new Form, so a choice pressed in an earlier showing does not carry over.
    const Step setUp{[=](const Thing& thing) { std::make_shared<Form>(thing, form, accept, refuse)->setUp(); },
                     joined({accept.needs, refuse.needs, needsOf(Kind::Flag, form.gates),
                             needsOf(Kind::Answer, {form.qpass, form.qpass1, form.choice}),
                             needsOf(Kind::Child, childrenOf(form))})};

    Steps steps{stop()};
    // This comes before the branch on the solved flag, so it is written whether or not the form
    // has been solved.
    if (!form.reached.empty()) steps.push_back(write(form.reached));
    return joined({steps, {when({form.solved}, {form.whenSolved}), unless(form.solved, {setUp})}});
}

}  // namespace frame
