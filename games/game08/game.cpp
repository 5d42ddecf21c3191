// The Twelfth Floor: find the bomb hidden in an office at night and cut it loose before its three clocks run out.
// Its settings, items and flags.
#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game08/tables.h"

namespace game08 {
namespace {

using namespace frame;

// The three rooms and the close-up hotspots; no "clstn" closer. Nothing on the floor leads to the lift lobby.
NavigationTable navigation() {
    return {{{"main1", "main1"}, {"main2", "main2"}, {"main3", "main3"}}, false};
}

// Clears the stage clocks' freeze.
void thaw(GameMc& game) {
    game.write("trainVar", false);
}

// A cup put on the tray stands there; with both on it, the tray is ready to pour.
Step cupOnTray(const std::string& cup, const std::string& otherCupsFlag) {
    return {[=](const Thing& thing) {
                thing.clip[cup].setVisible(true);
                if (thing.game.data().flag(otherCupsFlag)) thing.clip.gotoAndStop("a2");
            },
            {{Need::Kind::Child, cup}, {Need::Kind::Flag, otherCupsFlag}}};
}

std::vector<Rule> rules() {
    const Flags stageOne{"puzzlesolved21"};
    return {
        {.scene = "main1",
         .items = {3},
         .flag = "detect_hit1",
         .target = {"zoom4"},
         .effect = gameJump("zoom4"),
         .hitChild = ""},
        {"zoom6", {5}, "cloth_hit1", {"dor1"}},
        {"zoom8", {6}, "spray_hit1", {"dor2"}},
        {"zoom10", {7}, "knife_hit1", {"dor3"}},
        {"zoom15", {13}, "hammer_hit1", {"dor4"}, playFrom(2), {}, stageOne},
        {"zoom17", {14}, "red_hit1", {"dor5"}, playFrom(2), {}, stageOne},
        {"zoom19", {10}, "icon1_hit1", {"dor6"}, playChild("s1"), {}, stageOne},
        {"zoom19", {11}, "icon2_hit1", {"dor6"}, playChild("s2"), {}, stageOne},
        {"zoom19", {15}, "icon3_hit1", {"dor6"}, playChild("s3"), {}, stageOne},
        {"iner9", {7}, "knife_hit2", {"dor7", "a2"}, playFrom("a3"), {}, {"puzzlesolved22"}},
        {"zoom23", {19}, "blue_hit1", {"dor8"}, playChild("s1")},
        {.scene = "zoom26",
         .items = {20},
         .flag = "cup1_hit1",
         .target = {"dor9"},
         .effect = cupOnTray("m1", "cup2_hit1"),
         .leavesMouse = true},
        {.scene = "zoom26",
         .items = {21},
         .flag = "cup2_hit1",
         .target = {"dor9"},
         .effect = cupOnTray("m2", "cup1_hit1"),
         .leavesMouse = true},
        {"zoom28", {22}, "key1_hit1", {"dor10"}},
        {"iner8", {25}, "cutter_hit1", {"bdor"}},
    };
}

Settings settings() {
    return {
        .screenChange = ScreenChange::SoundThenAtOnce,
        .continueListenerDropped = false,
        .buttonSound = "arrowsnd",
        .instructionsByLanguage = true,
        .quitConfirmation = true,
        .quitButton = "Symbol7copy2_198",  // the quit-to-menu button, with its yes/no question
        .frames = {.play = 21, .end = 73},
        .markedRoomFrames = true,
        // The laptop's screen, the first two clue papers (only while the first stage runs) and the third.
        .flagOnlyViews = {{"iner1", "Clue1_saw"},
                          {"iner5", "Clue2_saw", {"puzzlesolved21"}},
                          {"iner6", "Clue4_saw", {"puzzlesolved21"}},
                          {"iner12", "Clue3_saw"}},
        .navigation = navigation(),
        .navigationSound = {.rows = "arrowsnd", .closeUps = "butsnd"},
        .hoverLabel = HoverLabel::ShownText,
        .hoverListenersKept = false,
        // The bomb opens on its lever panel until the cutter is found, then on the wire that it cuts.
        .innerViewItems = {{1, {"iner1"}},
                           {2, {"iner2"}},
                           {8, {"iner3"}},
                           {4, {"iner4", "cutter_taken1", "iner8"}},
                           {9, {"iner5"}},
                           {12, {"iner6"}},
                           {16, {"iner7"}},
                           {17, {"iner9"}},
                           {23, {"iner12"}},
                           {24, {"iner13"}},
                           {18, {"iner10"}}},
        .usedUpChecks = {{24, {"cutter_taken1"}}, {4, {"cutter_hit1"}}},
        .hitChild = "ss",
        .reusableItems = {{7, {"knife_hit1", "knife_hit2"}}},
        .useBlocksMouse = true,
        .effectsAtSliderVolume = true,
        .restartCountdownStage = Trainfun3,
        .countdownFreezeFlag = "trainVar",
        .countdowns = stageClocks(),
        // The stage clocks stand still from the pause button until play goes on.
        .hooks = {.startOfPlay = thaw, .resume = thaw},
    };
}

std::map<int, Item> items() {
    return {
        {1, {"Laptop", "laptop_taken1"}},      {2, {"Mobile", "mobile1_taken1"}},
        {3, {"Detector", "detect_taken1"}},    {4, {"Bomb", "bomb1_taken1"}},
        {5, {"Cloth", "cloth_taken1"}},        {6, {"Spray", "spray_taken1"}},
        {7, {"Knife", "knife_taken1"}},        {8, {"Mobile", "mobile2_taken1"}},
        {9, {"Clue Paper", "paper1_taken1"}},  {10, {"Icon", "icon1_taken1"}},
        {11, {"Icon", "icon2_taken1"}},        {12, {"Clue Paper", "paper2_taken1"}},
        {13, {"Lever", "hammer1_taken1"}},     {14, {"Icon", "red1_taken1"}},
        {15, {"Icon", "icon3_taken1"}},        {16, {"Mobile", "mobile3_taken1"}},
        {17, {"Tshirt", "tshirt_taken1"}},     {18, {"Mobile", "mobile4_taken1"}},
        {19, {"Button", "blue_taken1"}},       {20, {"Teacup", "teacup_taken1"}},
        {21, {"Teacup", "teacup_taken2"}},     {22, {"Key", "key1_taken2"}},
        {23, {"Clue Paper", "paper3_taken1"}}, {24, {"Box", "box_taken1"}},
        {25, {"Cutter", "cutter_taken1"}},
    };
}

Flags flags() {
    return joined<std::string>({
        {"detect_hit1", "cloth_hit1", "spray_hit1", "knife_hit1", "knife_hit2", "hammer_hit1", "red_hit1", "icon1_hit1",
         "icon2_hit1", "icon3_hit1", "tshirt_hit1", "blue_hit1", "cup1_hit1", "cup2_hit1", "key1_hit1", "cutter_hit1"},
        // Locks, boards and the story: 21 to 23 are the three clocks running, 25 and 26 the later levers pulled.
        numbered("puzzlesolved", 1, 26),
        numbered("open", 1, 6),
        {"Clue1_saw", "Clue2_saw", "Clue3_saw", "Clue4_saw"},
        {"trainVar"},  // the clocks stand still while the pause panel shows
    });
}

}  // namespace

Game game() {
    return {
        .settings = settings(),
        .items = items(),
        .flags = flags(),
        // The bomb's clocks: seconds, the minutes of the second and third, the hours of the third.
        .counters = {{"trainCount", 47}, {"trainCount2", 3000}, {"trainCount3", 14400}},
        .countersWhenAbsent = {{"trainCount", 0}, {"trainCount2", 0}, {"trainCount3", 0}},
        .scenes = scenes(),
        .otherLabels = {{"iner2", 56},
                        {"iner3", 57},
                        {"iner1", 58},
                        {"iner4", 59},
                        {"iner7", 61},
                        {"iner5", 62},
                        {"iner6", 63},
                        {"iner8", 64},
                        {"iner9", 65},
                        {"iner10", 66},
                        {"iner13", 67},
                        {"iner12", 69}},
        .answers = answers(),
        .rules = rules(),
        .clips = clips(),
    };
}

}  // namespace game08
