// The Tide Office: find the way out of a harbour office. Its settings, items, flags and rules.
#include "games/game02/tables.h"

namespace game02 {
namespace {

using namespace frame;

// Items, inner views and locks are chained by name here. Item 7 opens iner4, whose flag
// swapclue_saw gates the flag rack; item 9 opens iner5, whose flag Clue_saw5 gates lock 5. Those
// two locks also name items 7 and 9 in their `removes`. The box, item 5, is checked against
// compose_taken1, the flag of the divider found in it.
Settings settings() {
    return {
        .continueListenerDropped = false,
        .frames = {.end = 80},
        .flagOnlyViews = {{"iner4", "swapclue_saw"}, {"iner5", "Clue_saw5"}},
        .navigation = NavigationTable::extended().with({"bzoom3"}),
        .innerViewItems = {{2, {"iner1"}},
                           {5, {"iner2"}},
                           {4, {"iner3"}},
                           {7, {"iner4"}},
                           {9, {"iner5"}},
                           {11, {"iner6"}},
                           {15, {"iner7"}}},
        .usedUpChecks = {{5, {"compose_taken1"}}, {.item = 3, .flags = {"i3_Hit1", "i3_Hit2"}, .onClose = false}},
        .reusableItems = {{3, {"i3_Hit1", "i3_Hit2"}}},
    };
}

// Several items share a display name, such as the keys 1, 8, 10 and 16, so only the id and the
// taken flag tell them apart.
std::map<int, Item> items() {
    std::map<int, Item> all{
        {1, {"Key", "key_taken1"}},
        {2, {"Note Book", "notepad_taken1"}},
        {3, {"Screwdriver", "screwdriver_taken1"}},
        {4, {"Tin", "tin_taken1"}},
        {5, {"Box", "jeyom_taken1"}},
        {6, {"Magnifier", "magnifier_taken1"}},
        {7, {"Clue Paper", "clue_taken1"}},
        {8, {"Key", "key_taken2"}},
        {9, {"Credit card", "card_taken1"}},
        {10, {"Key", "key_taken3"}},
        {11, {"Clue Paper", "scroll_taken1"}},
        {15, {"Clue Paper", "sheet_taken1"}},
        {16, {"Key", "cupkey_taken1"}},
        {17, {"Access Card", "gatecard_taken1"}},
        {18, {"Divider", "compose_taken1"}},
    };
    // Merging adds only ids that are not in the map yet, so the series must stay clear of the
    // literal's 1 to 11 and 15 to 18.
    all.merge(itemSeries(12, 14, "Symbol", "triangle_taken"));
    all.merge(itemSeries(19, 23, "RAM", "chip_taken"));
    return all;
}

// The numbering has gaps that follow the locks: 7 and 16 are ungated and have no Clue_saw flag,
// and no lock is numbered 11 to 14.
Flags flags() {
    return joined<std::string>({
        {"i1_Hit", "i18_Hit", "i3_Hit1", "i3_Hit2", "i19_Hit", "i8_Hit", "i10_Hit", "i16_Hit", "i20_Hit", "i21_Hit",
         "i22_Hit", "i23_Hit", "i17_Hit", "i6_Hit"},
        {"dinkhit1", "dinkhit2", "dinkhit3", "dinksolved1"},
        {"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num5_Corrected", "num6_Corrected",
         "num7_Corrected", "num8_Corrected", "num9_Corrected", "num10_Corrected", "num15_Corrected", "num16_Corrected"},
        numbered("puzzle_solvd", 1, 14),
        numbered("Clue_saw", 1, 6),
        {"Clue_saw8", "Clue_saw9", "Clue_saw10", "Clue_saw15", "swapclue_saw", "Allclue_saw"},
        {"swap_done", "Dropned_done", "monitor_on1", "monitor_on2", "All_done"},
    });
}

std::vector<Rule> rules() {
    // Five chips for five slots, one in the echo sounder and four in the tide computer. Each
    // slot's rule accepts the whole list, so no chip can be spent in the wrong place.
    const std::vector<int> ram = numbers(19, 23);
    // The last field names the state that the surrounding case must be in, which puts the zoom31
    // slots in order. The screwdriver works at "a", and its clip then sends the case to frame 3,
    // labelled "b"; there C2 takes a chip and sends it to "c", and so on up to C5 at "e". For
    // zoom15 the state is echoSounderOpen, the same constant that ends the case's opening
    // animation.
    return {
        {"zoom3", {1}, "i1_Hit", {"KAnim"}},
        {"zoom9", {18}, "i18_Hit", {"CAnim"}},
        {"zoom15", {3}, "i3_Hit1", {"CAnim.C1"}, playFrom(2), {{"CAnim", echoSounderOpen}}},
        {"zoom15", ram, "i19_Hit", {"CAnim.C1", "a"}, playFrom("a1"), {{"CAnim", echoSounderOpen}}},
        {"zoom18", {8}, "i8_Hit", {"KAnim"}},
        {"zoom22", {10}, "i10_Hit", {"KAnim"}},
        {"zoom30", {16}, "i16_Hit", {"KAnim"}},
        {"zoom31", {3}, "i3_Hit2", {"CAnim.C1"}, playFrom(2), {{"CAnim", "a"}}},
        {"zoom31", ram, "i20_Hit", {"CAnim.C2"}, playFrom(2), {{"CAnim", "b"}}},
        {"zoom31", ram, "i21_Hit", {"CAnim.C3"}, playFrom(2), {{"CAnim", "c"}}},
        {"zoom31", ram, "i22_Hit", {"CAnim.C4"}, playFrom(2), {{"CAnim", "d"}}},
        {"zoom31", ram, "i23_Hit", {"CAnim.C5"}, playFrom(2), {{"CAnim", "e"}}},
        {"zoom34", {17}, "i17_Hit", {"CAnim"}},
        {"iner3", {6}, "i6_Hit", {"MAnim"}},
        boardRule("zoom28", {"pinkAnim"},
                  {.family = "dinkhit", .solved = "dinksolved1", .fitting = anyOf(numbers(12, 14), 3)}),
    };
}

}  // namespace

// The visitors' book reads bookcurrentlabel with at() and std::get<std::string>, so the counter
// needs a starting value here and it must be a string.
Game game() {
    return {
        .settings = settings(),
        .items = items(),
        .flags = flags(),
        .counters = {{"bookcurrentlabel", "h"}},
        .scenes = scenes(),
        .otherLabels =
            {{"iner1", 61}, {"iner2", 62}, {"iner3", 63}, {"iner4", 71}, {"iner5", 72}, {"iner6", 73}, {"iner7", 74}},
        .answers = answers(),
        .rules = rules(),
        .clips = clips(),
    };
}

}  // namespace game02
