// What each of Kestrel Ridge's clips does, by its class name in the drawings.
#include "frame/kinds.h"
#include "games/game01/tables.h"

namespace game01 {
namespace {

using namespace frame;

// The items that lie about: where each is taken, and the hider that stands for it in the other views.
Library looseItems() {
    return pickUpsWithHiders({
        {1, "Symbol2_505", "Symbol78_338"},        // hammer head
        {2, "Symbol23_507", "Symbol115_287"},      // hammer stick
        {4, "Symbol24_513", "Symbol85_439"},       // wheels
        {5, "Symbol25_515", "Symbol86_390"},       //
        {9, "Symbol27_576", "Symbol102_289"},      //
        {10, "Symbol28_578", "hjgj_342"},          //
        {11, "fghgfj_352", "Symbol103_351"},       //
        {12, "Symbol29_518", "Symbol87_428"},      // empty bowl
        {13, "Symbol31_520", "Symbol88_344"},      // stones
        {14, "Symbol33_523", "Symbol124_148"},     //
        {15, "gfhgfcopy15_303"},                   // bowl of honey
        {16, "Symbol35_546", "Symbol90_432"},      // broom
        {17, "Symbol36_548", "Symbol91_402"},      // ropes
        {18, "Symbol37_550", "Symbol92_440"},      //
        {19, "Symbol38_552", "Symbol93_145"},      // sticks
        {20, "Symbol39_554", "Symbol94_141"},      //
        {21, "Symbol40copy_558", "Symbol95_288"},  //
        {22, "Symbol41_560", "Symbol84_284"},      //
        {23, "Symbol42_562", "Symbol96_340"},      //
        {24, "Symbol43_564", "Symbol97_435"},      //
        {25, "Symbol44_381", "Symbol98_385"},      //
        {26, "Symbol46_568", "Symbol99_438"},      //
        {27, "Symbol48_571", "Symbol100_437"},     //
        {28, "Symbol49_573", "Symbol101_501"},     //
        {29, "fgfdg_404"},                         // screwdriver
        {30, "Symbol50_580", "Symbol104_357"},     // ivory keys
        {31, "Symbol51_582", "Symbol105_350"},     //
        {32, "Symbol53_584", "Symbol106_399"},     //
        {33, "Symbol54_587", "Symbol107_441"},     //
        {34, "Symbol55_590", "Symbol108_442"},     //
        {35, "Symbol56_592", "Symbol109_503"},     //
        {36, "Symbol58_595", "Symbol110_373"},     // magnet
    });
}

Library uses() {
    return {
        // The hammer's head gets its stick.
        {"dfgfdfgd_607", useAnimation("i2_Hit", {.last = 11, .end = {offer(39)}})},
        // The station door's padlock.
        {"dfghdg_84", useAnimation("i39_Hit1", {.last = 72, .sounds = {{17, "hammer lock"}, {44, "dooropen"}}})
                          .at(71, {returnReusable(39)})},
        // The key case's glass.
        {"ghgfvb_115", useAnimation("i39_Hit2", {.last = 40, .sounds = {{15, "hammer glass"}}, .end = {offer(3)}})
                           .at(39, {returnReusable(39)})},
        // The radio room's door.
        {"fghfgjh_90", useAnimation("i3_Hit", {.last = 37, .sounds = {{14, "keyinsert"}, {22, "dooropen"}}})},
        // The honeycomb: two stones, then the bowl. And the same from afar.
        {"Symbol22_525", stages({{"i13_Hit", {.last = 4}}, {"i14_Hit", {.last = 41}}, {"i12_Hit", {.last = 67}}})},
        {"Symbol22copy3_292", twinView("Symbol22_525")},
        // The bear, and the wheel that it leaves behind.
        {"yuyt_325", useAnimation("i15_Hit", {.last = 54})},
        {"Symbol12copy2_336",
         firstViewAnimation("i15_Hit", {.last = 49, .freesAt = Animation::unblocked, .end = {offer(6)}})},
        // The drift of leaves.
        {"fdghdfhgdh_359", useAnimation("i16_Hit", {.last = 59, .end = {offer(7)}})},
        // The ledge, with the ladder.
        {"fghfg_313", useAnimation("i40_Hit", {.last = 35})},
        // The drain, with the magnet.
        {"fgfdgxcvx_425", useAnimation("i36_Hit", {.last = 51, .end = {offer(37)}})},
    };
}

Library boards() {
    return {
        // The rope ladder: one rope, the other, then ten sticks.
        {"hg_610", stages({{"rope_came", {.last = 10, .end = {write("rope_came")}}},
                           {"i18_Hit", {.last = 19, .end = {pieceDisplay("winkhit", 10)}}},
                           {"winksolved1", {.last = 20, .end = {offer(40)}}}},
                          FirstStage::PlaysByItself)},

        // The harmonium and its six ivory keys.
        {"yuytu_97", useAnimation("dinksolved1", {.end = {write("Clue_saw6")}})},
        {"fdgdfcopy6_104", socketPiece("dinkhit1", 16)},
        {"fdgdfcopy3_105", socketPiece("dinkhit2", 19)},
        {"fdgdfcopy4_103", socketPiece("dinkhit3", 17)},
        {"fdgdfcopy2_101", socketPiece("dinkhit4", 22)},
        {"fdgdfcopy7_98", socketPiece("dinkhit5", 16)},
        {"fdgdfcopy5_102", socketPiece("dinkhit6", 16)},

        // The dynamo behind its cover, its eight wheels, and the lamps that it lights.
        {"ghgfhghf_471",
         stages({{"i29_Hit", {.last = 90}},
                 {"sinksolved1",
                  {.last = 147, .end = {write("circle_rotate"), unless("power_came1", {gameJump("zoom3")})}}}})},
        {"hgfcopy6_480", socketPiece("sinkhit1", 16)},
        {"ghgfcopy10_486", socketPiece("sinkhit2", 16)},
        {"ghgfcopy11_487", socketPiece("sinkhit3", 16)},
        {"ghgfcopy8_485", socketPiece("sinkhit4", 16)},
        {"ghgfcopy7_484", socketPiece("sinkhit5", 16)},
        {"hgfcopy5_481", socketPiece("sinkhit6", 16)},
        {"hgfcopy4_482", socketPiece("sinkhit7", 16)},
        {"hgfcopy7_483", socketPiece("sinkhit8", 16)},
        {"dafdsf_496", stateDisplay("circle_rotate", {write("power_came1")})},
    };
}

// A panel that its button `btn1` opens (frame "a") and that, once solved (frame "b"), sends its holder to "b".
Behaviour dialPanel(int dials, const Lock& lock, const std::string& openerFlag) {
    return Behaviour()
        .label("a", 2)
        .label("b", 3)
        .at(1, {stop(), jumpWhen({openerFlag}, "a"), openOnClick("btn1", "btn_fun1", openerFlag, {playFrom(2)})})
        .at(2, {stop(), jumpWhen({lock.solved}, "b"), dialControls({.count = dials}, lock, playFrom("b"))})
        .at(3, {stop(), showDials(lock.answer), parentJump("b")});
}

Library locks() {
    const Lock postHatch{.answer = "threeDials", .gates = {"Clue_saw5"}, .solved = "num5_Corrected"};
    const Animation hatchOpening = slideOpening(19).then({offer(38)});
    return {
        // The weather box.
        {"fdg_406",
         dialLock(4, {.answer = "fourDials", .gates = numbered("Clue_saw", 1, 4), .solved = "num1_Corrected"},
                  slideOpening(17).then({offer(8)}))},
        // The post hatch, from its two sides.
        {"hfghvddfv_366", dialLock(3, postHatch, hatchOpening)},
        {"hfghvddfvcopy_597", dialLock(3, postHatch, hatchOpening, SteppedBy::Buttons)},
        // The music cabinet's panel, and the cabinet around it.
        {"cvcxb_452",
         dialPanel(6, {.answer = "sixDials", .gates = {"Clue_saw6"}, .solved = "num6_Corrected"}, "tuneboard_open")},
        {"tuneCabinet", useAnimation("num6_Corrected", slideOpening(16)).label("b", 2).at(2, {playOn()})},
        // The box that aims the dish.
        {"ghgfcopy4_137",
         dialLock(1, {.answer = "dish", .gates = {"aLLClue_saw1", "bad_signalcame1"}, .solved = "dish_click"},
                  {.last = 26, .end = {write("dish_turned")}})},
        {"dishLamp", stateDisplay("bad_signalcame1")},  // its box lights up once the transmitter is on
        {"farDish", stateDisplay("dish_turned")},       // the dish as seen from below
    };
}

Behaviour transmitter() {
    return stages({{"i37_Hit",
                    {.last = 37, .sounds = {{16, "keyinsert"}, {26, "slide"}}, .end = {write("bad_signalcame1")}}},
                   {"good_signalcame1", {.last = 44, .end = {write("good_signalcame1")}}}})
        .at(37, {when({"dish_turned"}, {playFrom("a1")})});
}

Behaviour computer() {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"btn_on"}, "a"),
                openOnClick("btn", "btn_fun", "btn_on", {playFrom(2)}, {"power_came1"})});
    animate(clip, {.last = 11});
    clip.label("a", 12).at(
        12, {stop(), jumpWhen({"good_signalcame1", "enter_pswd"}, "d"), when({"good_signalcame1"}, {playFrom("c")})});
    clip.label("c", 13).at(13, {block()}).at(22, {unblock()});
    clip.label("d", 23).label("d1", 24).at(23, passwordForm({.qpass = "password",
                                                             .gates = {"aLLClue_saw1"},
                                                             .reached = "enter_pswd",
                                                             .solved = "pswrd_given",
                                                             .whenSolved = goTo("e"),
                                                             .success = playFrom("d1")}));
    clip.label("e", 25).at(
        25, {stop(), jumpWhen({"mail_opend"}, "f"), openOnClick("btn2", "btn_fun2", "mail_opend", {playFrom("f")})});
    // A mail that was sent always leads on to the rescue, also when the player left before the jump.
    clip.label("f", 26).at(26, passwordForm({.qpass = "mailCode",
                                             .qpass1 = "mailAddress",
                                             .choice = "mailChoice",
                                             .solved = "All_done",
                                             .whenSolved = gameJump("zoom55"),
                                             .removes = 38,
                                             .success = gameJump("zoom55"),
                                             .refusal = {playFrom("g")}}));
    return clip.label("g", 27).at(27, {block()}).at(39, {unblock()}).at(40, {goTo("f")});
}

Library story() {
    return {
        // The roller chart, which shows the password and where the dish must point.
        {"z1410xcx_625", firstViewAnimation("aLLClue_saw1", {.last = 23, .end = {write("aLLClue_saw1")}})},
        {"ghgfhghf_493", transmitter()},
        {"ui_443", computer()},
        // The helicopter.
        {"Symbol18_600", ending({.last = 126, .sounds = {{5, "helicopter"}}})},
    };
}

Library trimmings() {
    return {
        // The ways between the places, and the light that lies over one.
        {"Symbol111_136", handCursorClip()},
        {"_6rthngftrg_37", handCursorClip()},
        {"Symbol59copy10_264", handCursorClip()},
        {"_124141copy2_255", handCursorClip()},
        {"sprite1023copy2_663", clickThroughOverlay()},
        // The end screen's links.
        {"Symbol8copy32_642", storeLink("game1")},
        {"Symbol8copy35_646", storeLink("game2")},
        {"Symbol8copy36_647", storeLink("game3")},
        {"Symbol8copy37_651", storeLink("game4")},
        {"Symbol8copy38_652", storeLink("game5")},
        {"web06_44", storeLink("social")},
        {"Symbol287copy_638", storeLink("store")},
    };
}

}  // namespace

Library clips() {
    return merged({looseItems, uses, boards, locks, story, trimmings});
}

}  // namespace game01
