// Makes the behaviours of the screens' panels, buttons and language pictures, and of the clips that shape input.
#include "frame/kinds/screen_clips.h"

#include "contract/settings.h"
#include "frame/module_root.h"

namespace frame {
namespace {

using platform::On;

// A panel takes the presses that would reach what it covers.
Step coverScreen(bool covers) {
    return {[=](const Thing& thing) {
        // The old handler is removed in either case, so entering a covering frame again does not
        // add a second one, and a frame that does not cover lets presses through.
        thing.clip.off(On::Press, "coverScreen");
        // The handler has nothing to do; it is there only to receive the press.
        if (covers) thing.clip.on(On::Press, "coverScreen", [] {});
    }};
}

Behaviour languagePicture(const Steps& more = {}) {
    const Step showLanguage{[](const Thing& thing) {
        // Frame 1 is also the first language's, so it may be entered again.
        if (thing.clip.frameOf("english")) return;
        const ModuleRoot& root = thing.game.root();
        contract::makeLanguageClip(thing.clip, root.phrases);
        // Until the launcher calls getAccess this is the default "english"; getAccess then sends
        // the clips already there to the chosen language.
        thing.clip.gotoAndStop(root.languge);
    }};
    // The extra steps stand before showLanguage because that one moves the clip to the language's
    // frame.
    return Behaviour().at(1, {stop()}).at(1, more).at(1, {showLanguage});
}

Behaviour savedGamePopup() {
    const Step playAnew{[](const Thing& thing) { thing.game.startAnew("inst"); }};
    // The popup hides itself on its first frame, so it has to be made visible from elsewhere
    // before its two buttons can be used.
    return Behaviour().at(1, {stop(), hide(), coverScreen(true), onClick("btnPlay", "playfn1", {playAnew}),
                              onClick("btnContinue", "continuefun", {gameJump("game")})});
}

// Frame 1 is the idle state and lets presses through. Frame 2 is the pause: it covers the screen
// until MC is clicked, which returns to frame 1 and then calls soundreset.
Behaviour pausePanel() {
    const Step resume{[](const Thing& thing) { thing.game.soundreset(); }};
    return Behaviour()
        .at(1, {stop(), coverScreen(false)})
        .at(2, {stop(), coverScreen(true), onClick("MC", "resetpause", {goTo(1), resume})});
}

Behaviour quitButton() {
    // The parentContainer is null until getAccess has run, so quitting relies on the launcher
    // having opened the module.
    const Step quit{[](const Thing& thing) {
        thing.game.removel();
        thing.game.root().parentContainer->MainMenu();
    }};
    // Both steps run on every click, but they test the same setting in opposite senses, so one
    // click either asks on frame 2 or quits at once. The setting is read at the click, not when
    // the clip is made.
    const Step ask = guarded([](const Thing& thing) { return thing.game.settings().quitConfirmation; }, {}, {goTo(2)});
    const Step leave = guarded([](const Thing& thing) { return !thing.game.settings().quitConfirmation; }, {}, {quit});
    return Behaviour()
        .at(1, {stop(), coverScreen(false), onClick("MainMeneumc", "ff", {ask, leave})})
        .at(2, {stop(), coverScreen(true), onClick("yesBtn", "coll", {quit}), onClick("noBtn", "coll_no", {goTo(1)})});
}

Step rateOnClick() {
    return onClick("", "rFun", {{[](const Thing& thing) { thing.game.rFun(); }}});
}

Behaviour walkthroughButton() {
    const Step request{[](const Thing& thing) {
        const ModuleRoot& root = thing.game.root();
        root.parentContainer->walkthroughFun(root.WalkThrough_url_no);
    }};
    return Behaviour().at(1, {stop(), onClick("mcc", "walkthroughFun", {request})});
}

// Faded, and deaf to the mouse like every dimmed control of the launcher.
Step dim() {
    return {[](const Thing& thing) {
        thing.clip.setAlpha(0.4);
        thing.clip.setMouseEnabled(false);
    }};
}

// The rating page is the store page.
Step rateButton() {
    // Without a store address the click handler is still attached, and dim then turns the mouse
    // off for the clip, which keeps clicks from reaching it.
    return contract::storeLink("store").empty() ? inOrder({rateOnClick(), dim()}) : rateOnClick();
}

}  // namespace

Library commonClips(const std::string& quitButtonClass) {
    return {
        {"Symbol124copy_38", savedGamePopup()},
        {"Symbol130_276", pausePanel()},
        {quitButtonClass, quitButton()},
        {"Symbol1copy13_41", languagePicture()},
        {"Symbol12copy13_247", languagePicture({takeInput(false)})},
        {"Symbol151_637", Behaviour().at(1, {stop(), rateButton()})},
        {"Symbol8copy15_248", languagePicture({rateButton()})},
        {"Symbol1copy49_249", walkthroughButton()},
    };
}

Behaviour storeLink(const std::string& name) {
    // The address is looked up once, when the behaviour is made, and the click step carries its
    // own copy.
    const std::string address = contract::storeLink(name);
    const Step open{[=](const Thing& thing) { thing.game.root().platform.system.openUrl(address); }};
    return Behaviour().at(1, {stop(), address.empty() ? dim() : onClick("", "ulvoClick", {open})});
}

Behaviour handCursorClip() {
    Behaviour clip;
    clip.changes = false;
    return clip.at(1, {stop(), handCursor()});
}

Behaviour clickThroughOverlay(const std::string& untilFlag) {
    Behaviour clip;
    clip.changes = false;
    clip.at(1, {stop(), takeInput(false)});
    // This step follows takeInput(false), so with the flag set the clip ends up taking input.
    // Without a flag name it stays click-through.
    if (!untilFlag.empty()) clip.at(1, {when({untilFlag}, {takeInput(true), handCursor()})});
    return clip;
}

}  // namespace frame
