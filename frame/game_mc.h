// The game clip. Its frames are the game's screens and scenes; it holds the save object and the parts of play.
#pragma once

#include <set>

#include "contract/module.h"
#include "frame/bar.h"
#include "frame/countdown.h"
#include "frame/data.h"
#include "frame/game_clock.h"
#include "frame/item_use.h"
#include "frame/scenes.h"
#include "frame/sound_mc.h"

namespace frame {

class ModuleRoot;

class GameMc final : public contract::GameClip {
public:
    GameMc(ModuleRoot& root, platform::Clip& clip);

    ModuleRoot& root() const { return root_; }
    platform::Clip& clip() const { return clip_; }
    const Game& game() const;
    const Settings& settings() const { return game().settings; }
    const Library& library() const { return game().clips; }
    const std::string& takenFlag(int item) const { return game().items.at(item).takenFlag; }
    // A clip of the screen that is shown, such as "playbtn" or "mcContent", or of the game's overlay over the scenes.
    platform::Clip& control(std::string_view name) const;

    Data& data() { return data_; }
    Bar& bar() { return bar_; }
    ItemUse& itemUse() { return itemUse_; }
    Scenes& scenes() { return scenes_; }
    soundMc& sound() { return soundmc_; }

    // --- The save object

    // Attaches the slot's save object and restores from it, if it holds a game.
    void call();
    bool hasSaveMark() const;
    void writeSaveMark() const;
    // These change the state and the save object together.
    void write(const std::string& flag, bool value = true);
    void writeCounter(const std::string& name, const Count& value);

    // --- Starting and ending play

    // Forgets the saved game and goes on to the screen with that label.
    void startAnew(std::string_view screen);
    void soundreset() override;
    // Stops the clock and all sound, and releases the listeners of play.
    void removel();

    // --- Time that the game owns, beside the clock. `removel` ends it, and so does leaving the game. A repeating one
    // that obeys the pause skips its turns while `pausevar` is set.

    enum class Pause { Obeyed, Ignored };
    // The countdown of that name among the settings'; `removel` stops it with the rest of the game's time.
    Countdown& countdown(const std::string& name);
    platform::TimerId every(int millis, Pause pause, std::function<void()> tick);
    platform::TimerId after(int millis, std::function<void()> action);
    void cancel(platform::TimerId timer);

    // --- The launcher; these do nothing before the play screen has been shown

    void rFun() const;
    void checkRFun() const;
    void shared_object() const;

private:
    void clean();
    void showScreen(std::string_view file, std::string_view id);

    void titleScreen();
    void playfn();
    void continuefun();
    void instructionsScreen();
    void backfn();
    void changeToPlayScreen();
    void playScreen();
    void placeOverlay();
    void startgame();
    void endScreen();
    void playagnfn();
    void ff() const;

    ModuleRoot& root_;
    platform::Clip& clip_;
    Data data_;
    Bar bar_{*this};
    ItemUse itemUse_{*this};
    Scenes scenes_{*this};
    GameClock clock_{*this};
    soundMc soundmc_{*this};

    std::set<platform::TimerId> timers_;
    std::map<std::string, Countdown> countdowns_;
    contract::HostRoot* Mc_root = nullptr;
    bool sount = false;  // play is running
    bool changingScreen_ = false;
};

}  // namespace frame
