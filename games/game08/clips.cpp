// What each of The Twelfth Floor's clips does, by its class name in the drawings.
#include <array>
#include <memory>

#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game08/tables.h"

namespace game08 {
namespace {

using namespace frame;
using platform::Clip;

constexpr const char* clickSound = "butsnd";
constexpr int lockDelay = 300;

// --- Dial locks

// Which stage a lock belongs to, and what it needs of that stage.
enum class Gating {
    None,
    Dials,             // the dials turn only while the stage runs; a solved lock shows open whatever the stage
    DialsAndEndState,  // outside the stage the lock shows shut and does nothing
};

struct LockRow {
    std::string solved;
    std::string answer;
    int dials;
    std::string gate;
    std::string stage;
    Gating gating;
    std::vector<int> removes;
    int last;
    int reward;
};

Lock lockOf(const LockRow& row) {
    return {.answer = row.answer,
            .gates = row.gate.empty() ? Flags{} : Flags{row.gate},
            .solved = row.solved,
            .removes = row.removes,
            .clickSound = clickSound,
            .delay = lockDelay};
}

// The reward lies on `pt1` of the last frame.
Offer reward(int item, const std::string& child = "pt1") {
    return {.item = item, .child = child};
}

Behaviour dialLockOf(const LockRow& row) {
    const Lock lock = lockOf(row);
    const Step dials = unless(row.solved, {dialControls({.count = row.dials}, lock, playFrom(2))});
    const Step endState = jumpWhen({row.solved}, row.last);
    Behaviour clip;
    switch (row.gating) {
        case Gating::None:
            clip.at(1, {stop(), endState, dials});
            break;
        case Gating::Dials:
            clip.at(1, {stop(), endState, when({row.stage}, {dials})});
            break;
        case Gating::DialsAndEndState:
            clip.at(1, {stop(), when({row.stage}, {endState, dials})});
            break;
    }
    animate(clip, {.last = row.last, .end = {showDials(row.answer), offer(reward(row.reward))}});
    return clip;
}

// The parcel: its lid opens with one click while the third stage runs, and four dials lie under it.
Behaviour boxLock() {
    const LockRow row{"puzzlesolved20",         "box", 4,  "Clue3_saw", "puzzlesolved23",
                      Gating::DialsAndEndState, {23},  25, 25};
    const Lock lock = lockOf(row);
    Behaviour clip;
    clip.label("a2", 24).label("end", 25);
    clip.at(1,
            {stop(), when({"puzzlesolved23"}, {jumpWhen({"open3"}, "a2"),
                                               unless("open3", {openOnClick("mc", "mfun", "open3", {playFrom(2)})})})});
    clip.at(2, {block()}).at(23, {unblock()});
    clip.at(24, {stop(), when({"puzzlesolved23"},
                              {jumpWhen({"puzzlesolved20"}, "end"),
                               unless("puzzlesolved20", {dialControls({.count = 4}, lock, goTo("end"))})})});
    clip.at(25, {stop(), unblock(), showDials("box"), offer(reward(25))});
    return clip;
}

Library locks() {
    const std::vector<LockRow> rows{
        {"puzzlesolved1", "laptop", 4, "Clue1_saw", "", Gating::None, {1}, 9, 2},
        {"puzzlesolved2", "cabinet", 5, "open1", "", Gating::None, {2}, 11, 3},
        {"puzzlesolved4", "safe", 4, "cloth_hit1", "", Gating::None, {}, 9, 6},
        {"puzzlesolved5", "clocks", 4, "spray_hit1", "", Gating::None, {}, 12, 7},
        {"puzzlesolved7", "symbols", 3, "puzzlesolved6", "puzzlesolved21", Gating::Dials, {9}, 10, 10},
        {"puzzlesolved9", "tallies", 4, "Clue4_saw", "puzzlesolved21", Gating::DialsAndEndState, {12}, 10, 13},
        {"puzzlesolved10", "ticket", 4, "hammer_hit1", "puzzlesolved21", Gating::DialsAndEndState, {}, 10, 14},
        {"puzzlesolved11", "floors", 4, "red_hit1", "puzzlesolved21", Gating::Dials, {}, 10, 15},
        {"puzzlesolved14", "fuses", 4, "puzzlesolved13", "puzzlesolved22", Gating::Dials, {}, 9, 17},
        {"puzzlesolved17", "intercom", 4, "puzzlesolved16", "puzzlesolved23", Gating::Dials, {}, 10, 20},
        {"puzzlesolved18", "microwave", 4, "", "puzzlesolved23", Gating::DialsAndEndState, {}, 10, 21},
        {"puzzlesolved19", "dice", 2, "open2", "puzzlesolved23", Gating::DialsAndEndState, {}, 10, 22},
    };
    const std::array<const char*, 12> classes{
        "sthsthsryjstyj_394",            // the reception counter's pedestal drawer
        "arharhateht_395",               // the comms cabinet
        "tjstjtsjtaejtsdj_398",          // the manager's wall safe
        "tyyjtykryjhndsgnjrg_404",       // the manager's desk drawer
        "sthsthsryjstyjcopy_408",        // the strongbox on the bookshelf
        "hhhhrthcopy2_424",              // the cash tin on the break room's window sill
        "tyyjtykryjhndsgnjrgcopy_426",   // the filing cabinet
        "hhhhrthcopy_429",               // the noticeboard's key box
        "rehrahrahrahraehtasht_436",     // the staff locker
        "tyyjtykryjhndsgnjrgcopy2_440",  // the drinks cabinet
        "tshrahrah_441",                 // the microwave
        "sthsthsryjstyjcopy4_445",       // the kitchen drawer
    };
    Library all;
    for (std::size_t i = 0; i < rows.size(); ++i) all.emplace(classes.at(i), dialLockOf(rows.at(i)));
    all.emplace("Clue_Box_501", boxLock());  // the parcel, opened in the hand
    return all;
}

// --- The sliding poster

constexpr int positions = 15;
constexpr int blankFrame = 13;

// Which positions each position's tile may slide to, in the order in which they are searched.
const std::array<std::vector<int>, positions + 1>& neighbours() {
    static const std::array<std::vector<int>, positions + 1> lists{{
        {},
        {2, 3, 4, 5, 14},
        {1, 3, 4, 5, 14},
        {1, 2, 4, 5, 14},
        {1, 2, 3, 5, 14},
        {1, 2, 3, 4, 14},
        {14, 15, 7},
        {13, 15, 6},
        {9, 10, 11, 12, 13},
        {8, 10, 11, 12, 13},
        {8, 9, 11, 12, 13},
        {8, 9, 10, 12, 13},
        {8, 9, 10, 11, 13},
        {8, 9, 10, 11, 12, 7},
        {1, 2, 3, 4, 5, 6},
        {6, 7},
    }};
    return lists;
}

// The group of a tile picture: the first six are lit office windows, the next six dark ones; the blank is a gap.
std::string groupOf(int frame) {
    if (frame == blankFrame) return "gap";
    return frame <= 6 ? "lit" : "dark";
}

// The tower across the street, as the window sill shows it: two of its windows have changed places on the poster.
const std::array<std::string, positions + 1>& targetGroups() {
    static const std::array<std::string, positions + 1> target{"",     "lit", "lit",  "lit",  "lit",  "lit",
                                                               "dark", "lit", "dark", "dark", "dark", "dark",
                                                               "dark", "gap", "gap",  "gap"};
    return target;
}

Clip& positionOf(const Thing& thing, int number) {
    return thing.clip["m" + std::to_string(number)];
}

bool posterShowsTarget(const Thing& thing) {
    for (int k = 1; k <= positions; ++k) {
        if (groupOf(positionOf(thing, k).currentFrame()) != targetGroups().at(k)) return false;
    }
    return true;
}

void disarmPositions(const Thing& thing) {
    for (int k = 1; k <= positions; ++k) {
        Clip& position = positionOf(thing, k);
        position.setButtonMode(false);
        position.off(platform::On::Click, "fun2");
    }
}

// A tile slides into the last blank of its neighbour list, and the poster is checked.
void slide(const Thing& thing, int from) {
    Clip& tile = positionOf(thing, from);
    if (tile.currentFrame() == blankFrame) return;
    thing.game.sound().playsound(clickSound);
    int into = 0;
    for (const int next : neighbours().at(from)) {
        if (positionOf(thing, next).currentFrame() == blankFrame) into = next;
    }
    if (into == 0) return;
    Clip& blank = positionOf(thing, into);
    const platform::Point tileHome = tile.position();
    const platform::Point blankHome = blank.position();
    thing.clip.setMouseEnabled(false);
    tile.tween({.x = blankHome.x, .y = blankHome.y, .duration = platform::Millis(500)});
    blank.tween({.x = tileHome.x,
                 .y = tileHome.y,
                 .duration = platform::Millis(500),
                 .done = [thing, &tile, &blank, tileHome, blankHome] {
                     tile.setPosition(tileHome);
                     blank.setPosition(blankHome);
                     blank.gotoAndStop(tile.currentFrame());
                     tile.gotoAndStop(blankFrame);
                     thing.clip.setMouseEnabled(true);
                     if (!posterShowsTarget(thing)) return;
                     disarmPositions(thing);
                     thing.game.write("puzzlesolved8");
                     thing.clip.gotoAndPlay(2);
                 }});
}

Behaviour slidingPoster() {
    const Step setUp{[](const Thing& thing) {
                         const bool armed = thing.game.data().flag("puzzlesolved21");
                         for (int k = 1; k <= positions; ++k) {
                             Clip& position = positionOf(thing, k);
                             position.gotoAndStop(k <= 12 ? k : blankFrame);
                             if (armed && thing.live) arm(position, "fun2", [thing, k] { slide(thing, k); });
                         }
                     },
                     needsOf(Need::Kind::Child, numbered("m", 1, positions)), true};
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"puzzlesolved8"}, 10), unless("puzzlesolved8", {setUp})});
    animate(clip, {.last = 10, .end = {offer(reward(12, "pt2")), offer(reward(11))}});
    return clip;
}

// A window of the poster: twelve pictures and the gap, each at rest.
Behaviour posterTile() {
    Behaviour tile;
    for (int frame = 1; frame <= blankFrame; ++frame) tile.at(frame, {stop()});
    return tile;
}

Library poster() {
    return {
        {"sthshsthshsthtshshttttt_409", slidingPoster()},  // the skyline poster in the manager's office
        {"Symbol13copy4_411", posterTile()},
    };
}

// --- Boards and panels

// A step of its own that reads and writes the clip directly.
Step acting(std::function<void(const Thing&)> action, std::vector<Need> needs = {}, bool looks = false) {
    return {std::move(action), std::move(needs), looks};
}

// Lights the lamp of every key pressed so far; once no lamp is still ringing, the mouse is free again.
Step speedDialCheck(const std::vector<std::string>& lamps, const std::vector<std::string>& keys) {
    return acting([lamps, keys](const Thing& thing) {
        bool all = true;
        bool ringing = false;
        for (int k = 0; k < 3; ++k) {
            Clip& lamp = thing.clip[lamps.at(k)];
            if (thing.clip[keys.at(k)].currentFrame() == 2) {
                lamp.gotoAndStop("a2");
            } else {
                all = false;
            }
            ringing = ringing || (lamp.playing() && lamp.currentLabel() != "a2");
        }
        if (all && !thing.game.data().flag("puzzlesolved6")) {
            thing.game.write("puzzlesolved6");
            for (const std::string& key : keys) {
                thing.clip[key].setButtonMode(false);
                thing.clip[key].off(platform::On::Click, "mfun1");
            }
        }
        if (!ringing) thing.game.data().enabletrue();
    });
}

// The desk phone's three speed-dial keys: each must be pressed once. Its lamps light in turn as the line rings.
Behaviour speedDialPanel() {
    const auto lamps = numbered("s", 1, 3);
    const auto keys = numbered("m", 1, 3);
    Steps armKeys;
    for (int k = 1; k <= 3; ++k) {
        const std::string key = "m" + std::to_string(k);
        armKeys.push_back(onClick(key, "mfun1", {sound(clickSound), acting([key, lamps](const Thing& thing) {
                                                     thing.clip[key].gotoAndStop(2);
                                                     for (const std::string& lamp : lamps) {
                                                         if (thing.clip[lamp].currentFrame() == 1) {
                                                             thing.clip[lamp].gotoAndPlay(2);
                                                         }
                                                     }
                                                 })}));
    }
    Behaviour panel;
    panel.at(1, {stop(), jumpWhen({"puzzlesolved6"}, 2),
                 unless("puzzlesolved6", {when({"puzzlesolved21"}, {inOrder(armKeys)})})});
    panel.at(2, {stop(), acting(
                             [lamps](const Thing& thing) {
                                 for (const std::string& lamp : lamps) thing.clip[lamp].gotoAndStop("a2");
                             },
                             needsOf(Need::Kind::Child, lamps), true)});
    panel.operations["checkFun"] = speedDialCheck(lamps, keys);
    return panel;
}

// A lamp of the phone: it rings through its frames, blocking the mouse while it flashes, then goes out again and has
// the panel check; lit, it rests on "a2".
Behaviour ringingLamp(const std::vector<std::pair<int, bool>>& blocks) {
    Behaviour lamp;
    lamp.label("a2", 43);
    lamp.at(1, {stop()}).at(2, {block()});
    for (const auto& [frame, blocking] : blocks) lamp.at(frame, {blocking ? block() : unblock()});
    const Step check = callHolder("checkFun");
    return lamp.at(42, {acting([check](const Thing& thing) {
                       thing.clip.gotoAndStop(1);
                       check.run(thing);
                   })});
}

// The rota board: three icons, each in its own socket, and the Mobile behind it once all are in.
Behaviour iconBoard() {
    const Flags pieces{"icon1_hit1", "icon2_hit1", "icon3_hit1"};
    Behaviour board;
    board.at(1, {stop(), jumpWhen({"puzzlesolved21", "puzzlesolved12"}, 10)});
    animate(board, {.last = 10, .end = {offer(reward(16))}});
    board.operations["checkFun"] = unless("puzzlesolved12", {when(pieces, {write("puzzlesolved12"), playFrom(2)})});
    return board;
}

Behaviour iconPiece(const std::string& flag) {
    return useAnimation(flag, {.last = 13, .end = {unless("puzzlesolved12", {callHolder("checkFun")})}});
}

// The fuse board: four breakers, each with the lamp that it powers.
Behaviour fuseBoard() {
    Steps armBreakers;
    for (int k = 1; k <= 4; ++k) {
        const std::string breaker = "m" + std::to_string(k);
        const std::string lamp = "n" + std::to_string(k);
        armBreakers.push_back(onClick(breaker, "mfun",
                                      {sound(clickSound), acting(
                                                              [breaker, lamp](const Thing& thing) {
                                                                  const int next =
                                                                      thing.clip[breaker].currentFrame() == 1 ? 2 : 1;
                                                                  thing.clip[breaker].gotoAndStop(next);
                                                                  thing.clip[lamp].gotoAndStop(next);
                                                                  for (int i = 1; i <= 4; ++i) {
                                                                      const std::string n = std::to_string(i);
                                                                      if (thing.clip["m" + n].currentFrame() != 2 ||
                                                                          thing.clip["n" + n].currentFrame() != 2) {
                                                                          return;
                                                                      }
                                                                  }
                                                                  thing.game.write("puzzlesolved13");
                                                              },
                                                              needsOf(Need::Kind::Child, {lamp}))}));
    }
    return Behaviour()
        .at(1, {stop(), jumpWhen({"puzzlesolved13"}, 2),
                unless("puzzlesolved13", {when({"puzzlesolved22"}, {inOrder(armBreakers)})})})
        .at(2, {stop()});
}

// The bank of twelve light switches, to be set as the T-shirt's print shows; the cut shirt's print is its key.
Behaviour switchBank() {
    Steps armSwitches;
    for (int k = 1; k <= 12; ++k) {
        const std::string name = "m" + std::to_string(k);
        armSwitches.push_back(
            onClick(name, "mfun",
                    {sound(clickSound), acting(
                                            [name](const Thing& thing) {
                                                Clip& flipped = thing.clip[name];
                                                flipped.gotoAndStop(flipped.currentFrame() == 1 ? 2 : 1);
                                                const std::vector<int>& target = targetsOf(thing, "switches");
                                                for (int i = 1; i <= 12; ++i) {
                                                    if (thing.clip["m" + std::to_string(i)].currentFrame() !=
                                                        target.at(i - 1)) {
                                                        return;
                                                    }
                                                }
                                                if (!thing.game.data().flag("knife_hit2")) return;
                                                thing.game.bar().visiblefalse(17);
                                                thing.game.write("puzzlesolved15");
                                                thing.game.data().enablefalse(&thing.clip);
                                                Clip& board = thing.clip;
                                                board.after(platform::Millis(200), [&board] { board.gotoAndPlay(2); });
                                            },
                                            {{Need::Kind::Answer, "switches"}, {Need::Kind::Flag, "knife_hit2"}})}));
    }
    Behaviour board;
    board.at(1, {stop(), jumpWhen({"puzzlesolved15"}, 10),
                 unless("puzzlesolved15", {when({"puzzlesolved22"}, {inOrder(armSwitches)})})});
    animate(board, {.last = 10, .end = {offer(reward(19, "pt2")), offer(reward(18))}});
    return board;
}

// The intercom: with its call button back in, each press plays the next digit of the message, four in all.
Behaviour intercom() {
    const Step next = acting([](const Thing& thing) {
        if (thing.clip.currentFrame() < 6) thing.clip.gotoAndStop(thing.clip.currentFrame() + 1);
    });
    Behaviour stepper;
    stepper.at(1, {stop()});
    stepper.at(2, {stop(), when({"puzzlesolved23"}, {onClick("m1", "mfun", {sound(clickSound), next})})});
    for (int frame = 3; frame <= 5; ++frame) stepper.at(frame, {stop()});
    return stepper.at(6, {stop(), write("puzzlesolved16")});
}

// The tea tray by the sink: two cups on it, then its tap pours them out and the tray slides aside.
Behaviour teaTray() {
    Behaviour tray;
    tray.label("a2", 2).label("a3", 3);
    tray.at(1, {stop(), when({"puzzlesolved23", "cup1_hit1", "cup2_hit1"}, {goTo("a2")})});
    tray.at(2, {stop(), jumpWhen({"open2"}, 51),
                unless("open2", {when({"puzzlesolved23"}, {openOnClick("mc", "mfun", "open2", {playFrom("a3")})})})});
    tray.at(3, {block()}).at(13, {sound("pour")}).at(50, {unblock()}).at(51, {stop()});
    return tray;
}

Library boards() {
    return {
        {"reshsthrtsjyddydjyjdyryj_407", speedDialPanel()},  // the manager's desk phone
        {"rtsjeyjtykyukicopy2_102", ringingLamp({{15, false}, {17, true}, {41, false}})},
        {"rtsjeyjtykyukicopy3_101", ringingLamp({{5, false}, {7, true}, {41, false}})},
        {"rtsjeyjtykyukicopy_103", ringingLamp({{17, false}, {19, true}, {39, false}})},
        {"tsjtsrjstjtaesjtsjtsjstrjss_430", iconBoard()},  // the staff rota board
        {"sr6dicopy_432", iconPiece("icon1_hit1")},
        {"rhraherharaheaerhahcopy2_431", iconPiece("icon2_hit1")},
        {"rhraherharaheaerhahcopy3_433", iconPiece("icon3_hit1")},
        {"igfofuidyi_434", fuseBoard()},
        {"rshesharherarhaaaaaewr_438", switchBank()},
        {"hhrthrehsste_439", intercom()},
        {"sjtrjythythsrcopy_305", useAnimation("blue_hit1", {.last = 13, .end = {parentJump(2)}})},  // its button
        {"arhharharheaheahaaaade_444", teaTray()},
        {"_4675887_374", shownWhile("cup1_hit1")},  // the first cup on the tray
        {"rh88_375", shownWhile("cup2_hit1")},      // the second
    };
}

// --- What wakes each lock

// The lamp on a lock that lights once all that wakes the lock has happened: its stage runs, its clue has been found.
// Unlit, the lock's dials lie in shadow. A lamp that also bears its stage's knob has a third look: the stage runs, its
// knob is lit, and the lamp waits for the clue. It only shows, in the lock's close-up and from afar alike.
Behaviour wakeLamp(const Flags& wakes) {
    Behaviour clip;
    clip.changes = false;
    return clip.at(1, {acting(
                          [wakes](const Thing& thing) {
                              const Data& data = thing.game.data();
                              const bool knobLit = thing.clip.totalFrames() >= 3 && data.flag(wakes.front());
                              thing.clip.gotoAndStop(data.allSet(wakes) ? 2 : knobLit ? 3 : 1);
                              thing.clip.setMouseEnabled(false);
                          },
                          needsOf(Need::Kind::Flag, wakes), true)});
}

Library wakeLamps() {
    return {
        {"strongboxLamp", wakeLamp({"puzzlesolved21", "puzzlesolved6"})},       // by the desk phone, in the first stage
        {"cashTinLamp", wakeLamp({"puzzlesolved21", "Clue4_saw"})},             // by the tally paper
        {"filingCabinetLamp", wakeLamp({"puzzlesolved21", "hammer_hit1"})},     // by the vending machine's lever
        {"keyBoxLamp", wakeLamp({"puzzlesolved21", "red_hit1"})},               // by the lift's red lamp
        {"lockerLamp", wakeLamp({"puzzlesolved22", "puzzlesolved13"})},         // by the fuses, in the second stage
        {"drinksCabinetLamp", wakeLamp({"puzzlesolved23", "puzzlesolved16"})},  // by the intercom, in the third
        {"microwaveLamp", wakeLamp({"puzzlesolved23"})},                        // by the third stage itself
        {"kitchenDrawerLamp", wakeLamp({"puzzlesolved23", "open2"})},           // by the poured-out tray
        // The boards and the parcel, woken by their stage alone.
        {"phoneLamp", wakeLamp({"puzzlesolved21"})},
        // The strongbox pictured beside the desk phone's lamps: lit once its three keys have woken the strongbox.
        {"phoneStrongboxLamp", wakeLamp({"puzzlesolved6"})},
        {"posterLamp", wakeLamp({"puzzlesolved21"})},
        {"fuseBoardLamp", wakeLamp({"puzzlesolved22"})},
        {"switchBankLamp", wakeLamp({"puzzlesolved22"})},
        {"intercomLamp", wakeLamp({"puzzlesolved23"})},
        {"trayLamp", wakeLamp({"puzzlesolved23"})},
        {"parcelLamp", wakeLamp({"puzzlesolved23"})},
        // The first lever's knob where no lamp stands (the vending machine, the lift panel, the rota board): lit from
        // the moment the lever starts the stage.
        {"stageBadgeI", wakeLamp({"puzzlesolved21"})},
    };
}

// --- Pick-ups, covers and what the items do

// A cover on the back of a mobile: while its gate is set (if it has one) it opens with a click.
Behaviour cover(const std::string& flag, const std::string& gate = {}) {
    const Step opens =
        inOrder({jumpWhen({flag}, 2), unless(flag, {openOnClick("mc", "fun1", flag, {sound(clickSound), goTo(2)})})});
    return Behaviour().at(1, {stop(), gate.empty() ? opens : when({gate}, {opens})}).at(2, {stop()});
}

// The floor hatch under the middle desk: it takes taps only once the detector has found what lies beneath (and so
// once the bomb under it has been uncovered).
Behaviour hatch() {
    return Behaviour().at(1, {acting(
                                 [](const Thing& thing) {
                                     const bool found = thing.game.data().flag("detect_hit1") ||
                                                        thing.game.data().flag("puzzlesolved3");
                                     thing.clip.setMouseEnabled(found);
                                     thing.clip.setButtonMode(found);
                                 },
                                 {{Need::Kind::Flag, "detect_hit1"}, {Need::Kind::Flag, "puzzlesolved3"}}, true)});
}

// The bomb under the hatch: once the detector has been used it is uncovered, and can be taken.
Behaviour bomb() {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"puzzlesolved3"}, 72),
                when({"detect_hit1"}, {unless("puzzlesolved3", {write("puzzlesolved3"), block(), playFrom(2)})})});
    return clip.at(71, {unblock()}).at(72, {stop(), offer(reward(4))});
}

// The T-shirt, spread out: it unfolds by itself once the second stage runs; the knife then cuts its sewn patch.
Behaviour tshirt() {
    Behaviour clip;
    clip.label("a2", 18).label("a3", 19);
    clip.at(1, {stop(), when({"puzzlesolved22"}, {jumpWhen({"tshirt_hit1"}, 18),
                                                  unless("tshirt_hit1", {write("tshirt_hit1"), playFrom(2)})})});
    clip.at(2, {block()}).at(17, {unblock()});
    clip.at(18, {stop(), jumpWhen({"knife_hit2"}, 89)});
    clip.at(19, {block()}).at(88, {unblock()});
    return clip.at(89, {stop(), returnReusable(7)});
}

// The bomb's wires: the cut, and the way back to the floor, where the ending takes over.
Behaviour wires() {
    Behaviour clip;
    clip.at(1, {stop(), jumpWhen({"cutter_hit1"}, 29)}).at(2, {block()});
    return clip.at(29, {stop(), removeItem(4), gameJump("main1")});
}

// Dawn over the open-plan floor once the bomb is safe.
Behaviour dawn() {
    Behaviour clip = ending({.last = 24, .finish = Ending::Finish::AtOnce, .startsWhen = {"cutter_hit1"}});
    return clip.at(1, {jumpWhen({"puzzlesolved24"}, 24), when({"cutter_hit1"}, {write("puzzlesolved24")})});
}

Library pickUpsAndUses() {
    return {
        {"Symbol104_392", pickUps({reward(1)})},   // the laptop on the reception counter
        {"Symbol117_396", pickUps({reward(5)})},   // the cleaner's cloth on the coat stand
        {"Symbol139_447", pickUps({reward(24)})},  // the parcel on the mail trolley
        {"Symbol106_390", itemHider(1, "pt1").standingFor("Symbol104_392")},
        {"Symbol143_162", itemHider(5).standingFor("Symbol117_396")},
        {"Clue_Box_254", itemHider(24).standingFor("Symbol139_447")},
        {"_8hr689_234", hatch()},
        {"Symbol14copy9_457", cover("open1")},                                 // the first mobile's back
        {"Symbol14copy5_460", cover("open4")},                                 // the second mobile's back
        {"Symbol14copy10_485", cover("open5", "puzzlesolved21")},              // the third mobile's back
        {"Symbol14copy11_495", cover("open6", "puzzlesolved22")},              // the fourth mobile's back
        {"dyjsrtjjstj_292", useAnimation("cloth_hit1", {.last = 37})},         // the whiteboard, wiped
        {"hshtshtshtsjdyjdfh_263", useAnimation("spray_hit1", {.last = 74})},  // the partition, sprayed
        {"sdfrecopy3_405", useAnimation("knife_hit1", {.last = 69,
                                                       .end = {returnReusable(7), offer(reward(9, "pt2")),
                                                               offer(reward(8))}})},  // the courier box, cut open
        {"htjstsjtjs_490", tshirt()},
        {"rewghraehththeht_446", useAnimation("key1_hit1", {.last = 26, .end = {offer(reward(23))}})},
        {"_4f576h_487", wires()},
        {"sttsrjsjryjsr_138", bomb()},
        {"Symbol17copy5_164", dawn()},
        {"tshtshtsjcopy4_463", leverPanel()},
    };
}

// The vending machine and the lift panel show their end state only while the first stage runs.
Library stageOneUses() {
    Behaviour vending;
    vending.at(1, {stop(), jumpWhen({"puzzlesolved21", "hammer_hit1"}, 41)});
    animate(vending, {.last = 41});
    Behaviour lift;
    lift.at(1, {stop(), jumpWhen({"puzzlesolved21", "red_hit1"}, 44)});
    animate(lift, {.last = 44});
    return {{"stjstjsrjy_124", vending}, {"yjdyjrdjdyjkdtykdjdtykt_70", lift}};
}

// --- Twin views: each shows, from afar or from another room, the state of the clip that it stands for.

Library twins() {
    const std::vector<std::pair<const char*, const char*>> pairs{
        {"_457j8_257", "sthsthsryjstyj_394"},
        {"s7h68_323", "arharhateht_395"},
        {"_457568_58", "tjstjtsjtaejtsdj_398"},
        {"tyt88j8_334", "tyyjtykryjhndsgnjrg_404"},
        {"u8679_80", "reshsthrtsjyddydjyjdyryj_407"},
        {"_5765e8_266", "sthsthsryjstyjcopy_408"},
        {"g68568_105", "sthshsthshsthtshshttttt_409"},
        {"_647h8_255", "hhhhrthcopy2_424"},
        {"rthu7698_344", "tyyjtykryjhndsgnjrgcopy_426"},
        {"ruh796j_278", "hhhhrthcopy_429"},
        {"ruytii_361", "tsjtsrjstjtaesjtsjtsjstrjss_430"},
        {"e6u8679_367", "sr6dicopy_432"},
        {"_67u98_366", "rhraherharaheaerhahcopy2_431"},
        {"ruytiti_368", "rhraherharaheaerhahcopy3_433"},
        {"_7yg68_44", "igfofuidyi_434"},
        {"_6yg858_294", "rehrahrahrahraehtasht_436"},
        {"waerwf464_385", "rshesharherarhaaaaaewr_438"},
        {"_8h67r_349", "tyyjtykryjhndsgnjrgcopy2_440"},
        {"_6g58_134", "tshrahrah_441"},
        {"_68679_250", "sthsthsryjstyjcopy4_445"},
        {"_576h8_370", "arhharharheaheahaaaade_444"},
        {"ty688_130", "rewghraehththeht_446"},
    };
    Library all;
    for (const auto& [twin, original] : pairs) all.emplace(twin, twinView(original));
    // The courier box seen from across the break room: its Mobile can be taken from there too, never its paper.
    Behaviour box = offeringTwin({"knife_hit1"}, 69, reward(8));
    box.at(69, {onceTaken(9, {hide("pt2")})});
    all.emplace("e5y6h8_389", box);
    return all;
}

}  // namespace

Library clips() {
    return merged({locks, poster, boards, wakeLamps, pickUpsAndUses, stageOneUses, twins});
}

}  // namespace game08
