// What each of Emberhold's clips does, by its class name in the drawings.
#include <memory>

#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game04/tables.h"

namespace game04 {
namespace {

using namespace frame;
using platform::Clip;

// Goes on from frame 2 when the flags call for it and the end flag is still clear: a clip that plays by itself.
Step playWhen(const Flags& flags, const std::string& doneFlag, const Spot& from = 2) {
    return when(flags, {unless(doneFlag, {playFrom(from)})});
}

// Plays a child that has no behaviour, such as a bell, once through and back to its first frame.
void swingOnce(Clip& child) {
    if (!child.frameOf("rest")) {
        child.setLabel("rest", 1);
        child.addFrameScript(1, [&child] { child.stop(); });
    }
    child.play();
}

struct CountPuzzle {
    int counters;
    std::string answer;  // how many times each counter has to be clicked
    std::string gate;
    std::string solved;
    int removes = 0;  // the item that leaves the bar when it is solved
};

// Counters `N1`, `N2`, … that count their clicks, and a door `Dr` that opens once every count is right. Nothing shows
// the counts but each counter's own swing, and a count that passes its target spoils the puzzle until the next entry.
Behaviour countPuzzle(const CountPuzzle& puzzle) {
    Steps success{write(puzzle.solved)};
    if (puzzle.removes > 0) success.push_back(removeItem(puzzle.removes));
    success.push_back(after(200, {playChild("Dr")}));
    const Step solve = inOrder(success);

    std::vector<Need> needs = joined({needsOf(Need::Kind::Child, numbered("N", 1, puzzle.counters)),
                                      needsOf(Need::Kind::Flag, {puzzle.gate, puzzle.solved}),
                                      needsOf(Need::Kind::Sound, {"Clicksound"}),
                                      {{Need::Kind::Answer, puzzle.answer}},
                                      solve.needs});
    const Step clkfun{[=](const Thing& thing) {
                          auto counts = std::make_shared<std::vector<int>>(puzzle.counters, 0);
                          for (int index = 0; index < puzzle.counters; ++index) {
                              Clip& counter = thing.clip["N" + std::to_string(index + 1)];
                              arm(counter, "clkfun", [=, &counter] {
                                  thing.game.sound().playsound("Clicksound");
                                  swingOnce(counter);
                                  ++(*counts)[index];
                                  // checkfun
                                  if (*counts != thing.game.game().answers.at(puzzle.answer).values) return;
                                  if (thing.game.data().flag(puzzle.gate)) solve.run(thing);
                              });
                          }
                      },
                      needs};
    const Step openDoor{[](const Thing& thing) { thing.clip["Dr"].gotoAndStop(lastFrame); },
                        needsOf(Need::Kind::Child, {"Dr"}), true};
    Behaviour clip;
    clip.at(1, {stop(),
                guarded([solved = puzzle.solved](const Thing& thing) { return thing.game.data().flag(solved); }, {},
                        {openDoor}),
                unless(puzzle.solved, {clkfun})});
    return clip;
}

// The door of a count puzzle: the puzzle plays it, and sends it to its last frame once solved.
Behaviour countDoor(int item) {
    Behaviour clip;
    clip.at(1, {stop()});
    animate(clip, {.last = 18, .sounds = {{2, "slide"}}, .freesAt = 17, .end = {offer(item)}});
    return clip;
}

Library puzzles() {
    return {
        // The bell rack in the court, and its cupboard.
        {"ftuyj_124", countPuzzle({4, "bells", "count_clue1", "countpuz_solved1"})},
        {"fgre_129", countDoor(2)},
        // The three valves of the gun gallery, and the hatch beside them.
        {"nuil_149", countPuzzle({3, "valves", "count_clue2", "countpuz_solved2", 4})},
        {"buik_150", countDoor(5)},
    };
}

Lock lock(int number, const std::string& answer, std::vector<int> removes = {}) {
    const std::string n = std::to_string(number);
    return {.answer = answer,
            .gates = {"Clue_saw" + n},
            .solved = "num" + n + "_Corrected",
            .removes = std::move(removes),
            .clickSound = "Clicksound"};
}

Library locks() {
    Lock silentSluice = lock(7, "sluice");
    silentSluice.clickSound = "";
    return {
        {"dfdf_371", dialLock(4, lock(1, "emblems"), {.last = 14, .sounds = {{2, "Drawopen"}}, .freesAt = 13})},
        {"sa_376", dialLock(4, lock(2, "signs"), slideOpening(12).then({offer(6)}))},
        {"dfggred_366", dialLock(4, lock(3, "arrows"), {.last = 18, .sounds = {{2, "Drawopen"}}, .freesAt = 17})},
        {"saa_355", dialLock(4, lock(4, "moons"), {.last = 27, .sounds = {{3, "slide"}}, .end = {offer(8)}})},
        {"jk_184", dialLock(4, lock(5, "lantern", {9}), {.last = 19})},
        {"dsd_475", dialLock(4, lock(6, "gauges"), slideOpening(24))},
        // The sluice box in the gun gallery, and the same box on the cistern's side of the wall.
        {"ntyh_531", dialLock(8, silentSluice, {.last = 2})},
        {"ntyhcopy2_719",
         dialLock(8, lock(7, "sluice"), {.last = 2, .end = {unless("water_came", {gameJump("zoom40")})}})},
    };
}

Behaviour turningWheel() {
    Behaviour clip;
    clip.label("a", 15);
    clip.at(1, {stop(), jumpWhen({"i5_Hit"}, lastFrame)}).at(2, {block()}).at(14, {unblock()});
    clip.at(15, {stop(), onClick("wheel", "wheel_fun", {sound("Wheelrotate"), playOn()})});
    clip.at(28, {stop()}).at(42, {stop()});
    clip.at(56, {stop(), unless("Clue_saw2", {write("Clue_saw2")})});
    return clip.at(57, {stop(), goTo("a")});
}

struct Lever {
    std::string handle;  // the use flag of the handle's fitting
    std::string flag;
    int rest;  // "a", where it can be pulled
    int last;
    Steps pull;  // from "a1" on
};

// A lever that takes a click only once its handle is on.
Behaviour lever(const Lever& lever) {
    Behaviour clip;
    clip.label("a", lever.rest).label("a1", lever.rest + 1);
    clip.at(1, {stop(), jumpWhen({lever.handle}, "a")});
    if (lever.rest > 2) clip.at(2, {block()}).at(lever.rest - 1, {unblock()});
    clip.at(lever.rest,
            {stop(), jumpWhen({lever.flag}, lever.last), openOnClick("mc", "mc_fun", lever.flag, {playFrom("a1")})});
    clip.at(lever.rest + 1, {block()}).at(lever.last - 1, {unblock()}).at(lever.last - 1, lever.pull);
    clip.at(lever.last, {stop()});
    return clip;
}

// The two levers of the gun gallery: each drops one of the fire hall's wardens, once the hall's door is broken.
Behaviour leverPair() {
    Behaviour clip;
    clip.label("a", 2).label("a1", 3).label("b", 5).label("b1", 6);
    clip.at(1, {stop(), jumpWhen({"i16_Hit"}, "a")});
    clip.at(2, {stop(), jumpWhen({"puz_solved4"}, "b"),
                openOnClick("mc", "mc_fun", "puz_solved4", {sound("leverdown"), playFrom("a1")}, {"door_broken"})});
    clip.at(3, {block()}).at(4, {unblock(), gameJump("main4")});
    clip.at(5, {stop(), jumpWhen({"puz_solved20"}, lastFrame),
                openOnClick("mc1", "mc_fun1", "puz_solved20", {sound("leverdown"), playFrom("b1")}, {"door_broken"})});
    return clip.at(6, {block()}).at(9, {unblock(), gameJump("main4")}).at(10, {stop()});
}

// The wardens fall, one after each lever; the second smothers the fire.
Behaviour fall(bool tendsFire) {
    const Steps fire = tendsFire ? Steps{checkLoop("firehit")} : Steps{};
    Behaviour clip;
    clip.label("a", 9).label("a1", 10);
    clip.at(1, {stop(), jumpWhen({"puz_solved4", "boys_feldown"}, "a"), playWhen({"puz_solved4"}, "boys_feldown")});
    clip.at(2, {block()}).at(8, {unblock()});
    clip.at(9, fire).at(9, {stop(), write("boys_feldown"), jumpWhen({"puz_solved20", "boys_feldown4"}, lastFrame),
                            playWhen({"puz_solved20"}, "boys_feldown4", "a1")});
    clip.at(10, fire).at(10, {block()}).at(13, {unblock()});
    return clip.at(14, {stop(), write("boys_feldown4")});
}

// Shows its second frame once all the flags are set, and lets every tap pass through it to what lies beneath.
Behaviour shownOnceAll(const Flags& flags) {
    const Step passClicks{[](const Thing& thing) {
        thing.clip.setMouseEnabled(false);
        thing.clip.setMouseChildren(false);
    }};
    Behaviour clip;
    return clip.at(1, {passClicks, stop(), jumpWhen(flags, 2)});
}

Behaviour stone() {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"puz_solved2", "stone_open"}, lastFrame), playWhen({"puz_solved2"}, "stone_open")});
    animate(clip, {.last = 37, .end = {write("stone_open"), offer(14)}});
    return clip;
}

Library mechanisms() {
    const Steps toStone{gameJump("zoom21")};
    const Steps movePillar{playByName("piller")};
    return {
        // The great wheel of the store hall, which wants its sun.
        {"hbj_112", turningWheel()},
        // The floor lever of the store hall, and the same lever from the turning stone.
        {"yhjcopy2_589", lever({"i13_Hit", "puz_solved2", 2, 9, toStone}).at(3, {sound("liverrotate")})},
        {"yhjcopy_346", lever({"i13_Hit", "puz_solved2", 2, 9, {}}).standingFor("yhjcopy2_589")},
        {"knil_337", stone()},
        // The wall lever and the pillar beside it, and the same lever from the lamp niche.
        {"jubyhlcopy3_592", lever({"i25_Hit", "puz_solved3", 12, 65, movePillar}).at(14, {sound("leverdown")})},
        {"jubyhl_349", lever({"i25_Hit", "puz_solved3", 12, 65, {}}).standingFor("jubyhlcopy3_592")},
        {"gvy6u_310", useAnimation("puz_solved3", {.last = 45, .sounds = {{3, "Piller"}}})},
        // The lever pair, seen close and from the gallery.
        {"yuni7copy_703", leverPair()},
        {"yuni7_480", twinView("yuni7copy_703")},
        {"ghjtyj_461", fall(true)},
        {"ghjtyjcopy_685", fall(false).standingFor("ghjtyj_461")},
        // The bar that holds both levers until the iron door is broken in.
        {"leverLatch", shownOnceAll({"door_broken"})},
        // The lantern's signs on the court wall, sharp from afar only once they have been read in the lantern's view.
        {"lanternSignsRead", shownOnceAll({"Clue_saw5"})},
        // The well's bucket lid, the lantern's shutter seen from the lantern and from the gatehouse cabinet, and the
        // lid of the box in the Box.
        {"nukcopy3_581", container({"puz_solved1", {.last = 21, .freesAt = 20, .end = {offer(9)}}})},
        {"sadcas_740", container({"puz_solved5", {.last = 22, .freesAt = 21, .end = {write("Clue_saw5")}}})},
        {"sadcas_386", container({"puz_solved5", {.last = 22, .freesAt = 21}})},
        {"Symbol62_743", container({"puz_solved6", {.last = 31, .freesAt = 30, .end = {offer(25)}}})},
    };
}

// The water that the sluice lets into the cistern: it pours in, and rises again once the boy is in it.
Behaviour water(bool pours) {
    Behaviour clip;
    clip.label("a", 82).label("a1", 83);
    clip.at(1, {jumpWhen({"water_came2"}, "a")}).at(2, {block()}).at(81, {unblock()});
    if (pours) clip.at(2, {sound("waterpour")});
    clip.at(82, {stop(), write("water_came2"), jumpWhen({"i24_Hit", "water_came4"}, lastFrame),
                 playWhen({"i24_Hit"}, "water_came4", "a1")});
    return clip.at(83, {block()}).at(117, {unblock()}).at(118, {stop(), write("water_came4")});
}

Behaviour waterDisplay() {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"num7_Corrected", "water_came"}, lastFrame),
                when({"num7_Corrected"}, {unless("water_came", {goTo(2)})})});
    return clip.at(2, {stop(), write("water_came")}).at(3, {stop()});
}

// The final door. It opens by itself when it is shown, and ends the game.
Behaviour seaGate(Ending::Start start) {
    Behaviour clip = ending({.last = 59, .sounds = {{12, "dooropen"}}, .start = start});
    if (start == Ending::Start::WhenShown) clip.at(1, {jumpWhen({"finaldoor_open"}, lastFrame)});
    return clip.at(58, {write("finaldoor_open")});
}

Library cistern() {
    // Shows what stands on its second frame, the water or the open gate, only once all the flags are set.
    const auto onceAll = [](const Flags& flags) {
        Behaviour clip;
        return clip.at(1, {stop(), jumpWhen(flags, 2)});
    };
    return {
        {"Symbol15_723", waterDisplay()},
        {"ewfewfcopy2_433", water(true)},
        {"ewfewfcopy_655", water(false)},
        {"ewfewfcopy3_728", water(false)},
        {"ewfewfcopy2_730", water(false)},
        {"floodedCistern", onceAll({"water_came"})},
        {"fgtreg_411", seaGate(Ending::Start::WhenPlayed)},
        {"fgtregcopy_729", seaGate(Ending::Start::WhenShown)},
        {"openSeaGate", onceAll({"water_came4", "boys_feldown4"})},
        // The boy is cut down into the water.
        {"Super_Boycopy2_726",
         useAnimation("i24_Hit", {.last = 56, .sounds = {{15, "bladecut"}, {47, "boyfell"}}, .freesAt = 54})
             .at(54, {gameJump("zoom40")})},
        {"Super_Boy_426", useAnimation("i24_Hit", {.last = 60, .freesAt = 56})
                              .at(56, {gameJump("zoom40")})
                              .standingFor("Super_Boycopy2_726")},
    };
}

// The items that lie about: where each is taken, and the hider that stands for it in the other views.
Library looseItems() {
    Library library = pickUpsWithHiders({
        {1, "Symbol2_373"},                    // hammer
        {7, "Symbol6_367"},                    // magnet
        {10, "Symbol19_587", "Symbol46_552"},  // the statue's base, body and head
        {11, "Symbol20_187"},                  //
        {12, "Symbol21_189"},                  //
        {15, "Symbol23_311"},                  // diamond
        {16, "Symbol24_315"},                  // lever handle
        {17, "Symbol25_478"},                  // stones
        {18, "Symbol26_477"},                  //
        {19, "Symbol27_598", "Symbol49_493"},  // fire stick
        {20, "Symbol28_704", "Symbol50_382"},  // signs of the sign door
        {21, "Symbol29_708", "Symbol51_501"},  //
        {22, "Symbol30_713", "Symbol52_205"},  //
        {23, "Symbol31_715", "Symbol53_494"},  //
        {24, "Symbol32copy_724"},              // blade
    });
    // The blade's far views keep their place and lose only the blade; in the burning pit clicks pass it by.
    library["Symbol32_459"] = itemHider(24, "oc").standingFor("Symbol32copy_724");
    const Step passClicks{[](const Thing& thing) {
        thing.clip.setMouseEnabled(false);
        thing.clip.setMouseChildren(false);
    }};
    library["Symbol32copy_502"] = itemHider(24, "oc").at(1, {passClicks});
    return library;
}

// Fired, it takes the player to the door that it aims at, with the mouse still blocked: the shot there ends the block.
Behaviour cannon() {
    const Step toTheShot = unless("ball_hit", {gameJump("zoom30")});
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"i19_Hit"}, 118)}).at(2, {block()}).at(6, {sound("firehit")});
    clip.at(38, {gameJump("zoom30")}).at(40, {stop(), toTheShot});
    return clip.at(118, {stop(), toTheShot});
}

Behaviour doorShot() {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"i19_Hit", "ball_hit"}, lastFrame), playWhen({"i19_Hit"}, "ball_hit")});
    clip.at(2, {block()}).at(22, {sound("canno fire")}).at(47, {write("ball_hit")}).at(48, {unblock()});
    return clip.at(49, {stop(), write("door_broken")});
}

// The iron door as another view shows it: it breaks there too if the shot was cut short.
Behaviour brokenDoor(int last) {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"door_broken", "ball_hit"}, lastFrame), playWhen({"ball_hit"}, "door_broken")});
    animate(clip, {.last = last, .end = {write("door_broken")}});
    return clip;
}

Library uses() {
    return {
        // The chained key, cut loose.
        {"nguk_192", useAnimation("i2_Hit", {.last = 130, .sounds = {{11, "keycut"}}, .end = {offer(3)}})},
        // The strongbox, unlocked.
        {"dsafcde_106",
         useAnimation("i3_Hit", {.last = 36, .sounds = {{16, "keyinsert"}, {24, "slide"}}, .end = {offer(4)}})},
        // The tiled panel, the floor grate and the lamp niche, which show the clues of three locks.
        {"fdgrdeg_79", useAnimation("i6_Hit", {.last = 25, .end = {write("Clue_saw3")}})},
        {"nyujko_132", useAnimation("i7_Hit", {.last = 48, .end = {write("Clue_saw4")}})},
        {"fghtrh_155", useAnimation("i15_Hit", {.last = 4, .end = {write("Clue_saw6")}})},
        // The plastered niche, close and from the court.
        {"rfger_547", useAnimation("i1_Hit1", {.last = 50, .sounds = {{19, "hammer"}}}).at(49, {returnReusable(1)})},
        {"rfgercopy3_100", useAnimation("i1_Hit1", {.last = 50}).at(49, {returnReusable(1)})},
        // The iron shutter: its crank, then the hammer on its rusted catch.
        {"mklcopy_572", stages({{"i8_Hit", {.last = 2}}, {"i1_Hit2", {.last = 52, .sounds = {{7, "hammer"}}}}})
                            .label("end", 52)
                            .at(51, {returnReusable(1)})},
        {"mkl_384", stages({{"i8_Hit", {.last = 2}}, {"i1_Hit2", {.last = 52}}})
                        .label("end", 52)
                        .at(51, {returnReusable(1)})
                        .standingFor("mklcopy_572")},
        // The cannon: two stones down its muzzle, then the fire stick at its breech.
        {"nkyoi_595", stages({{"i17_Hit", {.last = 18, .sounds = {{2, "cannonball"}}}},
                              {"i18_Hit", {.last = 36, .sounds = {{19, "cannonball"}}}}})},
        {"_8bghh_lkcopy7_599", cannon()},
        {"_8bghh_lk_466",
         useAnimation("i19_Hit", {.last = 130, .freesAt = 43}).at(44, {stop()}).standingFor("_8bghh_lkcopy7_599")},
        // The iron door: the shot, and the door as it is seen from the gallery and from the fire hall.
        {"niltyr_608", doorShot()},
        {"niltyr_698", brokenDoor(49)},
        {"niltyrcopy2_402", brokenDoor(32)},
    };
}

Library boards() {
    const auto symbolPiece = [](const std::string& flag, bool sounds) {
        Behaviour piece = socketPiece(flag, 15);
        return sounds ? piece.at(2, {sound("Symbolfix")}) : piece;
    };
    return {
        // The sign door of the fire hall, close and from the hall, and its four signs.
        {"ghytghj_409", useAnimation("dinksolved1", {.last = 20, .sounds = {{10, "dooropen"}}})},
        {"ghytghjcopy_625", useAnimation("dinksolved1", {.last = 20}).standingFor("ghytghj_409")},
        {"Symbol75copy_444", symbolPiece("dinkhit1", true)},
        {"Symbol76copy_448", symbolPiece("dinkhit2", true)},
        {"Symbol77copy_446", symbolPiece("dinkhit3", true)},
        {"Symbol74copy_442", symbolPiece("dinkhit4", true)},
        {"Symbol74copy2_665", symbolPiece("dinkhit4", false).standingFor("Symbol74copy_442")},
        // The plinth in the court, on which the statue stands up piece by piece.
        {"gdtrg_332", useAnimation("sinksolved1", {.last = 14, .sounds = {{2, "statuemove"}}, .end = {offer(13)}})
                          .at(1, {pieceDisplay("sinkhit", 3)})},
    };
}

}  // namespace

Library clips() {
    return merged({puzzles, locks, mechanisms, cistern, looseItems, uses, boards});
}

}  // namespace game04
