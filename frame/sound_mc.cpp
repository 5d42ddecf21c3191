// Runs the sound panel's switches and slider, plays the music and effects, and starts and stops scene loops.
#include "frame/sound_mc.h"

#include <algorithm>
#include <cmath>

#include "frame/module_root.h"

namespace frame {
namespace {

using platform::Audio;
using platform::Clip;
using platform::On;

constexpr std::string_view bgsound = "soundBg";
constexpr double sliderLength = 200;

}  // namespace

Clip& soundMc::control(std::string_view name) const {
    return game_.control("soundmc")[name];
}

void soundMc::born() {
    Clip& panel = game_.control("soundmc");
    arm(control("bgsoundBtn"), "bgcontrol", [this] { bgcontrol(); });
    arm(control("effectsoundBtn"), "effectcontrol", [this] { effectcontrol(); });
    arm(control("_closeBtn"), "closefun", [&panel] { panel.setVisible(false); });
    panel.on(On::Press, "coverScene", [] {});

    // The knob's drawn position is the slider's left end, so it must be read before the knob is
    // moved. The zero height keeps the drag level.
    bounds = {knob().position().x, knob().position().y, sliderLength, 0};
    // A volume of 0.5 gives offset 100, and the knob stands 100 to the right of its start. Storing
    // the offset in `num1` keeps `checkSlider` from taking this as a change.
    num1 = std::lround(game_.data().volumse * sliderLength);
    knob().setPosition({bounds.x + static_cast<double>(num1), bounds.y});
    knob().setButtonMode(true);
    knob().on(On::Press, "dragSlider", [this] { dragSlider(); });
    knob().on(On::PressEnd, "dropSlider", [this] { dropSlider(); });

    // No `Soundinit` yet: with the music still off it would cut the button sound short.
    panel.setVisible(false);
}

// Both the switch and its picture have "on" as frame 1 and "off" as frame 2.
void soundMc::showSwitch(std::string_view toggle, std::string_view picture, bool on) const {
    control(toggle).gotoAndStop(on ? 1 : 2);
    control(picture).gotoAndStop(on ? 1 : 2);
}

// The old music channel is stopped first, so repeated calls never leave two tracks playing. With
// music off, effects and scene loops fall silent as well.
void soundMc::Soundinit() {
    Audio& audio = game_.root().platform.audio;
    const Data& data = game_.data();
    audio.stop(mySoundChanel);
    if (data.bgsoundon) {
        mySoundChanel = game_.root().sounds.play(bgsound, data.volumse, Audio::Mode::Music);
    } else {
        audio.stopAll();
    }
    showSwitch("bgsoundBtn", "musicMc", data.bgsoundon);
}

void soundMc::bgcontrol() {
    game_.data().bgsoundon = !game_.data().bgsoundon;
    // The switch has already flipped when the hook runs, and the loops are checked afterwards, so
    // a stop flag that the hook changes takes effect at once.
    if (const Hook& toggled = game_.settings().hooks.musicToggled) toggled(game_);
    // Before the music: with the music off, `Soundinit` then stops the loop too, and nothing starts it again.
    for (const SceneLoop& loop : game_.settings().sceneLoops) {
        if (loop.followsMusicToggle) checkLoop(loop);
    }
    Soundinit();
}

// The flag flips first because `effectfun` and `checkLoop` both read it. The game's hook comes
// last here and finds the loops already started or stopped.
void soundMc::effectcontrol() {
    game_.data().effctsound = !game_.data().effctsound;
    effectfun();
    for (const SceneLoop& loop : game_.settings().sceneLoops) {
        if (loop.followsEffectsToggle) checkLoop(loop);
    }
    if (const Hook& toggled = game_.settings().hooks.effectsToggled) toggled(game_);
}

void soundMc::effectfun() const {
    showSwitch("effectsoundBtn", "effectMc", game_.data().effctsound);
}

void soundMc::playsound(std::string_view name) {
    const Data& data = game_.data();
    // Effects play at full volume, 1, unless the game ties them to the slider.
    if (data.effctsound) game_.root().sounds.play(name, game_.settings().effectsAtSliderVolume ? data.volumse : 1);
}

void soundMc::btnsound() {
    const std::string& Arrowsnd = game_.settings().buttonSound;
    game_.root().sounds.play(Arrowsnd, game_.data().volumse);
}

void soundMc::checkLoops() {
    for (const SceneLoop& loop : game_.settings().sceneLoops) checkLoop(loop);
}

void soundMc::checkLoop(std::string_view sound) {
    const auto& loops = game_.settings().sceneLoops;
    // A sound that no scene loop has is ignored.
    if (const auto loop = std::ranges::find(loops, sound, &SceneLoop::sound); loop != loops.end()) checkLoop(*loop);
}

// Stops the loop, then starts it again if effects are on, its stop flag is not set and the current
// scene is in its list. A loop that goes on being wanted therefore begins again at each check. The
// first check of a sound creates its entry with channel 0.
void soundMc::checkLoop(const SceneLoop& loop) {
    const Data& data = game_.data();
    platform::Channel& channel = loops_[loop.sound];
    game_.root().platform.audio.stop(channel);
    // `currentlabel` names the last recorded scene, so a loop is judged by that scene while a view
    // is open.
    if (data.effctsound && !data.flag(loop.stopFlag) && std::ranges::count(loop.scenes, data.currentlabel) > 0) {
        channel = game_.root().sounds.play(loop.sound, data.volumse, Audio::Mode::Loop);
    }
}

// The knob is watched only while it is held, so that a still scene needs no frames.
void soundMc::dragSlider() {
    knob().startDrag(bounds);
    knob().on(On::Frame, "checkSlider", [this] { checkSlider(); });
}

void soundMc::dropSlider() {
    knob().stopDrag();
    knob().off(On::Frame, "checkSlider");
    // Catches any movement since the last frame check, which would otherwise be lost once the
    // listener is off.
    checkSlider();
}

// Works in whole units of the 200 long slider: offset 50 makes the volume 0.25. An unchanged
// offset returns early, so holding the knob still does not set the volume on each frame.
void soundMc::checkSlider() {
    const long offset = std::lround(knob().position().x - bounds.x);
    if (offset == num1) return;
    num1 = offset;
    game_.data().volumse = static_cast<double>(offset) / sliderLength;
    game_.root().platform.audio.setVolume(mySoundChanel, game_.data().volumse);
}

void soundMc::release() {
    game_.root().platform.audio.stopAll();
}

}  // namespace frame
