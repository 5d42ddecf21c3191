// The sound panel, and all the sound of a game: music, effects and scene loops.
#pragma once

#include <map>
#include <string>

#include "frame/settings.h"
#include "platform/io/audio.h"

namespace frame {

class soundMc {
public:
    explicit soundMc(GameMc& game) : game_(game) {}

    // Sets up the play screen's panel.
    void born();
    // Starts the music from its beginning or, with music off, stops every sound.
    void Soundinit();
    void playsound(std::string_view name);
    // Heard whether effects are on or off.
    void btnsound();
    // Starts or stops each scene loop, as the scene and the effects switch require. Scene-entry hooks call it.
    void checkLoops();
    // The same for the one loop of that sound.
    void checkLoop(std::string_view sound);
    void release();

private:
    platform::Clip& control(std::string_view name) const;
    platform::Clip& knob() const { return control("volumeslider")["mc"]; }
    void showSwitch(std::string_view toggle, std::string_view picture, bool on) const;
    void bgcontrol();
    void effectcontrol();
    void effectfun() const;
    void checkLoop(const SceneLoop& loop);
    void dragSlider();
    void dropSlider();
    void checkSlider();

    GameMc& game_;
    platform::Rect bounds;  // the knob's range
    platform::Channel mySoundChanel = 0;
    long num1 = 0;  // the knob offset that was last applied
    std::map<std::string, platform::Channel> loops_;
};

}  // namespace frame
