// What each of Hollowmere House's clips does, by its class name in the drawings.
#include <algorithm>
#include <array>
#include <map>

#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game05/tables.h"

namespace game05 {
namespace {

using namespace frame;

Lock lock(const std::string& answer, int number, std::vector<int> removes = {}) {
    const std::string n = std::to_string(number);
    return {.answer = answer,
            .gates = {"Clue_saw" + n},
            .solved = "num" + n + "_Corrected",
            .removes = std::move(removes),
            .clickSound = "clicksound"};
}

// A lid or door that swings open, holding the mouse for all but its last frame.
Animation swingOpening(int last, int freesAt) {
    return {.last = last, .sounds = {{2, "slide"}}, .freesAt = freesAt};
}

Animation drawer(int last) {
    return {.last = last, .sounds = {{2, "drawopen"}}, .freesAt = Animation::unblocked};
}

Library locks() {
    Lock silentToolbox = lock("screen", 5);
    silentToolbox.clickSound = "";
    // The cupboard's worn last drum catches at an 8 as well as at the shop's 3.
    Lock paintCupboard = lock("paints", 1, {1});
    paintCupboard.alsoAccepted = {{5, 8}};
    return {
        {"vbchg_39", dialLock(5, paintCupboard, swingOpening(10, 9).then({offer(2)}))},               // paint cupboard
        {"vgf_50", dialLock(4, lock("candles", 2), swingOpening(10, 9).then({offer(4)}))},            // candle chest
        {"jhh_68", dialLock(4, lock("blade", 3, {7}), drawer(6))},                                    // little chest
        {"bvjjh_168", dialLock(3, lock("owl", 4), drawer(8).then({offer(10)}))},                      // hall console
        {"bhdcgf_378", dialLock(4, lock("screen", 5), swingOpening(15, 14).then({offer(14)}))},       // toolbox
        {"bhdcgf_242", dialLock(4, silentToolbox, {.last = 15, .freesAt = 14, .end = {offer(14)}})},  // the same
        {"vbcg_324", dialLock(5, lock("moths", 6), swingOpening(10, 9).then({offer(21)}))},           // reading corner
    };
}

Library containers() {
    return {
        // The library desk's drawer, and the same drawer seen from the side table.
        {"xzfdcggf_367", container({"puzzle_solvd1", drawer(8).then({offer(13)})})},
        {"xzfdcggfcopy3_192", container({"puzzle_solvd1", {.last = 2, .end = {offer(13)}}})},
        // The cellar's main switch, the television's knob, and the same knob seen from the fuse box.
        {"gtrr_307", container({.flag = "puzzle_solvd2", .opening = {.last = 2}, .gates = {"i13_Hit"}})},
        {"vbcj_374", container({.flag = "puzzle_solvd6",
                                .opening = {.last = 2, .end = {unless("Clue_saw5", {playByName("Tv")})}},
                                .gates = {"puzzle_solvd2"}})},
        {"vbcjcopy2_278", container({.flag = "puzzle_solvd6", .opening = {.last = 2}, .gates = {"puzzle_solvd2"}})},
        // The reading corner's casket, and the tin bath with its plug.
        {"bvhg_250", container({"puzzle_solvd3", {.last = 10, .freesAt = 9, .end = {offer(18)}}})},
        {"fbggg_332",
         container({"puzzle_solvd4", {.last = 46, .sounds = {{8, "bathtub"}}, .freesAt = 45, .end = {offer(20)}}})},
        // The water butt, split by the axe, and the pedestal that takes the box.
        {"bvcf_61", container({.flag = "puzzle_solvd7",
                               .opening = {.last = 21, .sounds = {{4, "Axewater"}}, .freesAt = 20, .end = {offer(7)}},
                               .fitted = "i6_Hit",
                               .fitting = {.last = 2}})},
        {"zdfgvhgh_172",
         container({.flag = "puzzle_solvd8",
                    .opening = {.last = 20, .sounds = {{6, "Boxsound"}}, .freesAt = 19, .end = {offer(11)}},
                    .fitted = "i10_Hit",
                    .fitting = {.last = 5, .freesAt = 4}})},
    };
}

Library uses() {
    Behaviour easel;  // the blank canvas, painted over
    easel.at(1, {stop(), jumpWhen({"i22_Hit"}, 253)}).at(2, {block()}).at(5, {sound("Brushsound")});
    easel.at(84, {unblock()}).at(85, {stop(), write("Clue_saw2")}).at(253, {stop(), write("Clue_saw2")});

    Behaviour rope;  // cut, it drops the sack, and the eye follows it down
    rope.at(1, {stop(), jumpWhen({"i14_Hit"}, 21)}).at(2, {block()}).at(3, {sound("ropecut")});
    rope.at(20, {unblock(), gameJump("zoom19")}).at(21, {stop()});

    return {
        {"vcbhy_48", easel},
        {"vhg_36", useAnimation("i4_Hit", {16, {{3, "key insert"}, {10, "handdoor"}}, 7, {offer(5)}})},
        {"xdsdzssszdcvxgdd_58", useAnimation("i5_Hit", {26, {{14, "Boyghost"}}, 14, {offer(6)}})},
        {"vcxgh_180", useAnimation("i11_Hit", {18, {{3, "key insert"}, {11, "drawopen"}}, 17, {offer(12)}})},
        {"vfgdf_309", useAnimation("i13_Hit", {.last = 3, .freesAt = Animation::unblocked})},
        {"vbhg_386", rope},
        {"xzfdvcxg_394", useAnimation("i19_Hit", {40, {{4, "glassbreak"}}, 39, {write("Clue_saw6"), offer(16)}})},
        {"bgcyh_429", useAnimation("i3_Hit", {.last = 19, .freesAt = 18, .end = {offer(22)}})},
        // The television, and the same seen from the fuse box.
        {"sfdxddvgfg_376",
         useAnimation("Clue_saw5", {65, {{3, "tvblur"}}, 64, {unless("Clue_saw5", {write("Clue_saw5")})}})},
        {"sfdxddvgfg_312", stateDisplay("Clue_saw5")},
    };
}

// Which sign lies in which hollow of the stone tablet. The tablet takes any sign in any hollow and keeps only that a
// hollow is full; so the hollows remember here which sign they saw leave the bar, and, for hollows filled before the
// game was loaded, take the signs that are no longer in the bar in the order of their numbers.
int signIn(GameMc& game, int hollow) {
    static std::array<int, 5> seen{};  // by hollow, the sign in it; 0 while none is known
    const std::map<int, std::string> signs{
        {15, "hexogan_taken1"}, {16, "hexogan_taken2"}, {17, "hexogan_taken3"}, {18, "hexogan_taken4"}};
    const auto inAHollow = [&game, &signs](int sign) {
        return game.data().flag(signs.at(sign)) && !game.bar().slotOf(sign);
    };
    const auto isFull = [&game](int k) { return game.data().flag("sinkhit" + std::to_string(k)); };
    for (int k = 1; k <= 4; ++k) {
        if (!isFull(k) || (seen[k] && !inAHollow(seen[k]))) seen[k] = 0;
    }
    if (!isFull(hollow)) return 0;
    for (int k = 1; k <= 4 && !seen[hollow]; ++k) {
        if (!isFull(k) || seen[k]) continue;
        for (const auto& [sign, taken] : signs) {
            if (inAHollow(sign) && std::ranges::find(seen, sign) == seen.end()) {
                seen[k] = sign;
                break;
            }
        }
    }
    return seen[hollow];
}

// A sign set in a hollow shows its own face, in the tablet's close-up and in the tin bath's.
Step showTheSign(int hollow) {
    return {[hollow](const Thing& thing) {
                const int sign = signIn(thing.game, hollow);
                for (int face = 15; face <= 18; ++face) {
                    if (platform::Clip* drawn = thing.clip.find("sign" + std::to_string(face))) {
                        drawn->setVisible(face == sign);
                    }
                }
            },
            {},
            true};
}

Behaviour hollowPiece(const std::string& flag, int hollow) {
    return socketPiece(flag, 11).at(2, {sound("symbol"), showTheSign(hollow)}).at(11, {showTheSign(hollow)});
}

Behaviour hollowSeenFromTheBath(const std::string& flag, int hollow) {
    return stateDisplay(flag).at(11, {showTheSign(hollow)});
}

Library boards() {
    Behaviour fallenSack;
    fallenSack.at(1, {stop(), jumpWhen({"i14_Hit"}, 15)}).at(15, {stop(), onceTaken(15, {hide("oc")})});
    return {
        // The owl clock, whose eyes stop it.
        {"Symbol35copy_360", useAnimation("dinksolved1", {.last = 2, .end = {checkLoop("clock"), write("Clue_saw4")}})},
        {"cgffczfdf_161", socketPiece("dinkhit1", 12)},
        {"cgffmjj_163", socketPiece("dinkhit2", 12)},
        {"cgffvbchg_154", stateDisplay("dinksolved1", {write("Clue_saw4")})},  // the carriage clock
        {"cgffzff_165", stateDisplay("dinksolved1")},                          // the owl's portrait

        // The stone tablet of four signs, and the same seen from the tin bath.
        {"cxzdfdf_402", useAnimation("sinksolved1", drawer(10).then({offer(24)}))},
        {"vfgfcopy2_403", hollowPiece("sinkhit1", 1)},
        {"vfgfcopy_405", hollowPiece("sinkhit2", 2)},
        {"vfgfcopy3_406", hollowPiece("sinkhit3", 3)},
        {"vfgfcopy4_407", hollowPiece("sinkhit4", 4)},
        {"cxzdfdf_297", offeringTwin({"sinksolved1"}, 2, {.item = 24})},
        {"vfgfcopy2_298", hollowSeenFromTheBath("sinkhit1", 1)},
        {"vfgfcopy6_268", hollowSeenFromTheBath("sinkhit2", 2)},
        {"vfgfcopy3_301", hollowSeenFromTheBath("sinkhit3", 3)},
        {"vfgfcopy4_302", hollowSeenFromTheBath("sinkhit4", 4)},

        // The broken case seen from the reading corner, and the sack that the rope let fall.
        {"xzfdvcxg_238", offeringTwin({"i19_Hit"}, 40, {.item = 16})},
        {"hgjhg_291", fallenSack},
    };
}

Library pickUps() {
    // The dark over a room, until the torch is on: nothing of the room beneath it is seen, and it takes every tap.
    const auto darkRoomBelow = [](const Thing& thing) -> platform::Clip* {
        platform::Clip* scene = thing.clip.parent();
        platform::Clip* room = scene ? scene->find("Symbol4_233") : nullptr;
        return room || !scene ? room : scene->find("Symbol4copy5_319");
    };
    const Step holdThePointer{[darkRoomBelow](const Thing& thing) {
        if (!thing.live) return;
        thing.clip.on(platform::On::Press, "dark", [] {});
        if (platform::Clip* room = darkRoomBelow(thing)) room->setVisible(false);
    }};
    const Step letThePointerThrough{[darkRoomBelow](const Thing& thing) {
        thing.clip.off(platform::On::Press, "dark");
        if (platform::Clip* room = darkRoomBelow(thing)) room->setVisible(true);
    }};
    Behaviour cover;
    cover.at(1, {stop(), holdThePointer, jumpWhen({"torch_solvd1"}, 2)}).at(2, {stop(), letThePointerThrough});
    cover.changes = true;

    return {
        {"Symbol3_356", pickUp(1)},          {"Symbol5_358", pickUp(3)},      {"Symbol12_70", pickUp(8)},
        {"Symbol13_72", pickUp(9)},          {"asads_389", pickUp(15)},       {"Symbol22_397", pickUp(17)},
        {"Symbol25_392", pickUp(19)},        {"Symbol44_184", itemHider(1)},  {"Symbol46_79", itemHider(3)},
        {"Symbol50copy_285", itemHider(19)}, {"Symbol51_314", itemHider(17)}, {"Symbol40_97", cover},
    };
}

Library apparition() {
    Behaviour ghost;  // the lady in the mirror
    ghost.label("a", 10).label("b", 11).label("c", 12).label("d", 13);
    ghost.at(1, {stop(), jumpWhen({"i21_Hit"}, "a")}).at(2, {block()}).at(9, {unblock()});
    ghost.at(10, {stop(), write("ghost_gone"), checkLoop("ghostlaugh"), jumpWhen({"i20_Hit"}, "b")});
    ghost.at(11, {stop(), jumpWhen({"cap_open"}, "c"), openOnClick("mc", "mc_fun", "cap_open", {goTo("c")})});
    ghost.at(12, {stop(), jumpWhen({"i24_Hit"}, 90)});
    ghost.at(13, {block()}).at(17, {sound("magicstick")}).at(89, {unblock()}).at(90, {stop(), offer(23)});

    Behaviour twin;  // the same, seen from the alcove
    twin.label("a", 13).label("b", 14).label("c", 15);
    twin.at(1, {stop(), jumpWhen({"i21_Hit"}, 13)}).at(13, {stop(), jumpWhen({"i20_Hit"}, 14)});
    twin.at(14, {stop(), jumpWhen({"cap_open"}, 15)}).at(15, {stop(), jumpWhen({"i24_Hit"}, 103)});
    twin.at(103, {stop(), offer(23)});

    return {
        {"xzdscopy_411", ghost},
        {"xzdscopy2_340", twin},
        {"bghgjh_182",
         ending({.last = 33, .sounds = {{3, "key insert"}}, .start = Ending::Start::WhenPlayed, .flag = "i23_Hit"})},
    };
}

}  // namespace

Library clips() {
    return merged({locks, containers, uses, boards, pickUps, apparition});
}

}  // namespace game05
