// The Five Rings of Mistrelwood: a journey through six fair lands to wake the moon shrine. Its settings, items, flags
// and rules.
#include "games/game03/tables.h"

namespace game03 {
namespace {

using namespace frame;

// Four plants share item 30, with one flag for each plant: i30_Hit1 to i30_Hit4. settings() and
// flags() take this list, but rules() and the plants' clips spell the names out, so a change in
// the range has to be made there too.
const Flags sprayUses = numbered("i30_Hit", 1, 4);

// A row uses one string both as its own name and as its target, so a renamed view must change here
// and where its label is set: the main rooms in scenes(), the iner views in otherLabels.
NavigationTable navigation() {
    NavigationTable table{.rows = {}, .clstn = false};
    for (const std::string& room : numbered("main", 1, 6))
        table.rows.push_back({.name = room, .scene = room, .silent = true});
    // The clue papers' views, and the closer looks at things in the close-ups, each reached by a hotspot of its name.
    for (const char* view : {"iner1", "iner2", "iner4", "iner6", "iner5", "iner7", "iner15", "iner16", "iner10",
                             "iner13", "iner11", "iner9", "iner12", "iner14", "iner17", "iner18"}) {
        table.rows.push_back({.name = view, .scene = view, .silent = true});
    }
    return table;
}

// Papers, views and flags are not numbered in step. Paper 25 goes with iner4, and iner4 with
// Clue1_Saw, which is the gate of the moon chest; solving that chest removes paper 25. Paper 24
// leads in the same way through iner3 and Clue5_Saw to the picture stone. A change to one link
// must be carried through the whole chain, or the lock waits for the wrong flag.
Settings settings() {
    return {
        .screenChange = ScreenChange::SilentlyAtOnce,
        .continueListenerDropped = false,
        .buttonSound = "",
        .frames = {.play = 21, .end = 83},
        .flagOnlyViews = {{"iner1", "Clue2_Saw"},
                          {"iner2", "Clue3_Saw"},
                          {"iner3", "Clue5_Saw"},
                          {"iner4", "Clue1_Saw"}},
        .navigation = navigation(),
        .innerViewItems = {{22, {"iner1"}}, {23, {"iner2"}}, {24, {"iner3"}}, {25, {"iner4"}}},
        .usedUpChecks = {{.item = 30, .flags = sprayUses, .onClose = false, .onStart = false, .onBack = true}},
        .hitChild = "",
        .boardCompletion = BoardCompletion::AtOnce,
        .reusableItems = {{30, sprayUses}},
        .saveMarkedEveryTick = true,
        .effectsAtSliderVolume = true,
    };
}

std::map<int, Item> items() {
    std::map<int, Item> all{
        {10, {"Candle", "candle_taken"}},
        {21, {"Magic stick", "stck_taken"}},
        {30, {"Water spray", "water_taken"}},
    };
    // merge() takes over only ids that the map lacks and passes over the others without an error.
    // The series therefore leave gaps for the single items: 6 to 9 and 11 to 15 step around the
    // candle's 10, and a series stretched over 10 would not replace it.
    all.merge(itemSeries(1, 5, "Symbol", "sym_taken"));
    all.merge(itemSeries(6, 9, "Ball", "bal_taken"));
    all.merge(itemSeries(11, 15, "Ring", "ring_taken"));
    all.merge(itemSeries(16, 20, "Key", "key_taken"));
    all.merge(itemSeries(22, 25, "Clue paper", "cl_taken"));
    all.merge(itemSeries(26, 29, "Head symbol", "head_taken"));
    return all;
}

// Clue6_Saw comes from no clue view: the lantern post writes it on its last frame, 93, and the
// clock-house wheels need it. Each board family has as many flags as its clip displays pieces,
// such as five ringhit flags for rings 11 to 15.
Flags flags() {
    return joined<std::string>({
        {"i16_Hit", "i17_Hit", "i18_Hit", "i19_Hit", "i20_Hit", "i21_Hit", "i10_Hit"},
        sprayUses,
        numbered("Puzzle", 1, 6),
        {"swappuzzlesolved1", "puzzlesolved17", "num9_Corrected", "num_corrected1", "num_corrected2", "Puzzle_true2"},
        numbered("ringhit", 1, 5),
        {"ringsolved1"},
        numbered("headhit", 1, 4),
        {"headsolved1"},
        numbered("birdhit", 1, 5),
        {"birdsolved1"},
        numbered("stonehit", 1, 4),
        {"stonesolved1"},
        {"Clue1_Saw", "Clue2_Saw", "Clue3_Saw", "Clue5_Saw", "Clue6_Saw"},
    });
}

// A rule's flag is the one that its clip tests on entry, so both spellings must agree. The
// candle's rule plays from "a1", frame 29 of the lantern post, because the frames up to "a", 28,
// belong to the opening of its rotor lock.
std::vector<Rule> rules() {
    using Aim = Sockets::Aim;
    return {
        {"zoom1", {16}, "i16_Hit", {"GreenAnim"}},
        {"zoom13", {10}, "i10_Hit", {"CirAnim", "a"}, playFrom("a1")},
        {"zoom6", {19}, "i19_Hit", {"RedAnim"}},
        {"zoom14", {17}, "i17_Hit", {"PinkAnim"}},
        {"zoom15", {20}, "i20_Hit", {"BlueAnim"}},
        {"zoom20", {18}, "i18_Hit", {"BlueAnim1"}},
        {"zoom17", {21}, "i21_Hit", {"GirlAnim"}},
        {"zoom23", {30}, "i30_Hit1", {"FAnim1"}},
        {"zoom24", {30}, "i30_Hit2", {"FAnim2"}},
        {"zoom25", {30}, "i30_Hit3", {"FAnim3"}},
        {"zoom26", {30}, "i30_Hit4", {"FAnim4"}},
        boardRule("main3", {"pinkAnim"},
                  {.family = "ringhit",
                   .solved = "ringsolved1",
                   .fitting = eachItsOwn(numbers(11, 15)),
                   .aim = Aim::WholeBoard,
                   .piecesPlay = false}),
        boardRule("main5", {"pinkAnim2"},
                  {.family = "headhit",
                   .solved = "headsolved1",
                   .fitting = eachItsOwn(numbers(26, 29)),
                   .aim = Aim::Socket,
                   .piecesPlay = false}),
        boardRule("zoom9", {"pinkAnim3"},
                  {.family = "birdhit",
                   .solved = "birdsolved1",
                   .fitting = eachItsOwn(numbers(1, 5)),
                   .aim = Aim::WholeBoard,
                   .piecesPlay = false}),
        boardRule("zoom22", {"pinkAnim4"},
                  {.family = "stonehit",
                   .solved = "stonesolved1",
                   .fitting = anyOf(numbers(6, 9), 4),
                   .aim = Aim::WholeBoard,
                   .piecesPlay = false}),
    };
}

}  // namespace

// The labels fill 55 to 71, directly after the scenes' 22 to 54, and follow no formula: iner5 is
// 55 but iner1 is 61. The rotor clips read their target stops through their own call to answers(),
// so an edit to that table reaches both them and the lock.
Game game() {
    return {
        .settings = settings(),
        .items = items(),
        .flags = flags(),
        .scenes = scenes(),
        .otherLabels = {{"iner1", 61},
                        {"iner2", 62},
                        {"iner3", 63},
                        {"iner4", 64},
                        {"iner5", 55},
                        {"iner6", 56},
                        {"iner7", 57},
                        {"iner9", 58},
                        {"iner10", 59},
                        {"iner11", 60},
                        {"iner12", 65},
                        {"iner13", 66},
                        {"iner14", 67},
                        {"iner15", 68},
                        {"iner16", 69},
                        {"iner17", 70},
                        {"iner18", 71}},
        .answers = answers(),
        .rules = rules(),
        .clips = clips(),
    };
}

}  // namespace game03
