// Wren Street: find the key of your great-aunt's house on a snowed-in night. Its settings, items, flags and rules.
#include "games/game07/tables.h"

namespace game07 {
namespace {

using namespace frame;

// Each innerViewItems row ties an item number to the label of its own view, and game() gives that
// label its number in otherLabels, so a new row needs an entry in both. The flags in usedUpChecks
// are the taken flags of items 17 to 21, which the inner view clips hand out: item 9, for
// instance, is paired with those of items 18 and 19.
Settings settings() {
    return {
        .frames = {.end = 66},
        // The house has no scene "main" and no close-ups past "zoom21", so those rows lead nowhere.
        .navigation = NavigationTable::extended().with({"main"}).with({"bzoom32"}).with({"bzoom27"}),
        .innerViewItems = {{3, {"iner1"}},
                           {7, {"iner2"}},
                           {8, {"iner3"}},
                           {9, {"iner4"}},
                           {19, {"iner5"}},
                           {18, {"iner6"}},
                           {12, {"iner7"}},
                           {21, {"iner8"}},
                           {13, {"iner9"}},
                           {15, {"iner10"}}},
        .usedUpChecks = {{8, {"fruits_taken1"}},
                         {9, {"nail_taken1", "lipsstick_taken1"}},
                         {12, {"scroll_taken3"}},
                         {19, {"lipsstick_taken2"}}},
    };
}

// The keys are the numbers that rules and clips use to name an item. A flag's suffix need not
// follow them: item 11 has candle_taken1, while item 5 has candle_taken2.
std::map<int, Item> items() {
    std::map<int, Item> all{
        {5, {"Candle", "candle_taken2"}},       {6, {"Knife", "knife_taken1"}},
        {7, {"Scroll", "scroll_taken1"}},       {8, {"Fruit", "tree_taken1"}},
        {9, {"Shell Bag", "bag_taken1"}},       {10, {"Paper", "paper_taken1"}},
        {11, {"Candle", "candle_taken1"}},      {12, {"Pen", "pen_taken1"}},
        {13, {"Ice Cube tray", "fbox_taken1"}}, {14, {"Spanner", "spanner_taken1"}},
        {15, {"Book", "book_taken1"}},          {16, {"Key", "key_taken1"}},
        {17, {"Fruits", "fruits_taken1"}},      {18, {"Nail Shaper", "nail_taken1"}},
        {19, {"Lipstick", "lipsstick_taken1"}}, {20, {"Lipstick", "lipsstick_taken2"}},
        {21, {"Clue Paper", "scroll_taken3"}},
    };
    // Numbers 1 to 4 must stay out of the list above, because merge keeps an entry already present
    // and drops nothing into its place.
    all.merge(itemSeries(1, 4, "Spoon", "spoon_taken"));
    return all;
}

// Lock k writes "num<k>_Corrected" and waits for "Clue_saw<k>".
Flags lockFlags() {
    Flags solved;
    // The bound has to agree with the Clue_saw range in flags(), the locks in clips.cpp and the
    // answers lock1 to lock11.
    for (int lock = 1; lock <= 11; ++lock) solved.push_back("num" + std::to_string(lock) + "_Corrected");
    return solved;
}

// The first group holds the flag of each rule in rules(), and a new rule's flag belongs there too.
// The taken flags are named in items() instead.
Flags flags() {
    return joined<std::string>({
        {"i1_Hit", "i2_Hit", "i4_Hit", "i5_Hit", "i6_Hit", "i10_Hit", "i11_Hit", "i14_Hit", "i16_Hit", "i17_Hit",
         "i20_Hit"},
        lockFlags(),
        numbered("Clue_saw", 1, 11),
        numbered("puz_solved", 1, 13),
        {"bed_open"},
    });
}

std::vector<Rule> rules() {
    // Either spoon fits either of the first two stove rules, so spoon 2 used first still counts as
    // i1_Hit. The stove's clip moves from stage a to b once item 3 is taken, and from b to c once
    // item 4 is, which leaves the candle for last.
    const std::vector<int> spoons{1, 2};
    return {
        {"zoom4", {6}, "i6_Hit", {"KAnim"}},
        {"zoom2", spoons, "i1_Hit", {"LAnim.L1"}, playFrom(2), {{"LAnim", "a"}}},
        {"zoom2", spoons, "i2_Hit", {"LAnim.L2"}, playFrom(2), {{"LAnim", "b"}}},
        {"zoom2", {11}, "i11_Hit", {"LAnim.L3"}, playFrom(2), {{"LAnim", "c"}}},
        {"zoom6", {17}, "i17_Hit", {"FAnim"}},
        {"zoom13", {5}, "i5_Hit", {"CAnim", "a"}, playFrom("a1")},
        {"zoom9", {10}, "i10_Hit", {"PAnim", "a"}, playFrom("a1")},
        {"zoom18", {14}, "i14_Hit", {"SAnim"}},
        {"zoom21", {16}, "i16_Hit", {"KAnim"}},
        {"iner1", {4}, "i4_Hit", {"SAnim"}},
        {"iner6", {20}, "i20_Hit", {"LAnim"}},
    };
}

}  // namespace

// The inner views are numbered 48 to 57, clear of the scenes at 22 to 46.
Game game() {
    return {
        .settings = settings(),
        .items = items(),
        .flags = flags(),
        .scenes = scenes(),
        .otherLabels = {{"iner1", 48},
                        {"iner2", 49},
                        {"iner3", 50},
                        {"iner4", 51},
                        {"iner5", 52},
                        {"iner6", 53},
                        {"iner7", 54},
                        {"iner8", 55},
                        {"iner9", 56},
                        {"iner10", 57}},
        .answers = answers(),
        .rules = rules(),
        .clips = clips(),
    };
}

}  // namespace game07
