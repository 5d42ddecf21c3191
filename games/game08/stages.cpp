// The bomb's three timed stages. The lever panel starts them one after another; each shows its countdown on the
// stage clock, and the first and the third undo their own progress when their clock runs out.
//
// The counters are shared: `trainCount` holds the seconds, `trainCount2` the minutes and `trainCount3` the hours,
// each counted in seconds. Every tick wraps a counter that stands at 0 or below before it counts it down, so the
// clock never reads "-1" or "60".
#include <algorithm>
#include <array>

#include "frame/countdown.h"
#include "frame/game_mc.h"
#include "frame/kinds.h"
#include "games/game08/tables.h"

namespace game08 {
namespace {

using namespace frame;

constexpr int stageOneSeconds = 47;
constexpr int stageTwoMinutes = 3000;
constexpr int stageThreeHours = 14400;
constexpr int failureDelay = 200;

int counter(GameMc& game, const std::string& name) {
    const Count& value = game.data().counters.at(name);
    return std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
}

bool is(GameMc& game, const char* flag) {
    return game.data().flag(flag);
}

// Counts one of the counters down, first wrapping it round to `full` if it has run out.
int countDown(GameMc& game, const std::string& name, int full) {
    int value = counter(game, name);
    if (value <= 0) value = full;
    game.writeCounter(name, value - 1);
    return value - 1;
}

std::string twoDigits(int value) {
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

std::string stageOneFace(GameMc& game) {
    return "03:20:" + twoDigits(counter(game, "trainCount") % 60);
}

std::string stageTwoFace(GameMc& game) {
    return "03:" + twoDigits(counter(game, "trainCount2") / 60) + ":" + twoDigits(counter(game, "trainCount") % 60);
}

std::string stageThreeFace(GameMc& game) {
    return twoDigits(counter(game, "trainCount3") / 3600) + ":" + twoDigits(counter(game, "trainCount2") / 60) + ":" +
           twoDigits(counter(game, "trainCount") % 60);
}

// The clock's bezel, and the time left under it, show exactly while its read-out does.
void syncBezel(GameMc& game) {
    const bool shown = game.control("trainText").visible();
    for (const char* part : {"trainBezel", "trainLeft", "trainEnd", "trainStage"}) game.control(part).setVisible(shown);
}

// The counters of the stage clock, to look ahead without writing them.
struct Counters {
    int seconds;
    int minutes;
    int hours;
};

Counters countersOf(GameMc& game) {
    return {counter(game, "trainCount"), counter(game, "trainCount2"), counter(game, "trainCount3")};
}

constexpr int wrapped(int value, int full) {
    return value <= 0 ? full : value;
}

// How many stage-3 ticks are left before its clock shows "03:50:47", as `timerfun_train3` counts them.
int stageThreeTicksLeft(Counters clock) {
    const auto runOut = [&clock] {
        return clock.hours / 3600 == 3 && clock.minutes / 60 == 50 && clock.seconds % 60 == 47;
    };
    if (runOut()) return 0;
    constexpr int longest = 3 * 3600;
    for (int ticks = 1; ticks <= longest; ++ticks) {
        const bool hourStruck = clock.hours / 3600 == 4 && clock.minutes / 60 == 0 && clock.seconds % 60 == 0;
        clock.seconds = wrapped(clock.seconds, 60) - 1;
        clock.minutes = wrapped(clock.minutes, 3600) - 1;
        if (hourStruck) --clock.hours;
        if (runOut()) return ticks;
    }
    return longest;
}

std::string minutesAndSeconds(int millis) {
    const int seconds = millis / 1000;
    return std::to_string(seconds / 60) + ":" + twoDigits(seconds % 60);
}

// What the bezel says under the bomb's own read-out: how long the running stage has left, and the reading at which
// it runs out.
void showTimeLeft(GameMc& game) {
    std::string left = "NO LIMIT";
    std::string end = "this stage cannot run out";
    if (is(game, "puzzlesolved23")) {
        left = minutesAndSeconds(stageThreeTicksLeft(countersOf(game)) * 900);
        end = "ends at bomb 03:50:47";
    } else if (is(game, "puzzlesolved22")) {
        end = "lever III starts the last stage";
    } else if (is(game, "puzzlesolved21") && !is(game, "open5")) {
        left = minutesAndSeconds(std::max(counter(game, "trainCount") % 60 - 12, 0) * 8700);
        end = "ends at bomb 03:20:12";
    } else if (is(game, "puzzlesolved21")) {
        left = "SAFE";
        end = "lever II starts the next stage";
    }
    // The knob of the lever whose stage is the latest started: the locks marked with it work now.
    const int latest = is(game, "puzzlesolved23") ? 3 : is(game, "puzzlesolved22") ? 2 : 1;
    game.control("trainStage").gotoAndStop(latest);
    game.control("trainLeft").setText(left);
    game.control("trainEnd").setText(end);
}

// A stage that has run out says so until its lever is worked again, or the bomb is looked at.
void showRanOut(GameMc& game, const char* lever) {
    platform::Clip& notice = game.control("trainRanOut");
    notice["trainRanOutLever"].setText(std::string("Pull lever ") + lever + " again to start it anew.");
    notice.setVisible(true);
}

void hideRanOut(GameMc& game) {
    game.control("trainRanOut").setVisible(false);
}

void hideClock(GameMc& game) {
    game.control("trainText").setVisible(false);
    syncBezel(game);
}

void clear(GameMc& game, std::initializer_list<const char*> flags) {
    for (const char* flag : flags) game.write(flag, false);
}

void removeItems(GameMc& game, std::initializer_list<int> items) {
    for (const int item : items) game.bar().visiblefalse(item);
}

// Stage 1 run out: its puzzles, their rewards and the second lever's cover are undone.
void trainReset1(GameMc& game) {
    if (is(game, "puzzlesolved21") || is(game, "puzzlesolved22")) return;
    game.writeCounter("trainCount", stageOneSeconds);
    clear(game, {"puzzlesolved6",  "puzzlesolved7",  "puzzlesolved8", "puzzlesolved9",  "puzzlesolved10",
                 "puzzlesolved11", "puzzlesolved12", "icon1_taken1",  "icon2_taken1",   "icon3_taken1",
                 "paper2_taken1",  "hammer1_taken1", "red1_taken1",   "mobile3_taken1", "hammer_hit1",
                 "red_hit1",       "icon1_hit1",     "icon2_hit1",    "icon3_hit1",     "open5"});
    // The strongbox, closed again, needs the symbol key once more: offer it again if its lock has used it up.
    if (game.bar().slotOf(9) == nullptr) clear(game, {"paper1_taken1"});
    removeItems(game, {10, 11, 12, 13, 14, 15, 16});
}

// What is in sight is then shown again from the flags, so that its lamps, pinned icons and the open bomb's levers take
// back at once what the stage has undone.
void failStageOne(GameMc& game) {
    game.countdown("stage1").stop();
    game.control("trainText").setText("03:20:12");
    clear(game, {"puzzlesolved21"});
    hideClock(game);
    trainReset1(game);
    game.scenes().showAgain();
    showRanOut(game, "I");
}

// Stage 3 run out: the tray, the drawers and the box are undone, and the clock starts again from 04:50:47.
void trainReset3(GameMc& game) {
    if (is(game, "puzzlesolved23")) return;
    game.writeCounter("trainCount", stageOneSeconds);
    game.writeCounter("trainCount2", stageTwoMinutes);
    game.writeCounter("trainCount3", stageThreeHours);
    clear(game, {"puzzlesolved23", "puzzlesolved17", "puzzlesolved18", "puzzlesolved19", "puzzlesolved20",
                 "teacup_taken1", "teacup_taken2", "key1_taken2", "paper3_taken1", "box_taken1", "cutter_taken1",
                 "cup1_hit1", "cup2_hit1", "key1_hit1", "open2"});
    removeItems(game, {24, 25, 23, 22, 21, 20});
}

void failStageThree(GameMc& game) {
    // A failure scheduled twice (by the tick and by the lever panel) undoes the stage once.
    if (!is(game, "puzzlesolved23")) return;
    game.countdown("stage3").stop();
    clear(game, {"puzzlesolved23"});
    hideClock(game);
    trainReset3(game);
    game.scenes().showAgain();
    showRanOut(game, "III");
}

void timerfun_train(GameMc& game) {
    countDown(game, "trainCount", 60);
    showTimeLeft(game);
    if (stageOneFace(game) == "03:20:12" && is(game, "puzzlesolved21") && !is(game, "open5")) {
        game.after(failureDelay, [&game] { failStageOne(game); });
    }
}

void timerfun_train2(GameMc& game) {
    if (!is(game, "puzzlesolved22")) return;
    countDown(game, "trainCount", 60);
    countDown(game, "trainCount2", 3600);
    showTimeLeft(game);
}

// The stage-3 check, also run when the lever panel shows that stage 3 has started.
void traincheckFun3(GameMc& game) {
    if (stageThreeFace(game) == "03:50:47" && is(game, "puzzlesolved23")) {
        game.after(failureDelay, [&game] { failStageThree(game); });
    } else if (is(game, "cutter_hit1")) {
        game.countdown("stage3").stop();
        syncBezel(game);
        game.bar().visiblefalse(18);
    }
}

void timerfun_train3(GameMc& game) {
    if (!is(game, "puzzlesolved23")) return;
    const bool hourStruck = stageThreeFace(game) == "04:00:00";
    countDown(game, "trainCount", 60);
    countDown(game, "trainCount2", 3600);
    if (hourStruck) game.writeCounter("trainCount3", counter(game, "trainCount3") - 1);
    showTimeLeft(game);
    traincheckFun3(game);
}

}  // namespace

std::map<std::string, CountdownForm> stageClocks() {
    return {
        {"stage1", {.text = "trainText", .period = 8700, .tick = timerfun_train, .face = stageOneFace}},
        {"stage2", {.text = "trainText", .period = 900, .tick = timerfun_train2, .face = stageTwoFace}},
        {"stage3", {.text = "trainText", .period = 900, .tick = timerfun_train3, .face = stageThreeFace}},
    };
}

void Trainfun3(GameMc& game) {
    hideRanOut(game);
    if (is(game, "puzzlesolved21") && !is(game, "puzzlesolved22")) {
        game.writeCounter("trainCount2", stageTwoMinutes);
        game.countdown("stage1").start();
        syncBezel(game);
        showTimeLeft(game);
    } else if (is(game, "puzzlesolved22") && !is(game, "puzzlesolved25")) {
        game.bar().visiblefalse(8);
        game.countdown("stage1").stop();
        game.writeCounter("trainCount3", stageThreeHours);
        game.countdown("stage2").start();
        syncBezel(game);
        showTimeLeft(game);
    } else if (is(game, "puzzlesolved23") && !is(game, "cutter_hit1")) {
        game.bar().visiblefalse(16);
        game.countdown("stage2").stop();
        game.countdown("stage3").start();
        syncBezel(game);
        showTimeLeft(game);
    } else {
        for (const char* stage : {"stage1", "stage2", "stage3"}) game.countdown(stage).stop();
        hideClock(game);
    }
}

namespace {

struct Lever {
    const char* name;     // the lever's instance name, on the panel frame of its own stage only
    const char* gate;     // its cover's open flag
    const char* stage;    // the stage that it starts
    const char* alsoSet;  // written with the stage flag
    const char* answer;   // its target position
};

constexpr std::array<Lever, 3> levers{{
    {"N1", "open4", "puzzlesolved21", nullptr, "lever1"},
    {"N2", "open5", "puzzlesolved22", "puzzlesolved26", "lever2"},
    {"N3", "open6", "puzzlesolved23", "puzzlesolved25", "lever3"},
}};

// A click moves the lever one notch down, until the last; on its mark, with its cover open, it starts its stage and
// the panel shows the next lever.
Step leverClick(int index) {
    const Lever& lever = levers.at(index);
    const Step pulled{[index](const Thing& thing) {
                          const Lever& it = levers.at(index);
                          platform::Clip& handle = thing.clip[it.name];
                          handle.gotoAndStop(std::min(handle.currentFrame() + 1, handle.totalFrames()));
                          const bool onMark = handle.currentFrame() == targetsOf(thing, it.answer).front();
                          if (!onMark || !thing.game.data().flag(it.gate)) return;
                          thing.game.write(it.stage);
                          if (it.alsoSet != nullptr) thing.game.write(it.alsoSet);
                          if (index == 0) thing.game.writeCounter("trainCount", stageOneSeconds);
                          Trainfun3(thing.game);
                          thing.clip.gotoAndStop(index + 2);
                      },
                      {{Need::Kind::Child, lever.name},
                       {Need::Kind::Answer, lever.answer},
                       {Need::Kind::Flag, lever.gate},
                       {Need::Kind::Flag, lever.stage}}};
    return onClick(lever.name, "fun" + std::to_string(index + 1), {sound("butsnd"), pulled});
}

}  // namespace

Behaviour leverPanel() {
    const Step showClockBetweenStages{[](const Thing& thing) {
        if (!thing.game.data().flag("puzzlesolved25") && thing.game.data().flag("puzzlesolved22")) {
            thing.game.control("trainText").setVisible(true);
            syncBezel(thing.game);
        }
    }};
    const Step checkStageThree{[](const Thing& thing) {
        if (!thing.game.data().flag("cutter_hit1")) traincheckFun3(thing.game);
    }};
    // Looking at the bomb answers the notice that a stage has run out: its levers show it.
    const Step noticeSeen{[](const Thing& thing) { hideRanOut(thing.game); }};
    Behaviour panel;
    panel.at(1, {stop(), noticeSeen, jumpWhen({"puzzlesolved21"}, 2), unless("puzzlesolved21", {leverClick(0)})});
    panel.at(2, {stop(), jumpWhen({"puzzlesolved22"}, 3), unless("puzzlesolved22", {leverClick(1)})});
    panel.at(3, {stop(), jumpWhen({"puzzlesolved23"}, 4),
                 unless("puzzlesolved23", {leverClick(2), showClockBetweenStages})});
    panel.at(4, {stop(), checkStageThree});
    return panel;
}

}  // namespace game08
