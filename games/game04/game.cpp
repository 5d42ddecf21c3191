// Emberhold: free a boy held in a stronghold of fire and water. Its settings, items, flags and rules.
#include "games/game04/tables.h"

namespace game04 {
namespace {

using namespace frame;

// The names here must match the other tables letter for letter: iner1 to iner3 get their numbers
// in game()'s otherLabels, and vewheel_taken1 is the flag of item 25 in items(). Item 1 serves two
// rules, in zoom4 and zoom16, so both of its flags stand in usedUpChecks and in reusableItems; a
// third use would need its flag in both rows.
Settings settings() {
    return {
        .continueListenerDropped = false,
        .frames = {.play = 21, .end = 81},
        .flagOnlyViews = {{"iner1", "count_clue2"}},
        // There is no scene "main" here, so that row leads nowhere.
        .navigation = NavigationTable::extended().with({"main"}),
        .innerViewItems = {{4, {"iner1"}}, {9, {"iner2"}}, {14, {"iner3"}}},
        .usedUpChecks = {{14, {"vewheel_taken1"}}, {.item = 1, .flags = {"i1_Hit1", "i1_Hit2"}, .onClose = false}},
        .reusableItems = {{1, {"i1_Hit1", "i1_Hit2"}}},
        .hintBoxTime = 1000,
        // The fire of the fire hall, heard there and through its broken door until the second figure falls on it.
        .sceneLoops = {{.sound = "firehit",
                        .scenes = {"zoom31", "zoom30", "main4"},
                        .stopFlag = "puz_solved20",
                        .followsEffectsToggle = true,
                        .followsMusicToggle = true}},
    };
}

// Rules and settings refer to an item by its number, since names repeat: Handle stands for 8, 13,
// 16 and 25, each with its own flag. The numbers skipped in the literal, 10 to 12, 17, 18 and 20
// to 23, are filled by the series below it.
std::map<int, Item> items() {
    std::map<int, Item> all{
        {1, {"Hammer", "Axe_taken1"}},
        {2, {"Cutter", "cutter_taken1"}},
        {3, {"Key", "key_taken1"}},
        {4, {"Clue Paper", "cluepaper_taken1"}},
        {5, {"Symbol", "wheel_taken1"}},
        {6, {"Symbol", "trian_taken1"}},
        {7, {"Magnet", "hole_taken1"}},
        {8, {"Handle", "spanner_taken1"}},
        {9, {"Clue Paper", "cluepaper_taken2"}},
        {13, {"Handle", "handle_taken1"}},
        {14, {"Box", "petti_taken1"}},
        {15, {"Diamond", "redstone_taken1"}},
        {16, {"Handle", "pahandle_taken1"}},
        {19, {"Fire Stick", "fire_taken1"}},
        {24, {"Ninja blade", "cutwheel_taken1"}},
        {25, {"Handle", "vewheel_taken1"}},
    };
    // A map's merge leaves a key that is already present as it was, so a series that overlapped a
    // number above would lose that entry without an error.
    all.merge(itemSeries(10, 12, "Statue Piece", "statuepiece_taken"));
    all.merge(itemSeries(17, 18, "Stone", "blackstone_taken"));
    // These four numbers are the pieces that the zoom38 board in rules() takes.
    all.merge(itemSeries(20, 23, "Symbol", "buttonsymbol_taken"));
    return all;
}

// The flags that items carry are named in items() and not repeated here. The numbered families
// must keep step with the boards in rules(): four dinkhit flags for items 20 to 23, three sinkhit
// flags for items 10 to 12.
Flags flags() {
    return joined<std::string>({
        {"i1_Hit1", "i1_Hit2", "i2_Hit", "i3_Hit", "i5_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i13_Hit", "i25_Hit",
         "i15_Hit", "i17_Hit", "i18_Hit", "i19_Hit", "i16_Hit", "i24_Hit"},
        {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num5_Corrected", "num6_Corrected",
         "num7_Corrected", "puz_solved1", "puz_solved2", "puz_solved3", "puz_solved4", "puz_solved5", "puz_solved6",
         "puz_solved20", "countpuz_solved1", "countpuz_solved2"},
        {"Clue_saw1", "Clue_saw2", "Clue_saw3", "Clue_saw4", "Clue_saw5", "Clue_saw6", "Clue_saw7", "count_clue1",
         "count_clue2"},
        numbered("dinkhit", 1, 4),
        {"dinksolved1"},
        numbered("sinkhit", 1, 3),
        {"sinksolved1"},
        {"stone_open", "ball_hit", "door_broken", "water_came", "water_came2", "water_came4", "boys_feldown",
         "boys_feldown4", "finaldoor_open"},
    });
}

// Each item has a rule here except 4, 9 and 14, which settings() gives inner views instead. Gates
// chain the rules: the fire stick in zoom29 waits for i18_Hit, the flag of the second stone rule
// in zoom27.
std::vector<Rule> rules() {
    // Both zoom27 rules accept either stone, so i17_Hit and i18_Hit tell which place is filled,
    // not which stone fills it: stone 18 can answer for i17_Hit.
    const std::vector<int> stones{17, 18};
    return {
        {"zoom4", {1}, "i1_Hit1", {"HAnim"}},
        {"zoom7", {2}, "i2_Hit", {"CAnim"}},
        {"zoom8", {3}, "i3_Hit", {"KAnim.KA"}, playFrom(2), {{"KAnim", 1}}},
        {"zoom10", {5}, "i5_Hit", {"WAnim"}},
        {"zoom12", {6}, "i6_Hit", {"SAnim"}},
        {"zoom14", {7}, "i7_Hit", {"MAnim"}},
        {"zoom16", {8}, "i8_Hit", {"WAnim"}},
        {"zoom16", {1}, "i1_Hit2", {"WAnim", "a"}, playFrom("a1")},
        {"zoom20", {13}, "i13_Hit", {"HAnim"}},
        {"zoom23", {25}, "i25_Hit", {"HAnim"}},
        {"zoom24", {15}, "i15_Hit", {"DAnim"}},
        {"zoom27", stones, "i17_Hit", {"SAnim"}},
        {"zoom27", stones, "i18_Hit", {"SAnim", "a"}, playFrom("a1")},
        {.scene = "zoom29", .items = {19}, .flag = "i19_Hit", .target = {"FAnim"}, .gates = {"i18_Hit"}},
        {"zoom32", {16}, "i16_Hit", {"HAnim"}},
        {.scene = "zoom42",
         .items = {24},
         .flag = "i24_Hit",
         .target = {"CAnim"},
         .gates = {"water_came2"},
         .hint = "textbox1"},
        boardRule("zoom38", {"pinkAnim"},
                  {.family = "dinkhit", .solved = "dinksolved1", .fitting = eachItsOwn(numbers(20, 23))}),
        // The statue stands up piece by piece: its base, its body, then its head.
        boardRule("zoom19", {"pinkAnim"},
                  {.family = "sinkhit",
                   .solved = "sinksolved1",
                   .fitting = eachItsOwn(numbers(10, 12)),
                   .piecesPlay = false,
                   .inOrder = true}),
    };
}

}  // namespace

// The labels 75 to 77 lie beyond the numbers in scenes(), which run from 22 to 68, so none
// collides with a scene.
Game game() {
    return {
        .settings = settings(),
        .items = items(),
        .flags = flags(),
        .scenes = scenes(),
        .otherLabels = {{"iner1", 75}, {"iner2", 76}, {"iner3", 77}},
        .answers = answers(),
        .rules = rules(),
        .clips = clips(),
    };
}

}  // namespace game04
