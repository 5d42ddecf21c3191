// On each screen the player taps the first button of a list that is within reach.
#include "tests/playtest/menus.h"

#include <algorithm>

namespace playtest {

namespace {

struct Way {
    std::string screen;
    std::string button;
};

// The order is a ranking, as the first button within reach is taken. "nextBtn" is tapped only
// while the tile of this slot is out of reach, and "playbtn" only when "continuebtn" is.
std::vector<Way> waysOn(int slot) {
    return {
        {"pause popup", "popupMc.continu"},
        {"dialog", "later"},
        {"dialog", "cancel"},
        {"video", "skip"},
        {"note", "mcClose"},
        {"panel", "btnClose"},
        {"pause panel", "pauseMc.MC"},
        {"sound panel", "_closeBtn"},
        {"question", "noBtn"},
        {"language", "Titlecontinue"},
        {"tiles", "TotalLevel.L" + std::to_string(slot)},
        {"tiles", "nextBtn"},
        {"saved game", "btnContinue"},
        {"title", "continuebtn"},
        {"title", "playbtn"},
        {"instructions", "backbtn"},
    };
}

bool takeAWayOn(Hands& hands) {
    for (const Way& way : waysOn(hands.app().slot())) {
        const std::vector<Clip*> buttons = hands.app().shown(way.button);
        // An empty list also counts as none within reach, so buttons of other screens are passed
        // over. The spectator hears of a screen only when one of its buttons can be tapped.
        if (std::none_of(buttons.begin(), buttons.end(), [&](Clip* clip) { return hands.reach(*clip); })) continue;
        hands.spectator().see(way.screen);
        return hands.tryTap(way.button);
    }
    return false;
}

}  // namespace

void returnToPlay(Hands& hands) {
    constexpr int maxTaps = 30;
    App& app = hands.app();
    // Must come first: the steps below need an app that is running.
    if (app.device().system().exited()) app.restart();
    hands.settle();
    // Thirty taps may succeed; the thirty-first raises `Stuck`. The loop ends when no listed
    // button is within reach, which is right only in a scene or on the end screen.
    for (int taps = 0; takeAWayOn(hands); ++taps) {
        if (taps == maxTaps) throw Stuck("the menus lead in a circle");
    }
    if (!app.inScene() && !app.ended()) throw Stuck("no button leads on from this screen");
}

void tourThePanels(Hands& hands) {
    // Each panel is left open here and closed by the `returnToPlay` that follows. A button that
    // cannot be reached is skipped, as the result of the tap is ignored.
    for (const std::string_view button : panelButtons) {
        returnToPlay(hands);
        hands.tryTap(button);
    }
    hands.app().device().background();
    returnToPlay(hands);
}

void quitToMenu(Hands& hands) {
    // The confirming button is tried only after the first tap has worked.
    if (hands.tryTap("gameMc.MainMeneumc")) hands.tryTap("yesBtn");
}

}  // namespace playtest
