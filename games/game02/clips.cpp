// What each of The Tide Office's clips does, by its class name in the drawings.
#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game02/tables.h"

namespace game02 {
namespace {

using namespace frame;

// Lock N has the answer "lockN" and the solved flag "numN_Corrected"; all but two wait for "Clue_sawN".
Lock ungatedLock(int number) {
    return {.answer = "lock" + std::to_string(number), .solved = "num" + std::to_string(number) + "_Corrected"};
}

Lock lock(int number, int removes = 0) {
    Lock gated = ungatedLock(number);
    gated.gates = {"Clue_saw" + std::to_string(number)};
    if (removes > 0) gated.removes = {removes};
    return gated;
}

Library locks() {
    return {
        {"njhjh_184", dialLock(4, lock(1, 2), drawerOpening(6).then({offer(3)}))},       // tool chest
        {"bvhgh_55", dialLock(4, lock(2), drawerOpening(6).then({offer(19)}))},          // specimen cabinet
        {"bvcjh_62", dialLock(4, lock(3, 4), drawerOpening(6).then({offer(7)}))},        // chronometer case
        {"chg_89", dialLock(4, lock(4), slideOpening(10).then({offer(21)}))},            // lamp locker
        {"cfdgfvgfr_253", dialLock(4, lock(5, 9), drawerOpening(7).then({offer(10)}))},  // cash register
        {"bnkj_287", dialLock(4, lock(6, 11), drawerOpening(8).then({offer(22)}))},      // sea chest
        {"vcxh_267", dialLock(9, ungatedLock(7), slideOpening(10).then({offer(12)}))},   // fuse box
        {"vbcjh_336", dialLock(4, lock(8), slideOpening(10).then({offer(14)}))},         // tide-staff cabinet
        {"xfd_192", dialLock(5, lock(9), drawerOpening(7).then({offer(17)}))},           // compass stand
        {"ggf_177", dialLock(9, lock(10), drawerOpening(7).then({offer(8)}))},           // key safe

        // The sluice winch and the wall safe, and their rotors.
        {"cfdgbvchf_302", rotorLock(ungatedLock(16), slideOpening(10).then({offer(13)}), TurnedBy::Buttons)},
        {"ddsmjkj_297", rotorLock(lock(15), slideOpening(10).then({offer(9)}), TurnedBy::Rotors)},
        {"awecfdgvbchg_310", rotor({.stops = 6, .checksAtFirstStop = false})},
        {"ddsvchg_299", rotor({.stops = 4, .checksAtFirstStop = true})},

        // The signal-flag rack and its drawer.
        {"vbchg_221",
         tileSwap(8,
                  {.answer = "tiles", .gates = {"swapclue_saw"}, .solved = "swap_done", .removes = {7}, .delay = 200},
                  {unless("Dropned_done", {playByName("Dr")})})},
        {"vjjh_230", useAnimation("Dropned_done", slideOpening(10).then({write("Dropned_done"), offer(20)}))},
    };
}

// The visitors' book only turns forward, and stays open where it was left. Its last page holds a key.
Behaviour pageBook() {
    const Step openAtSavedPage{
        [](const Thing& book) {
            book.clip.gotoAndStop(std::get<std::string>(book.game.data().counters.at("bookcurrentlabel")));
        },
        {},
        true};
    const Step savePage{
        [](const Thing& book) { book.game.writeCounter("bookcurrentlabel", book.clip.currentLabel()); }};

    Behaviour clip;
    clip.at(1, {stop(), onClick("mc", "mc_fun", {playOn()}), openAtSavedPage});
    std::string label = "a";
    for (const int page : {9, 18, 28, 38, 49, 61, 80}) {
        clip.label(label, page).at(page, {stop(), savePage});
        ++label[0];
    }
    return clip.at(80, {offer(1)});
}

Library containers() {
    const Offer hiddenKey{.item = 16, .gate = "puzzle_solvd13", .before = {removeItem(15)}, .delay = 100};
    return {
        {"bvchjh_75", pageBook()},
        {"vchgfh_72", container({"puzzle_solvd1", {.last = 15, .end = {offer(4)}}})},           // tea caddy
        {"fgh_200", container({"puzzle_solvd2", drawerOpening(7).then({offer(5)})})},           // plan chest
        {"ccfd_279", container({"puzzle_solvd6", {.last = 10, .end = {write("Clue_saw8")}}})},  // tide recorder
        // The oilskin locker, and the same from afar.
        {"cxzd_264",
         container({.flag = "puzzle_solvd7", .opening = {.end = {offer(hiddenKey)}}, .clickSound = "cupboard"})},
        {"cxzd_350", twinView("cxzd_264")},
        // The key catches the eye only once the note has said where to look.
        {"keyInBoot", shownWhile("puzzle_solvd13")},

        // In the inner views: the note book, the box and two papers.
        {"dsdscxde_354", container({"puzzle_solvd10", {.end = {write("Clue_saw1")}}})},
        {"dff_357", container({"puzzle_solvd11", {.end = {offer(18)}}})},
        {"dsds_363", container({"puzzle_solvd12", {.end = {write("Clue_saw6")}}})},
        {"sdsf_365", container({"puzzle_solvd13"})},
    };
}

Library uses() {
    return {
        // The counter's drawer.
        {"vcgf_69", useAnimation("i1_Hit", {9, {{3, "keyinsert"}, {6, "Drawopen"}}, 6, {offer(2)}})},
        // The chart table, with the divider.
        {"vhhgh_85", useAnimation("i18_Hit", {.last = 26, .end = {offer(6)}})},
        // The harbour master's door, and the same from afar.
        {"xzdsfd_248", useAnimation("i8_Hit", {.last = 16, .sounds = {{7, "keyinsert"}, {11, "dooropen"}}})},
        {"vcghg_240", stateDisplay("i8_Hit").standingFor("xzdsfd_248")},
        // The desk's drawer.
        {"bvcg_283", useAnimation("i10_Hit", {19, {{8, "keyinsert"}, {14, "Drawopen"}}, 14, {offer(11)}})},
        // The spares cupboard.
        {"cvxghh_260",
         useAnimation("i16_Hit", {.last = 21, .sounds = {{7, "keyinsert"}, {15, "cupboard"}}, .end = {offer(23)}})},
        // The tin under the magnifier.
        {"cvfcddd_360", useAnimation("i6_Hit", {.last = 20, .end = {write("Clue_saw3")}})},

        // The stone roundel and its three symbols.
        {"xzdsd_314", useAnimation("dinksolved1", slideOpening(10).then({offer(15)}))},
        {"vbchcopy_316", socketPiece("dinkhit1", 10)},
        {"jkgcopy_318", socketPiece("dinkhit2", 10)},
        {"sfddcopy_320", socketPiece("dinkhit3", 10)},

        // The card reader, the same from afar, and the exit door.
        {"vbcopy2_353", useAnimation("i17_Hit", {.last = 15, .end = {playByName("Dr")}})},
        {"vb_102", twinView("vbcopy2_353")},
        {"vcghg_48", ending({.last = 50, .start = Ending::Start::WhenPlayed})},
    };
}

// It plays the monitor `Mn` until that has shown what it has to show.
Behaviour monitorSwitch(const std::string& flag, const std::string& shownFlag, const Flags& gates = {}) {
    return container({flag, {.end = {unless(shownFlag, {playByName("Mn")})}}, gates});
}

Behaviour loginMonitor() {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"monitor_on1"}, "a")}).at(2, {block()}).at(6, {unblock()});
    clip.label("a", 7).at(7, passwordForm({.qpass = "password",
                                           .qpass1 = "userName",
                                           .gates = {"Allclue_saw"},
                                           .reached = "monitor_on1",
                                           .solved = "All_done",
                                           .whenSolved = goTo("b"),
                                           .success = playFrom("a1")}));
    const Step openDesktopItem = openOnClick("mc", "mc_fun", "puzzle_solvd14", {playChildOnce("mc"), playFrom("b1")});
    animate(clip.label("a1", 8).label("b", 11), {.last = 11, .end = {jumpWhen({"puzzle_solvd14"}, 15)}}, 8);
    animate(clip.at(11, {openDesktopItem}).label("b1", 12), {.last = 15, .end = {write("Clue_saw4")}}, 12);
    return clip;
}

// Its slots move it from one state to the next.
Behaviour fourSlotCase() {
    Behaviour clip = container({"puzzle_solvd8"});
    clip.label("a", 2).at(2, {jumpWhen({"i3_Hit2"}, "b")});
    clip.label("b", 3).at(3, {stop(), jumpWhen({"i20_Hit"}, "c")});
    clip.label("c", 4).at(4, {stop(), jumpWhen({"i21_Hit"}, "d")});
    clip.label("d", 5).at(5, {stop(), jumpWhen({"i22_Hit"}, "e")});
    return clip.label("e", 6).at(6, {stop()});
}

Library computers() {
    return {
        // The clerk's terminal and its switch.
        {"cdfsdsxcdvcxg_236", loginMonitor()},
        {"cdfsdsxcdvggg_233", monitorSwitch("puzzle_solvd3", "monitor_on1")},

        // The echo sounder: case, slot, switch and monitor.
        {"njh_208", container({"puzzle_solvd4", {.last = echoSounderOpen}})},
        {"xxcddc_210", stages({{"i3_Hit1", {.last = 136}}, {"i19_Hit", {.last = 145}}}).at(135, {returnReusable(3)})},
        {"sdsxcdvggg_203", monitorSwitch("puzzle_solvd5", "monitor_on2", {"i19_Hit"})},
        {"sdsxcdvcxg_206",
         useAnimation("monitor_on2", {.last = 10, .end = {write("Clue_saw10"), write("monitor_on2")}})},

        // The tide computer: case, screwed cover, four slots, switch and monitor.
        {"bvch_327", fourSlotCase()},
        {"sfgf_329",
         useAnimation("i3_Hit2", {.last = 145, .end = {parentJump(3)}}).at(143, {unblock(), returnReusable(3)})},
        {"xzfd_331", useAnimation("i20_Hit", {.last = 14, .end = {parentJump("c")}})},
        {"xchg_332", useAnimation("i21_Hit", {.last = 11, .end = {parentJump("d")}})},
        {"xzfdcopy2_334", useAnimation("i22_Hit", {.last = 14, .end = {parentJump("e")}})},
        {"xchgcopy2_335", useAnimation("i23_Hit", {.last = 11})},
        {"xsdscdfsdsxcdvggg_294", monitorSwitch("puzzle_solvd9", "Clue_saw9", {"i23_Hit"})},
        {"xsdscdfsdsxcdvcxg_324", useAnimation("Clue_saw9", {.last = 10, .end = {write("Clue_saw9")}})},
    };
}

}  // namespace

Library clips() {
    return merged({locks, containers, uses, computers});
}

}  // namespace game02
