// What each of Wren Street's clips does, by its class name in the drawings.
#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game07/tables.h"

namespace game07 {
namespace {

using namespace frame;

// Lock k checks the answer "lock<k>", writes "num<k>_Corrected" and waits for "Clue_saw<k>".
Lock houseLock(int number, std::vector<int> removes = {}) {
    const std::string k = std::to_string(number);
    return {.answer = "lock" + k,
            .gates = {"Clue_saw" + k},
            .solved = "num" + k + "_Corrected",
            .removes = std::move(removes)};
}

// A lock whose clue has not been seen yet stands asleep: each of its drums is dim. Once the clue is seen, or the lock
// is open, the drums are lit from within.
Step drumsAwake(int count, const Lock& lock) {
    Flags awakeBy = lock.gates;
    return {[=](const Thing& thing) {
                const bool awake = thing.game.data().allSet(awakeBy) || thing.game.data().flag(lock.solved);
                for (int dial = 1; dial <= count; ++dial) {
                    platform::Clip& drum = thing.clip["N" + std::to_string(dial)];
                    drum["dim"].setVisible(!awake);
                    drum["lit"].setVisible(awake);
                }
            },
            needsOf(Need::Kind::Flag, joined<std::string>({awakeBy, {lock.solved}})), true};
}

// The dials `N1`, `N2`, …, clickable only while the lock is shut.
Step dials(int count, const Lock& lock, const Step& open) {
    return inOrder({drumsAwake(count, lock), unless(lock.solved, {dialControls({.count = count}, lock, open)})});
}

// Opens with a knock of its door when the delay ends, and offers its reward on frame 2.
Behaviour cupboardLock(int count, const Lock& lock, int reward) {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({lock.solved}, 2), dials(count, lock, inOrder({sound("cupboard"), goTo(2)}))});
    return clip.at(2, {stop(), showDials(lock.answer), offer(reward)});
}

// Slides open over frames 2 to 10, with the mouse blocked, and offers its reward on the last.
Behaviour slideLock(int count, const Lock& lock, int reward) {
    const Animation opening = slideOpening(10).then({showDials(lock.answer), offer(reward)});
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({lock.solved}, opening.last), dials(count, lock, playFrom(2))});
    animate(clip, opening);
    return clip;
}

Library locks() {
    return {
        {"vgfg_162", cupboardLock(2, houseLock(1, {3}), 6)},          // the knife drawer
        {"cvgfcvggh_193", slideLock(4, houseLock(2, {7}), 8)},        // the bread bin
        {"xseczdsf_225", cupboardLock(2, houseLock(3), 9)},           // the sideboard
        {"dfd_30", cupboardLock(4, houseLock(4, {18}), 10)},          // the mirror cabinet
        {"xsfd_40", cupboardLock(4, houseLock(6), 11)},               // the headboard's cubby
        {"sadxsfff_49", cupboardLock(4, houseLock(8, {21}), 13)},     // the china cabinet
        {"xzsds_43", cupboardLock(6, houseLock(9, {13}), 14)},        // the icebox
        {"cfdgfg_201", slideLock(4, houseLock(10), 15)},              // the pantry hatch
        {"xsdscvgfg_218", cupboardLock(4, houseLock(11, {15}), 16)},  // the dressing table

        // The bed's footboard: it lets the bed open, and shows the chest at its foot.
        {"cdgfgfcopy2_231",
         Behaviour()
             .at(1, {stop(), jumpWhen({"num5_Corrected"}, 2), dials(4, houseLock(5), gameJump("zoom11"))})
             .at(2, {stop(), showDials("lock5")})},
        // The long-case clock's face: solved, its dials stay where they were set. The clock's waist then opens.
        {"Symbol29copy_233", Behaviour().at(1, {stop(), when({"num7_Corrected"}, {showDials("lock7")}),
                                                dials(4, houseLock(7), gameJump("zoom15"))})},
        {"Symbol42_237", lockDisplay("num7_Corrected", "lock7").standingFor("Symbol29copy_233")},
        {"zsadss_235", Behaviour().at(1, {stop(), jumpWhen({"num7_Corrected"}, 2)}).at(2, {stop(), offer(12)})},
        // The pen, as seen through the glass of the clock's waist.
        {"Symbol43_47", itemHider(12)},
    };
}

// A spoon that comes back out of the pan; once it is taken the stove is ready for the next thing.
Step spoonOffer(int item, const char* nextStage) {
    return inOrder(
        {onceTaken(item, {parentJump(nextStage)}), offer(Offer{.item = item, .afterwards = {parentJump(nextStage)}})});
}

// The spirit stove in the kitchen: lit, it takes a spoon, then the other, then a candle.
Behaviour spiritStove() {
    Behaviour clip;
    clip.label("a", 8).label("b", 9).label("c", 10);
    clip.at(1, {stop(), jumpWhen({"puz_solved2"}, "a"),
                openOnClick("mc", "mc_fun", "puz_solved2", {sound("lighter"), playFrom(2)})});
    clip.at(8, {stop(), onceTaken(3, {goTo("b")})});
    clip.at(9, {stop(), onceTaken(4, {goTo("c")})});
    return clip.at(10, {stop()});
}

Library stove() {
    return {
        {"vbfg_145", spiritStove()},
        {"aadsd_149", useAnimation("i1_Hit", {.last = 35, .freesAt = 34, .end = {spoonOffer(3, "b")}})},
        {"aadsdcopy_153", useAnimation("i2_Hit", {.last = 35, .freesAt = 34, .end = {spoonOffer(4, "c")}})},
        {"xdsfd_155", useAnimation("i11_Hit", {.last = 20, .freesAt = 19, .end = {offer(5)}})},
    };
}

// A bed clip: shut until the footboard's lock is open, then open, then, once its blanket is lifted, showing clue 6.
Behaviour bed(bool firstShowing) {
    Steps opening;
    if (firstShowing) opening.push_back(unless("bed_open", {sound("shellopen")}));
    opening.push_back(goTo(2));
    Steps open{stop()};
    if (firstShowing) open.push_back(write("bed_open"));
    open.push_back(jumpWhen({"puz_solved4"}, 3));
    open.push_back(openOnClick("mc", "mc_fun", "puz_solved4", {goTo(3)}));
    return Behaviour()
        .at(1, {stop(), when({"num5_Corrected"}, opening)})
        .at(2, open)
        .at(3, {stop(), write("Clue_saw6")});
}

Library containers() {
    return {
        {"vcx_142", container({.flag = "puz_solved1", .opening = {.end = {offer(2)}}, .clickSound = "cupboard"})},
        {"vcfgf_251", container({"puz_solved8"})},  // the shower curtain
        {"vbchg_33",
         stages({{"puz_solved3", {.last = 2}}, {"i10_Hit", {.last = 21, .freesAt = 20, .end = {write("Clue_saw5")}}}})
             .at(1, {openOnClick("mc", "mc_fun", "puz_solved3", {playFrom(2)})})},
        {"njkkj_230",
         stages({{"puz_solved5", {.last = 10}}, {"i5_Hit", {.last = 20, .freesAt = 19, .end = {write("Clue_saw7")}}}})
             .at(1, {openOnClick("mc", "mc_fun", "puz_solved5", {playFrom(2)})})},
        {"dzggf_209", bed(false)},
        {"dzggfcopy2_232", bed(true)},
        {"Symbol2_228", pickUp(1)},
        {"Symbol37_54", itemHider(1).standingFor("Symbol2_228")},
    };
}

// What the pocket things hold, in their own views.
Library innerViews() {
    return {
        {"xzsfghg_240",
         useAnimation("i4_Hit",
                      {.last = 40, .sounds = {{4, "spoonshit"}}, .freesAt = 39, .end = {write("Clue_saw1")}})},
        {"xzsffd_246", container({"puz_solved6", {.end = {write("Clue_saw2")}}})},
        {"bvchg_248", container({"puz_solved7", {.last = 77, .end = {offer(17)}}})},
        {"Symbol16_255", pickUp(18)},
        {"Symbol18_253", pickUp(19)},
        {"cxzfd_257", container({"puz_solved9", {.last = 10, .end = {offer(20)}}})},
        {"vvchg_260",
         useAnimation("i20_Hit",
                      {.last = 50, .sounds = {{2, "lipstick"}}, .freesAt = 49, .end = {write("Clue_saw4")}})},
        {"xgf_263", container({"puz_solved10", {.last = 25, .end = {offer(21)}}})},
        {"cdfd_269", container({"puz_solved11", {.end = {write("Clue_saw8")}}})},
        {"cvgfg_271", container({"puz_solved12", {.end = {write("Clue_saw9")}}})},
        {"jjjj_273", container({"puz_solved13", {.end = {write("Clue_saw11")}}})},
    };
}

Library uses() {
    return {
        // The clam shell, cut open by the knife.
        {"czdsf_24",
         useAnimation("i6_Hit", {.last = 18, .sounds = {{17, "shellopen"}}, .freesAt = 17, .end = {offer(7)}})},
        // The fruit dish.
        {"adss_165", useAnimation("i17_Hit", {.last = 19, .end = {write("Clue_saw3")}})},
        // The boiler, whose stuck valve the spanner turns; and the same from across the kitchen.
        {"xxsfcxhghg_239",
         useAnimation("i14_Hit",
                      {.last = 134, .sounds = {{29, "Water1"}}, .freesAt = 133, .end = {write("Clue_saw10")}})},
        {"xxsfcxhghgcopy3_186", useAnimation("i14_Hit", {.last = 77, .freesAt = 76, .end = {write("Clue_saw10")}})
                                    .standingFor("xxsfcxhghg_239")},
        // The front door.
        {"cxzffd_18", ending({.last = 41,
                              .sounds = {{9, "keyinsert"}, {16, "dooropen"}},
                              .start = Ending::Start::WhenPlayed,
                              .flag = "i16_Hit"})},
    };
}

}  // namespace

Library clips() {
    return merged({locks, stove, containers, innerViews, uses});
}

}  // namespace game07
