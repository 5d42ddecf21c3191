// Hollowmere House: a haunted house at night, two of whose rooms only a torch can light. Its settings, items, flags
// and rules.
#include "frame/game_mc.h"
#include "games/game05/tables.h"

namespace game05 {
namespace {

using namespace frame;

// Starts from the extended table, drops two rows, then hands its own bzoom19 and bzoom1 rows to
// the table. The bzoom19 row relies on i14_Hit, the flag that the zoom18 rule names and that
// darkRoomClips() uses to show the same hotspot, so a renamed flag must change in all three.
NavigationTable navigation() {
    NavigationTable table = NavigationTable::extended();
    // The house has no scene "main" to lead to.
    std::erase_if(table.rows, [](const NavigationRow& row) { return row.name == "bzoom3" || row.name == "main"; });
    // The fallen sack can be looked at only once the rope has been cut.
    return table.with({.name = "bzoom19", .flag = "i14_Hit", .sceneOnceSet = "zoom19"})
        .with({.name = "bzoom1", .scene = "zoom1", .silent = true});
}

// The torch in the bar shows its lens lit once it is on, also when the bar is rebuilt or closes a gap.
void showTheTorch(GameMc& game) {
    // Item 12 is the torch of items(). With no slot for it, or before torch_solvd1 is set, nothing
    // happens, so the hooks may call this at any time.
    containermc* slot = game.bar().slotOf(12);
    if (!slot || !game.data().flag("torch_solvd1")) return;
    slot->clip.gotoAndStop(12);
    // The child is looked up after the slot's jump to frame 12, and may be absent.
    if (platform::Clip* lit = slot->clip.find("tr")) lit->gotoAndStop(12);
}

// The torch is switched on by a tap in the bar, once; in a dark room that uncovers the room at once.
void switchOnTheTorch(GameMc& game) {
    if (game.data().flag("torch_solvd1")) return;
    // The flag must be written before the bar is updated, because showTheTorch returns early while
    // it is unset.
    game.write("torch_solvd1");
    showTheTorch(game);
    // The label is checked first, so that a background is only asked for while its own room is the
    // current one.
    if (game.data().currentlabel == "main3") game.scenes().placed("bg3").gotoAndStop(2);
    if (game.data().currentlabel == "main4") game.scenes().placed("bg4").gotoAndStop(2);
}

// The loop names must match those that places.cpp passes to checkLoop. That check also hangs on
// neighbouring scenes, main2 for the clock and zoom1 for the laughter, though neither is among the
// loop's own scenes.
Settings settings() {
    return {
        .screenChange = ScreenChange::SilentlyAtOnce,
        .continueListenerDropped = false,
        .buttonSound = "",
        .frames = {.play = 21, .end = 69},
        .firstScene = "main2",
        .flagOnlyViews = {{"iner1", "Clue_saw1"}, {"iner3", "Clue_saw3"}},
        .navigation = navigation(),
        .innerViewItems = {{1, {"iner1"}}, {2, {"iner2"}}, {7, {"iner3"}}},
        .clickItems = {{12, switchOnTheTorch}},
        .usedUpChecks = {{2, {"paintbrush_taken1"}}},
        .sceneLoops =
            {{.sound = "clock", .scenes = {"zoom11"}, .stopFlag = "dinksolved1", .followsEffectsToggle = false},
             {.sound = "ghostlaugh", .scenes = {"zoom27"}, .stopFlag = "ghost_gone", .followsEffectsToggle = false}},
        .hooks = {.startOfPlay = showTheTorch, .sceneExit = showTheTorch},
    };
}

// The number identifies an item everywhere else, since names repeat: 4, 11 and 23 are all "Key",
// yet each fits a different rule. The taken flags stand here and are not repeated in flags().
std::map<int, Item> items() {
    return {
        {1, {"News Paper", "newspaper_taken1"}},
        {2, {"Paint", "paint_taken1"}},
        {3, {"Brush", "brush_taken1"}},
        {4, {"Key", "key_taken1"}},
        {5, {"Handle", "rod_taken1"}},
        {6, {"Axe", "axe_taken1"}},
        {7, {"Axe", "axe_taken2"}},
        {8, {"Eye", "eye_taken1"}},
        {9, {"Eye", "eye_taken2"}},
        {10, {"Box", "box_taken1"}},
        {11, {"Key", "key_taken2"}},
        {12, {"Torch", "torch_taken1"}},
        {13, {"wire", "cable_taken1"}},
        {14, {"Cutting machine", "cutter_taken1"}},
        {15, {"Symbol", "hexogan_taken1"}},
        {16, {"Symbol", "hexogan_taken2"}},
        {17, {"Symbol", "hexogan_taken3"}},
        {18, {"Symbol", "hexogan_taken4"}},
        {19, {"Flower vase", "flowervase_taken1"}},
        {20, {"Liquid Bottle", "liquid_taken1"}},
        {21, {"Table Mat", "mate_taken1"}},
        {22, {"Brush", "paintbrush_taken1"}},
        {23, {"Key", "fdkey_taken1"}},
        {24, {"Magic Stick", "magicalstick_taken1"}},
    };
}

// Holds the hit flag of every item rule and the sockets of both boards: two dinkhit flags for
// items 8 and 9, four sinkhit flags for 15 to 18. The dark rooms write thrdbg_came and frthbg_came
// on their first showing.
Flags flags() {
    return joined<std::string>({
        {"i3_Hit", "i4_Hit", "i5_Hit", "i6_Hit", "i10_Hit", "i11_Hit", "i13_Hit", "i14_Hit", "i19_Hit", "i20_Hit",
         "i21_Hit", "i22_Hit", "i23_Hit", "i24_Hit"},
        {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num5_Corrected", "num6_Corrected"},
        numbered("Clue_saw", 1, 6),
        numbered("puzzle_solvd", 1, 8),
        {"dinkhit1", "dinkhit2", "dinksolved1"},
        numbered("sinkhit", 1, 4),
        {"sinksolved1", "torch_solvd1", "thrdbg_came", "frthbg_came", "ghost_gone", "cap_open"},
    });
}

// A row ties a scene and its item to the flag that records the use. Using item 14 in zoom18, for
// example, sets i14_Hit, which also ends the sigh there and uncovers the sack's hotspot when main4
// is next entered.
std::vector<Rule> rules() {
    return {
        {"zoom5", {22}, "i22_Hit", {"BAnim"}},
        {"zoom7", {4}, "i4_Hit", {"KAnim"}},
        {"zoom8", {5}, "i5_Hit", {"HAnim"}},
        {"zoom9", {6}, "i6_Hit", {"AAnim"}},
        {"zoom13", {10}, "i10_Hit", {"BAnim"}},
        {"zoom14", {11}, "i11_Hit", {"KAnim"}},
        {"zoom16", {13}, "i13_Hit", {"WAnim"}},
        {"zoom18", {14}, "i14_Hit", {"RAnim"}},
        {"zoom21", {19}, "i19_Hit", {"FAnim"}},
        {"zoom28", {23}, "i23_Hit", {"KAnim"}},
        boardRule("zoom11", {"pinkAnim"}, {.family = "dinkhit", .solved = "dinksolved1", .fitting = anyOf({8, 9}, 2)}),
        boardRule("zoom24", {"pinkAnim"},
                  {.family = "sinkhit", .solved = "sinksolved1", .fitting = anyOf(numbers(15, 18), 4)}),
        {"zoom27", {21}, "i21_Hit", {"PAnim"}},
        {"zoom27", {20}, "i20_Hit", {"PAnim", "a"}, playFrom("b")},
        {"zoom27", {24}, "i24_Hit", {"PAnim", "c"}, playFrom("d")},
        {"iner2", {3}, "i3_Hit", {"PAnim"}},
    };
}

}  // namespace

// The inner views have no row in scenes(), so they get their numbers here: 62 to 64, clear of the
// 22 to 57 taken there and below the end frame 69. The clip libraries are passed as functions, not
// as results.
Game game() {
    return {
        .settings = settings(),
        .items = items(),
        .flags = flags(),
        .scenes = scenes(),
        .otherLabels = {{"iner1", 62}, {"iner2", 63}, {"iner3", 64}},
        .answers = answers(),
        .rules = rules(),
        .clips = merged({clips, darkRoomClips}),
    };
}

}  // namespace game05
