// Kestrel Ridge: bring an abandoned relay station back to life and call for a rescue. Its items, flags and rules.
#include "games/game01/tables.h"

namespace game01 {
namespace {

using namespace frame;

// Ids run from 1 to 40 without a gap: single items stand in the literal, and the series fill 4 to
// 11, 13 to 14, 17 to 28 and 30 to 35. std::map::merge leaves out a key that is already present,
// so an id given twice would silently keep its first entry.
std::map<int, Item> items() {
    std::map<int, Item> all{
        {1, {"Hammer Head", "hammerpiece_taken1"}},
        {2, {"Hammer Stick", "hammerpiece_taken2"}},
        {3, {"Key", "key_taken1"}},
        {12, {"Empty Bowl", "bowl_taken1"}},
        {15, {"Bowl", "bowlthen_taken1"}},
        {16, {"Broom", "broom_taken1"}},
        {29, {"Screwdriver", "chiesel_taken1"}},
        {36, {"Magnet", "magnet_taken1"}},
        {37, {"Key", "magnetkey_taken1"}},
        {38, {"Clue Paper", "scroll_taken1"}},
        {39, {"Hammer", "hammer_taken1"}},
        {40, {"Ladder", "ladder_taken1"}},
    };
    // The dynamo's rule splits this range: four sockets take wheels 4 to 7, the other four take 8
    // to 11.
    all.merge(itemSeries(4, 11, "Wheel", "circle_taken"));
    all.merge(itemSeries(13, 14, "Stone", "stone_taken"));
    // The ropes are not interchangeable: 17 opens the inner view iner2, and 18 is used inside it.
    all.merge(itemSeries(17, 18, "Rope", "rope_taken"));
    all.merge(itemSeries(19, 28, "Stick", "katai_taken"));
    all.merge(itemSeries(30, 35, "Ivory", "kombu_taken"));
    return all;
}

// The items' taken flags are not repeated here; they stand in items(). Rules and clips refer to
// these flags by the same spelling, so a rename has to reach all three places.
Flags flags() {
    return joined<std::string>({
        {"i2_Hit", "i3_Hit", "i12_Hit", "i13_Hit", "i14_Hit", "i15_Hit", "i16_Hit", "i18_Hit", "i29_Hit", "i36_Hit",
         "i37_Hit", "i40_Hit", "i39_Hit1", "i39_Hit2"},
        numbered("dinkhit", 1, 6),
        numbered("sinkhit", 1, 8),
        numbered("winkhit", 1, 10),
        {"dinksolved1", "sinksolved1", "winksolved1", "num1_Corrected", "num5_Corrected", "num6_Corrected"},
        numbered("Clue_saw", 1, 6),
        {"aLLClue_saw1", "power_came1", "circle_rotate", "tuneboard_open", "dish_click", "dish_turned",
         "bad_signalcame1", "good_signalcame1", "btn_on", "enter_pswd", "pswrd_given", "mail_opend", "All_done",
         "rope_came"},
    });
}

// A clip with several stages has a rule for each. At the honeycomb, stone 13 or 14 starts SAnim, a
// stone at "a" plays on from "a1", and the empty bowl at "b" from "b1". Both stone rules list both
// stones, so it does not matter which is used first.
std::vector<Rule> rules() {
    return {
        {"zoom6", {39}, "i39_Hit1", {"HAnim"}},
        {"zoom7", {39}, "i39_Hit2", {"HAnim"}},
        {"zoom8", {3}, "i3_Hit", {"KAnim"}},
        {"zoom14", {13, 14}, "i13_Hit", {"SAnim"}},
        {"zoom14", {13, 14}, "i14_Hit", {"SAnim", "a"}, playFrom("a1")},
        {"zoom14", {12}, "i12_Hit", {"SAnim", "b"}, playFrom("b1")},
        {"zoom15", {15}, "i15_Hit", {"BAnim"}},
        {"zoom29", {40}, "i40_Hit", {"LAnim"}},
        {"zoom40", {29}, "i29_Hit", {"SAnim"}},
        {"zoom49", {36}, "i36_Hit", {"MAnim"}},
        {"zoom50", {37}, "i37_Hit", {"KAnim"}},
        {"iner1", {2}, "i2_Hit", {"HAnim"}},
        {"zoom30", {16}, "i16_Hit", {"BAnim"}},
        boardRule("zoom47", {"pinkAnim"},
                  {.family = "dinkhit", .solved = "dinksolved1", .fitting = anyOf(numbers(30, 35), 6)}),
        boardRule("zoom40", {"SAnim", "a"},
                  {.family = "sinkhit",
                   .solved = "sinksolved1",
                   .fitting = joined({anyOf(numbers(4, 7), 4), anyOf(numbers(8, 11), 4)}),
                   .completion = "a1"}),
        {"iner2", {18}, "i18_Hit", {"RAnim", "a"}, playFrom("a1")},
        boardRule("iner2", {"RAnim", "b"},
                  {.family = "winkhit",
                   .solved = "winksolved1",
                   .fitting = eachItsOwn(numbers(19, 28)),
                   .aim = Sockets::Aim::HitChild,
                   .piecesPlay = false,
                   .completion = "b1"}),
    };
}

}  // namespace

// Items 1 and 17 count as used up through the flag of what is built from them: hammer_taken1
// belongs to item 39, ladder_taken1 to item 40. The hammer itself has two uses, so its check names
// both i39_Hit1 and i39_Hit2, the flags of its two rules.
Game game() {
    return {
        .settings = {.innerViewItems = {{1, {"iner1"}}, {17, {"iner2"}}, {38, {"iner3"}}},
                     .usedUpChecks = {{1, {"hammer_taken1"}},
                                      {17, {"ladder_taken1"}},
                                      {.item = 39, .flags = {"i39_Hit1", "i39_Hit2"}, .onClose = false}},
                     .reusableItems = {{39, {"i39_Hit1", "i39_Hit2"}}}},
        .items = items(),
        .flags = flags(),
        .scenes = scenes(),
        .otherLabels = {{"main", 22}, {"iner1", 81}, {"iner2", 82}, {"iner3", 83}},
        .answers = answers(),
        .rules = rules(),
        .clips = clips(),
    };
}

}  // namespace game01
