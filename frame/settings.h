// The twenty-five settings by which one game's frame differs from another's. The defaults are the first game's.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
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

// Where a click on a hotspot of this name leads. Without a scene it does nothing.
struct NavigationRow {
    std::string name;
    std::string scene{};
    std::string flag{};  // once this is set, the row leads to `sceneOnceSet` instead
    std::string sceneOnceSet{};
    bool silent = false;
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

// An item that leaves the bar once its flags are set: at the start of play, and perhaps on closing its inner view.
struct UsedUpCheck {
    int item;
    Flags flags;
    bool onClose = true;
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

using Hook = std::function<void(GameMc&)>;

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): a game has one, and the order is for its reader.
struct Settings {
    // Title and instructions screens
    ScreenChange screenChange = ScreenChange::SoundThenWait;
    bool continueListenerDropped = true;
    std::string buttonSound = "arrowsnd";
    bool instructionsByLanguage = false;
    bool quitConfirmation = false;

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
    std::map<int, std::string> innerViewItems{};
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
};

}  // namespace frame
