// What each of The Five Rings' clips does, by its class name in the drawings.
#include <array>

#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game03/tables.h"

namespace game03 {
namespace {

using namespace frame;
using platform::Clip;

using Kind = Need::Kind;

// --- What the locks of this game share

const std::vector<int>& answerOf(const Thing& thing, const std::string& answer) {
    return thing.game.game().answers.at(answer).values;
}

Clip& numberedChild(const Thing& thing, const std::string& stem, std::size_t number) {
    return thing.clip[stem + std::to_string(number)];
}

// Puts the children `<stem>1`, `<stem>2`, … on the frames of the answer. It runs in far views too.
Step showAnswerOn(const std::string& stem, const std::string& answer) {
    return {[=](const Thing& thing) {
                const std::vector<int>& frames = answerOf(thing, answer);
                for (std::size_t i = 0; i < frames.size(); ++i)
                    numberedChild(thing, stem, i + 1).gotoAndStop(frames[i]);
            },
            {{Kind::Answer, answer}},
            true};
}

bool showsAnswer(const Thing& thing, const std::string& stem, const std::string& answer) {
    const std::vector<int>& frames = answerOf(thing, answer);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (numberedChild(thing, stem, i + 1).currentFrame() != frames[i]) return false;
    }
    return true;
}

// Once `arranged` holds and the gates are set: the solved flag, the controls disarmed, and after the delay the
// opening. The controls may have handlers of different names.
Step solveWhen(std::function<bool(const Thing&)> arranged, const std::string& answer, const Flags& gates,
               const std::string& solved, const std::vector<std::pair<std::string, std::string>>& controls, int delay) {
    Steps success{write(solved)};
    for (const auto& [control, handler] : controls) success.push_back(disarm(control, handler));
    success.push_back(delay > 0 ? after(delay, {playFrom(2)}) : playFrom(2));
    return unless(solved, {guarded(std::move(arranged), {{Kind::Answer, answer}}, {when(gates, success)})});
}

std::vector<std::pair<std::string, std::string>> handled(const std::vector<std::string>& controls,
                                                         const std::string& handler) {
    std::vector<std::pair<std::string, std::string>> all;
    for (const std::string& control : controls) all.emplace_back(control, handler);
    return all;
}

// --- The picture stone, the lantern post and the two dial locks

Behaviour pictureStone(bool withGlow) {
    const Lock lock{.answer = "tiles",
                    .gates = {"Clue5_Saw"},
                    .solved = "swappuzzlesolved1",
                    .removes = {24},
                    .clickSound = "",
                    .delay = 500};
    const Animation opening{.last = 17, .freesAt = 16};
    Behaviour clip = tileSwap(10, lock, {offer(16)}, {.tile = "s", .checksOnEntry = true, .opening = opening});
    // The glow that says the stone now listens to its tiles.
    if (withGlow) clip.at(1, {hide("c"), when({"Clue5_Saw"}, {show("c")})});
    return clip;
}

Behaviour lanternPost() {
    const Lock lock{.answer = "rotors", .solved = "num9_Corrected", .clickSound = "", .delay = 0};
    Behaviour clip = rotorLock(lock, {.last = 28, .freesAt = 27}, TurnedBy::Rotors);
    clip.label("a", 28).label("a1", 29);
    clip.at(28, {jumpWhen({"i10_Hit"}, 93)});
    animate(clip, {.last = 93, .freesAt = 92, .end = {write("Clue6_Saw")}}, 29);
    return clip;
}

// A rotor that rests on four stops of its own, and has its lock check only on the stop that the answer names.
Behaviour rotorOn(const std::vector<int>& stopFrames, int target) {
    return rotor({.stops = 4, .checksAtFirstStop = false, .stopFrames = stopFrames, .checkStop = target});
}

Behaviour dialLockOf(int dials, const Lock& lock, const Animation& opening) {
    return dialLock(Dials{.count = dials}, lock, opening).label("end1", opening.last);
}

// The seven-dial cupboard seen in the mirror: its dials turn for nobody, and its key can be reached once it is open.
Behaviour cupboardInMirror(const Lock& lock, int last, int reward) {
    return offeringTwin({lock.solved}, last, {.item = reward}).label("end1", last).at(last, {showDials(lock.answer)});
}

// --- The flower wheels: nine cells of three flowers, turned three at a time by four knobs

Behaviour flowerWheels() {
    static constexpr std::array<std::array<int, 3>, 4> wheels{{{1, 2, 3}, {4, 5, 8}, {6, 7, 9}, {3, 6, 5}}};
    static constexpr std::array<int, 9> startFrames{1, 2, 2, 1, 1, 3, 3, 3, 2};
    const auto knobs = numbered("n", 1, 4);
    const auto cells = numbered("i", 1, 9);

    const Step getpos{[](const Thing& thing) {
                          for (std::size_t i = 0; i < startFrames.size(); ++i) {
                              numberedChild(thing, "i", i + 1).gotoAndStop(startFrames[i]);
                          }
                      },
                      needsOf(Kind::Child, cells), true};
    const auto arranged = [](const Thing& thing) { return showsAnswer(thing, "i", "cells"); };
    const Step checkfun = solveWhen(arranged, "cells", {}, "puzzlesolved17", handled(knobs, "rotateFun"), 300);
    Steps arming;
    for (std::size_t wheel = 0; wheel < wheels.size(); ++wheel) {
        const Step rotateFun{[wheel](const Thing& thing) {
            const auto& [first, second, third] = wheels[wheel];
            Clip& a = numberedChild(thing, "i", first);
            Clip& b = numberedChild(thing, "i", second);
            Clip& c = numberedChild(thing, "i", third);
            const int remembered = c.currentFrame();
            c.gotoAndStop(b.currentFrame());
            b.gotoAndStop(a.currentFrame());
            a.gotoAndStop(remembered);
        }};
        arming.push_back(onClick(knobs[wheel], "rotateFun", {rotateFun, checkfun, playChildOnce(knobs[wheel])}));
    }
    Behaviour clip;
    clip.at(1, {stop(), getpos, jumpWhen({"puzzlesolved17"}, lastFrame), inOrder(arming)});
    animate(clip, {.last = 27, .freesAt = 26, .end = {showAnswerOn("i", "cells"), offer(23)}});
    return clip;
}

// --- The clock-house door: three symbol wheels, each with a forward and a backward button

Behaviour symbolWheels(bool armed) {
    constexpr int symbols = 4;
    constexpr int last = 18;
    const auto wheels = numbered("B", 1, 3);
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"Puzzle_true2"}, last)});
    if (armed) {
        std::vector<std::pair<std::string, std::string>> buttons;
        for (const std::string& number : numbered("", 1, 3)) {
            buttons.emplace_back("C" + number, "clickFun3");
            buttons.emplace_back("L" + number, "clickFun2");
        }
        const auto arranged = [](const Thing& thing) { return showsAnswer(thing, "B", "wheels"); };
        const Step clickFun = solveWhen(arranged, "wheels", {"Clue6_Saw"}, "Puzzle_true2", buttons, 0);
        const auto turning = [](const std::string& wheel, int by) {
            return Step{[=](const Thing& thing) {
                            Clip& clip = thing.clip[wheel];
                            clip.gotoAndStop((clip.currentFrame() - 1 + by + symbols) % symbols + 1);
                        },
                        {{Kind::Child, wheel}}};
        };
        for (const std::string& number : numbered("", 1, 3)) {
            const std::string wheel = "B" + number;
            clip.at(1,
                    {onClick("C" + number, "clickFun3", {turning(wheel, 1), clickFun, playChildOnce("C" + number)}),
                     onClick("L" + number, "clickFun2", {turning(wheel, -1), clickFun, playChildOnce("L" + number)})});
        }
        animate(clip, {.last = last, .freesAt = 17});
    }
    return clip.at(last, {stop(), showAnswerOn("B", "wheels"), offer(18)});
}

Library locks() {
    const Lock moonChest{.answer = "moons",
                         .gates = {"Clue1_Saw"},
                         .solved = "num_corrected1",
                         .removes = {25},
                         .clickSound = "",
                         .delay = 200};
    const Lock charmCupboard{
        .answer = "charms", .solved = "num_corrected2", .removes = {22, 23}, .clickSound = "", .delay = 200};
    const std::vector<int> rotors = answers().at("rotors").values;
    return {
        // The picture stone in the glade, and its twin stone in the grotto.
        {"ewerty_270", pictureStone(true)},
        {"ewertycopy_89", pictureStone(false)},
        {"tyutyu_74", flowerWheels()},
        // The lantern post of the hamlet, and its twin lantern at the shrine; its rotors show butterflies, fish,
        // bells and frogs.
        {"qwewrwertet_220", lanternPost()},
        {"qwewrwertet_285", lanternPost()},
        {"Symbol28copy4_221", rotorOn({1, 11, 21, 30}, rotors[0])},
        {"Symbol29copy2_287", rotorOn({1, 10, 20, 30}, rotors[1])},
        {"Symbol30copy2_223", rotorOn({1, 10, 20, 30}, rotors[2])},
        {"Symbol31copy5_224", rotorOn({1, 11, 20, 30}, rotors[3])},
        {"yuiuyoiuio_186", dialLockOf(10, moonChest, {.last = 27, .freesAt = 26, .end = {offer(19)}})},
        {"rtytutyucopy2_300", dialLockOf(7, charmCupboard, {.last = 28, .freesAt = 27, .end = {offer(20)}})},
        {"rtytutyu_198", cupboardInMirror(charmCupboard, 28, 20)},
        // The clock-house door, its twin door in the ruins, and the same seen in the mirror.
        {"werewteycopy2_302", symbolWheels(true)},
        {"werewteycopy_301", symbolWheels(true)},
        {"werewtey_210", symbolWheels(false)},
    };
}

// --- Boxes that open at a tap

Behaviour box(const std::string& flag, int last, int item) {
    return container({.flag = flag, .opening = {.last = last, .freesAt = last - 1, .end = {offer(item)}}});
}

// A box seen in the mirror: it opens when its box does, and what lies in it can be reached through the glass.
Behaviour boxInMirror(const std::string& flag, int last, int item) {
    return offeringTwin({flag}, last, {.item = item});
}

Library boxes() {
    return {
        {"ewtretry_52", box("Puzzle1", 15, 1)},         // the hollow log
        {"Symbol1_32", box("Puzzle2", 14, 2)},          // the toadstool in the fairy ring
        {"wqrwte_18", box("Puzzle3", 16, 3)},           // the basket on the stall
        {"erteytry_50", box("Puzzle4", 7, 5)},          // the hatbox under the eaves
        {"e46456_55", box("Puzzle5", 10, 4)},           // the geode in the grotto
        {"wqrwetrtyry___195", box("Puzzle6", 10, 25)},  // the root chest
        {"erteytrycopy2_284", boxInMirror("Puzzle4", 7, 5)},
        {"e46456copy2_283", boxInMirror("Puzzle5", 10, 4)},
    };
}

// --- The shrines that a key opens: they open on the ring, and close again once it is taken

struct RingSpot {
    std::string flag;
    int ring;
    int opened;  // the frame where the mouse is free again
    int closed;  // where the second stage frees the mouse
};

Behaviour ringSpot(const RingSpot& spot) {
    const int offered = spot.opened + 1;
    const int last = spot.closed + 1;
    const Offer ring{.item = spot.ring, .before = {playFrom("a1")}};
    Behaviour clip;
    clip.label("a", offered).label("a1", offered + 1);
    clip.at(1, {stop(), jumpWhen({spot.flag}, "a")});
    animate(clip, {.last = offered, .freesAt = spot.opened});
    clip.at(offered, {offer(ring), onceTaken(spot.ring, {goTo(last)})});
    animate(clip, {.last = last, .freesAt = spot.closed}, offered + 1);
    return clip;
}

Library uses() {
    return {
        {"qwrwerewt_23", ringSpot({"i16_Hit", 11, 60, 78})},     // the stump shrine's leaf door
        {"wewqwrwteyt_58", ringSpot({"i19_Hit", 12, 40, 68})},   // the red house's flame niche
        {"rtyrtyutu_189", ringSpot({"i17_Hit", 13, 40, 61})},    // the rose house's flower niche
        {"qwrwtet_191", ringSpot({"i20_Hit", 14, 40, 58})},      // the fountain's drop niche
        {"qwwerwetert_193", ringSpot({"i18_Hit", 15, 36, 55})},  // the shrine's star niche
        // The girl of stone takes the magic stick and gives a key.
        {"werewtety_235", useAnimation("i21_Hit", {.last = 84, .freesAt = 83, .end = {offer(17)}})},

        // The four plants that the spray wakes, and the same from afar.
        {"Symbol49_303",
         useAnimation("i30_Hit1", {.last = 65, .freesAt = 64, .end = {offer(6)}}).at(64, {returnReusable(30)})},
        {"Symbol49copy2_304",
         useAnimation("i30_Hit2", {.last = 65, .freesAt = 64, .end = {offer(7)}}).at(64, {returnReusable(30)})},
        {"Symbol49copy7_305",
         useAnimation("i30_Hit3", {.last = 65, .freesAt = 64, .end = {offer(8)}}).at(64, {returnReusable(30)})},
        {"Symbol49copy6_306",
         useAnimation("i30_Hit4", {.last = 65, .freesAt = 64, .end = {offer(9)}}).at(64, {returnReusable(30)})},
        {"Symbol49copy8_245", twinView("Symbol49_303")},
        {"Symbol49copy9_238", twinView("Symbol49copy2_304")},
        {"Symbol49copy11_243", twinView("Symbol49copy7_305")},
        {"Symbol49copy12_244", twinView("Symbol49copy6_306")},

        // The boards: heads on the ruin wall, balls on the stone table, birds on the well, rings on the shrine.
        {"ewrteryrtuy_60", useAnimation("headsolved1", {.last = 22, .freesAt = 21, .end = {offer(22)}})
                               .at(1, {pieceDisplay("headhit", 4)})},
        {"ewtreyrtuytu_246", useAnimation("stonesolved1", {.last = 13, .freesAt = 12, .end = {offer(21)}})
                                 .at(1, {pieceDisplay("stonehit", 4)})},
        {"uouioipop_35", useAnimation("birdsolved1", {.last = 18, .freesAt = 17, .end = {offer(24)}})
                             .at(1, {pieceDisplay("birdhit", 5)})},
        {"rtyutuyuoi_250",
         ending(
             {.last = 77, .start = Ending::Start::WhenPlayed, .flag = "ringsolved1", .finish = Ending::Finish::AtOnce})
             .at(1, {pieceDisplay("ringhit", 5)})},
    };
}

Library pickUps() {
    return {
        {"Symbol33_72", pickUp(26)},          // the fox head in the nest
        {"Symbol34_66", pickUp(27)},          // the stag head on the bridge
        {"Symbol36_70", pickUp(28)},          // the bear head at the shrine
        {"Symbol35_16", pickUp(29)},          // the hare head in the grotto
        {"Tween24copy3_68", pickUp(30)},      // the spray by the pond
        {"etytrutyuicopy_307", pickUp(10)},   // the candle in the lantern niche
        {"etytrutyuicopy2_267", pickUp(10)},  // the twin niche in the grotto, which holds the same candle
        // The willow's hanging branches: the glade shows through them.
        {"wert_22", clickThroughOverlay()},
    };
}

}  // namespace

Library clips() {
    return merged({locks, boxes, uses, pickUps});
}

}  // namespace game03
