// The Ember Vault: find the way out of a buried vault lit by fire. Its settings, items, flags and rules.
#include "games/game06/tables.h"

namespace game06 {
namespace {

using namespace frame;

NavigationTable navigation() {
    // The gate's hotspot leads to the open gateway once the fire has parted.
    return {{{"bzoom3"},
             {"bzoom1", "zoom1", {}, {}, true},
             {"bzoom9", "zoom9"},
             {"main2", "main2"},
             {"main1", "main1"},
             {"main4", "main4"},
             {"bmain2", "main2"},
             {"main3", "main3"},
             {"bzoom7", "zoom7", "gate_opend", "zoom12"}},
            false};
}

Settings settings() {
    return {
        .screenChange = ScreenChange::SilentlyAtOnce,
        .continueListenerDropped = false,
        .buttonSound = "",
        .frames = {.play = 21, .end = 65},
        .navigation = navigation(),
        .hintBoxTime = 2500,
        .sceneLoops = {{.sound = "burning", .scenes = {"zoom12"}}},
        // A game whose gate was left shut with all that opens it in place has it opened at its next start.
        .hooks = {.startOfPlay = solvefun},
    };
}

std::map<int, Item> items() {
    std::map<int, Item> all{
        {1, {"Skull", "skull_taken1"}}, {2, {"Skull", "skull_taken2"}},     {3, {"Skull", "skull_taken3"}},
        {4, {"Skull", "skull_taken4"}}, {5, {"Sword", "sword_taken1"}},     {6, {"Sword", "sword_taken2"}},
        {7, {"Knife", "knife_taken1"}}, {8, {"Knife", "knife_taken2"}},     {9, {"Javelin", "et_taken1"}},
        {10, {"Javelin", "et_taken2"}}, {11, {"Sword", "bigknife_taken1"}}, {12, {"Crown", "crown_taken1"}},
        {19, {"Ear", "ear_taken1"}},    {20, {"Symbol", "symbol_taken1"}},
    };
    all.merge(itemSeries(13, 18, "Diamond", "diamond_taken"));
    all.merge(itemSeries(21, 25, "Star", "star_taken"));
    return all;
}

Flags flags() {
    return joined<std::string>({
        {"i7_Hit", "i8_Hit", "i11_Hit", "i12_Hit", "i19_Hit", "i20_Hit"},
        {"dinkhit1", "dinkhit2", "dinksolved1", "kinkhit1", "kinkhit2", "kinksolved1", "sinkhit1", "sinkhit2",
         "sinksolved1", "einkhit1", "einkhit2", "einksolved1"},
        numbered("binkhit", 1, 6),
        {"binksolved1"},
        numbered("yinkhit", 1, 5),
        {"yinksolved1", "puz_solved1", "puz_solved3", "order_clikd1", "gate_opend", "btn_clk1", "btn_clk2",
         "stone_came1", "stone_came2"},
    });
}

// A knife rests in holder `E1` or `E2` of the altar only once both skull niches are full, and only while the
// holder's slot glows; before that a knife dropped anywhere in the hall brings up the hint.
Rule knifeRule(const std::string& holder, const std::string& flag) {
    return {.scene = "main1",
            .items = {7, 8},
            .flag = flag,
            .target = {"EAnim." + holder},
            .effect = goTo(2),
            .also = {{"EAnim"}, {.clip = "EAnim." + holder + ".E", .at = 20, .orLater = true}},
            .gates = {"dinksolved1", "kinksolved1"},
            .hint = "txtbox",
            .hintAnywhere = true,
            .hitChild = "E"};
}

std::vector<Rule> rules() {
    Rule stars = boardRule("main4", {"pinkAnim.PA"},
                           {.family = "yinkhit", .solved = "yinksolved1", .fitting = anyOf(numbers(21, 25), 5)});
    stars.also = {{"pinkAnim", "end"}};
    return {
        {"zoom20", {11}, "i11_Hit", {"SAnim"}},
        {"zoom18", {12}, "i12_Hit", {"CAnim"}},
        {"zoom24", {19}, "i19_Hit", {"EAnim"}},
        {"zoom27", {20}, "i20_Hit", {"SAnim"}},
        boardRule(
            "zoom6", {"pinkAnim"},
            {.family = "dinkhit", .solved = "dinksolved1", .fitting = anyOf(numbers(1, 4), 2), .playsWhenFull = false}),
        boardRule("zoom8", {"pinkAnim"}, {.family = "sinkhit", .solved = "sinksolved1", .fitting = anyOf({5, 6}, 2)}),
        boardRule(
            "zoom9", {"pinkAnim"},
            {.family = "kinkhit", .solved = "kinksolved1", .fitting = anyOf(numbers(1, 4), 2), .playsWhenFull = false}),
        boardRule("zoom17", {"pinkAnim"}, {.family = "einkhit", .solved = "einksolved1", .fitting = anyOf({9, 10}, 2)}),
        boardRule("zoom28", {"pinkAnim"},
                  {.family = "binkhit", .solved = "binksolved1", .fitting = anyOf(numbers(13, 18), 6)}),
        stars,
        knifeRule("E1", "i7_Hit"),
        knifeRule("E2", "i8_Hit"),
    };
}

}  // namespace

Game game() {
    return {
        .settings = settings(),
        .items = items(),
        .flags = flags(),
        .scenes = scenes(),
        .answers = answers(),
        .rules = rules(),
        .clips = clips(),
    };
}

}  // namespace game06
