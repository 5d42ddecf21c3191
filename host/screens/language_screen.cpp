// Binds the language list and the continue button.
#include "host/screens/language_screen.h"

namespace host {
namespace {

// Shows the language buttons and keeps three things in step with the choice: `languge` in the
// shared pictures, the lit button, and the frames of the heading and the continue button. Entering
// adds the drawing, binds the clicks and selects language 1; each click goes through the same
// selection. The continue action comes from the owner and gets no argument, so the choice is
// passed on through `languge`.
constexpr int notSelectedFrame = 1;
constexpr int selectedFrame = 2;

}  // namespace

LanguageScreen::LanguageScreen(Pictures& pictures, Clip& layer, platform::Action Titlecontinuefun1)
    : pictures_(pictures), layer_(layer), Titlecontinuefun1_(std::move(Titlecontinuefun1)) {}

void LanguageScreen::enter() {
    Clip& screen = pictures_.add(layer_, "language.svg", "lang");
    contract::makeLanguageClip(screen["heading"], pictures_.phrases());
    contract::makeLanguageClip(screen["Titlecontinue"], pictures_.phrases());
    screen["Titlecontinue"].on(On::Click, "Titlecontinuefun1", Titlecontinuefun1_);
    // Must come after the drawing is added, since the buttons are looked up in the layer by name.
    languageStart();
}

void LanguageScreen::languageStart() {
    for (int language = 1; language <= contract::languageCount; ++language) {
        button(language).on(On::Click, "selectLanguageFun", [this, language] { selectLanguageFun(language); });
    }
    // Starts from a definite state, so continuing without a click leaves the first language set.
    // Entering the screen again also returns to it.
    selectLanguageFun(1);
}

void LanguageScreen::selectLanguageFun(int language) {
    pictures_.languge = contract::LanguageArray[language];
    // All buttons are put out before one is lit, so the earlier choice need not be remembered.
    // Choosing 3 after 1 sends every button to frame 1, then button 3 to frame 2.
    resetFrames();
    showButton(language, selectedFrame);
    layer_["lang"]["heading"].gotoAndStop(language);
    layer_["lang"]["Titlecontinue"].gotoAndStop(language);
}

void LanguageScreen::resetFrames() {
    for (int language = 1; language <= contract::languageCount; ++language) showButton(language, notSelectedFrame);
}

Clip& LanguageScreen::button(int language) const {
    return layer_["lang"]["languages"]["l" + std::to_string(language)];
}

// Each button names its language in that language, whichever one is chosen.
void LanguageScreen::showButton(int language, int frame) {
    button(language).gotoAndStop(frame);
    contract::showPhrases(button(language), pictures_.phrases(), contract::LanguageArray[language]);
}

}  // namespace host
