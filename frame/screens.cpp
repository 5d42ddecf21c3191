// The game clip's four screens: title, instructions, play and end.
#include <algorithm>
#include <utility>

#include "frame/game_mc.h"
#include "frame/module_root.h"

namespace frame {
namespace {

using platform::Clip;
using platform::Millis;
using platform::On;

constexpr int instructionsFrame = 11;

// This is 1000 plus 1,000,000 divided by the seconds, rounded to the nearest whole number; adding
// `seconds` before halving does the rounding. 300 seconds give 2,000,300 / 600 = 3333, so 4333.
// Zero or less counts as one second, which avoids a division by zero and caps the score at
// 1,001,000.
std::int64_t endScore(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 1);
    return 1000 + (2'000'000 + seconds) / (2 * seconds);
}

}  // namespace

GameMc::GameMc(ModuleRoot& root, Clip& clip)
    : root_(root), clip_(clip), data_(root.game, clip, [this] { itemUse_.upFun1(); }) {
    const auto addScreen = [this](const char* label, int frame, void (GameMc::*script)()) {
        clip_.setLabel(label, frame);
        clip_.addFrameScript(frame, [this, script] { (this->*script)(); });
    };
    addScreen("start", 1, &GameMc::titleScreen);
    addScreen("inst", instructionsFrame, &GameMc::instructionsScreen);
    addScreen("game", settings().frames.play, &GameMc::playScreen);
    addScreen("cong", settings().frames.end, &GameMc::endScreen);
    scenes_.addFrames();
    clip_.setDresser([this](Clip& placed) {
        // The class name changes before `dress` runs, so the button is dressed as the game's own
        // class from its library.
        if (placed.className() == framesQuitButton) placed.setClassName(settings().quitButton);
        dress({*this, placed, true}, library());
    });
}

// Each of the four screens starts here. Removing the children takes the slot clips along, so the
// bar must forget them too. Clearing `changingScreen_` lets the new screen accept a change again.
// Other code finds the drawing by the name "screen".
void GameMc::showScreen(std::string_view file, std::string_view id) {
    clip_.stop();
    clip_.removeChildren();
    bar_.forgetSlots();
    changingScreen_ = false;
    clip_.place(root_.art.figure(file, id)).setName("screen");
}

void GameMc::titleScreen() {
    showScreen("screens.svg", "start");
    sharedobj = {platform::makeRecord(), [this] { clean(); }};
    control("continuebtn").setVisible(false);
    arm(control("continuebtn"), "continuefun", [this] { continuefun(); });
    arm(control("playbtn"), "playfn", [this] { playfn(); });
    sount = false;
    pausevar = false;
}

void GameMc::playfn() {
    // During the wait before the play screen the title can still be clicked, and a second choice
    // must not interfere.
    if (changingScreen_) return;
    // With a saved game the popup opens, and nothing is started anew from here.
    if (hasSaveMark()) {
        control("sharedPopup").setVisible(true);
    } else {
        startAnew("inst");
    }
}

void GameMc::continuefun() {
    // Where the listener stays, `changingScreen_` is what makes a second click harmless.
    if (settings().continueListenerDropped) control("continuebtn").off(On::Click, "continuefun");
    changeToPlayScreen();
}

void GameMc::instructionsScreen() {
    showScreen("screens.svg", "inst");
    if (settings().instructionsByLanguage) control("ins_txtbox").gotoAndStop(data_.langvar);
    arm(control("backbtn"), "backfn", [this] { backfn(); });
    // Comes after `showScreen`, because `prepare` works with the clip named "screen".
    scenes_.prepare();
}

void GameMc::backfn() {
    control("backbtn").off(On::Click, "backfn");
    changeToPlayScreen();
}

void GameMc::changeToPlayScreen() {
    // The first call sets the flag and goes on. Later calls return here until `showScreen` clears
    // it, so a double click gives one sound and one change.
    if (std::exchange(changingScreen_, true)) return;
    if (settings().screenChange != ScreenChange::SilentlyAtOnce) soundmc_.btnsound();
    if (settings().screenChange == ScreenChange::SoundThenWait) {
        clip_["screen"].after(Millis(200), [this] { clip_.gotoAndStop("game"); });
    } else {
        clip_.gotoAndStop("game");
    }
}

// The bar and the sound panel are set up on clips that `showScreen` has just placed. `startgame`
// is put off by 5 ms, so the rest of this method, the game's hook included, comes before the first
// scene.
void GameMc::playScreen() {
    showScreen("play.svg", "controls");
    placeOverlay();
    // The other screens are far off now, and their pictures are large.
    root_.art.forget("screens.svg");
    bar_.setUp();
    soundmc_.born();
    clip_["screen"].after(Millis(5), [this] { startgame(); });
    sount = true;
    Mc_root = root_.parentContainer;
    if (const Hook& hook = settings().hooks.playScreen) hook(*this);
}

// A game's own texts over every scene and view, such as the clock of a timed stage: `#overlay` of its overlay.svg.
// It lies right over the scene, below the bar and the panels.
void GameMc::placeOverlay() {
    if (!root_.assets.contains("art/overlay.svg")) return;
    Clip& screen = clip_["screen"];
    // With the children back, view, bar and panel, `above` becomes bar and panel. The view itself
    // is not collected, because the flag is set after the test.
    std::vector<Clip*> above;
    bool passedView = false;
    for (Clip* child : screen.children()) {
        if (passedView) above.push_back(child);
        passedView = passedView || child->name() == "view" || child->child("view");
    }
    screen.add(root_.art.figure("overlay.svg", "overlay")).setName("overlay");
    // The overlay was added on top. Raising these in their old order gives back, view, overlay,
    // bar, panel, with their own stacking kept.
    for (Clip* child : above) child->bringToFront();
}

// The sound switches are set before `Soundinit`, which reads them. The scenes begin last, because
// entering one asks the bar which items it holds.
void GameMc::startgame() {
    data_.bgsoundon = true;
    data_.effctsound = true;
    soundmc_.Soundinit();
    clock_.interaction();
    bar_.hideinventary();
    itemUse_.begin();
    scenes_.begin();
}

void GameMc::endScreen() {
    showScreen("screens.svg", "cong");
    // The score is taken from `timeCount` before `resets` below gives up this game's data.
    control("score").setText(std::to_string(endScore(data_.timeCount)));
    root_.platform.audio.stopAll();
    data_.resets();
    sharedobj.clear();
    arm(control("playagnbtn"), "playagnfn", [this] { playagnfn(); });
    sount = false;
    checkRFun();
    shared_object();
    arm(control("MainMeneumc"), "ff", [this] { ff(); });
}

// Playing again goes by way of the title screen, whereas `playfn` goes straight to the
// instructions.
void GameMc::playagnfn() {
    startAnew("start");
}

void GameMc::ff() const {
    root_.parentContainer->MainMenu();
}

}  // namespace frame
