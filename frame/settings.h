// The twenty-five settings by which one game's frame differs from another's. The defaults are the first game's.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/behaviour.h"

namespace frame {

enum class ScreenChange { SoundThenWait, SoundThenAtOnce, SilentlyAtOnce };

struct FrameNumbering {
    int play = 21;
    int end = 97;
};

// A view that records no resume scene and only sets a clue flag.
struct FlagOnlyView {
    std::string label;
    std::string flag;
    Flags onceSet{};
};

using Hook = std::function<void(GameMc&)>;

// Where a click on a hotspot of this name leads. Without a scene it leads nowhere, and sounds only if it has a sound
// of its own.
struct NavigationRow {
    std::string name;
    std::string scene{};
    std::string flag{};  // once this is set, the row leads to `sceneOnceSet` instead
    std::string sceneOnceSet{};
    bool silent = false;
    std::optional<std::string> sound{};  // in place of the table's
    Hook step{};                         // runs before the row leads on
};

// The rows between the three that every table has: "downbtn", "closeBtn" and the close-up rule.
struct NavigationTable {
    std::vector<NavigationRow> rows;
    bool clstn = true;  // "clstn" leaves an inner view without showing its item again

    static NavigationTable extended();
    // The table with this row in place of the one of the same name.
    NavigationTable with(const NavigationRow& row) const;
};

struct NavigationSound {
    std::string rows = "arrowsnd";
    std::string closeUps = "arrowsnd";
};

enum class HoverLabel {
    Text,
    ShownText,  // hidden except while the pointer is over a slot
    Picture,    // the game's `text_mc` of names.svg
};

// An item that leaves the bar once its flags are set: at the start of play, on closing its inner view, or on the
// back arrow, as it says.
struct UsedUpCheck {
    int item;
    Flags flags;
    bool onClose = true;
    bool onStart = true;
    bool onBack = false;
};

enum class BoardCompletion {
    After500ms,
    AtOnce,
    InlineAfter300ms,  // writes no solved flag, and the board stops on its start frame
};

// A looped effect that plays on some scenes while effects are on.
struct SceneLoop {
    std::string sound;
    std::vector<std::string> scenes;
    std::string stopFlag{};
    bool followsEffectsToggle = true;
    bool followsMusicToggle = false;
};

// The inner view that an item opens; with a flag, another one once that is set.
struct InnerView {
    std::string view;
    std::string flag{};
    std::string viewOnceSet{};
};

// Where a game's own steps run, beside the frame's. Each is optional.
struct Hooks {
    using ItemHook = std::function<void(GameMc&, int item)>;

    Hook playScreen{};   // the play screen is set up; play starts 5 ms later
    Hook startOfPlay{};  // the bar is rebuilt and its used-up items removed; the resume scene is not yet shown
    std::function<std::string(GameMc&)> resumeScene{};  // where play resumes, in place of the saved scene
    Hook sceneExit{};                                   // the scene or view that is shown is about to be left
    // A press on the slot of an item that is neither a click item nor opens a view; true: the game has handled it.
    std::function<bool(GameMc&, int item)> slotPress{};
    ItemHook itemLanded{};  // the item sits in its slot, and its taken flag is set
    ItemHook popEnded{};    // and its pop is over, and with it the flight's hold on the mouse
    Hook backArrow{};       // before the back arrow leads back
    Hook closeUp{};         // before a close-up hotspot leads on
    Hook pause{};           // the game's own pause panel has opened
    Hook resume{};          // play resumes, from the pause panel or the launcher's popup
    Hook musicToggled{};    // the music switch was pressed; runs before the music starts or stops
    Hook effectsToggled{};  // the effects switch was pressed
    Hook removel{};         // play's listeners, the clock and the game's own time are released
};

// A timed stage's countdown: every period its tick changes and saves its counters, and may end the stage; `face` is
// the text that they make, in a text field of the game's overlay.
struct CountdownForm {
    std::string text;
    int period;
    Hook tick;
    std::function<std::string(GameMc&)> face;
};

// The quit-to-menu button's class in the frame's drawings.
inline constexpr std::string_view framesQuitButton = "Symbol7copy2_240";

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a game has one, and the order is for its reader.
struct Settings {
    // Title and instructions screens
    ScreenChange screenChange = ScreenChange::SoundThenWait;
    bool continueListenerDropped = true;
    std::string buttonSound = "arrowsnd";
    bool instructionsByLanguage = false;
    bool quitConfirmation = false;
    // The quit-to-menu button's clip class in the game's library, where the frame's drawings name it as the frame does.
    std::string quitButton{framesQuitButton};

    // Frames and scenes
    FrameNumbering frames{};
    std::string firstScene = "main1";
    bool markedRoomFrames = false;  // a scene without a back target writes the save mark too
    std::vector<FlagOnlyView> flagOnlyViews{};
    NavigationTable navigation = NavigationTable::extended();
    NavigationSound navigationSound{};

    // Inventory and item use
    HoverLabel hoverLabel = HoverLabel::Text;
    bool hoverListenersKept = false;
    std::map<int, InnerView> innerViewItems{};
    // Items that are tapped in the bar, never dragged; the press arms the tap, whose steps then run.
    std::map<int, Hook> clickItems{};
    std::vector<UsedUpCheck> usedUpChecks{};
    std::string hitChild = "f";  // the drop test form; empty: the whole drop target
    BoardCompletion boardCompletion = BoardCompletion::After500ms;
    std::map<int, Flags> reusableItems{};  // with their use flags
    bool useBlocksMouse = false;
    int hintBoxTime = 0;  // in milliseconds

    // Clock, sound and pause
    bool saveMarkedEveryTick = false;
    bool effectsAtSliderVolume = false;
    std::vector<SceneLoop> sceneLoops{};
    Hook restartCountdownStage{};  // when the clock starts
    std::string countdownFreezeFlag{};
    std::map<std::string, CountdownForm> countdowns{};  // by name

    Hooks hooks{};
};

}  // namespace frame
