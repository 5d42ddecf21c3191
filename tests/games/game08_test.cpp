// What only The Twelfth Floor has, beyond what a play-through meets: the stage clocks and how a stage that runs out
// undoes itself, the phone's ringing lamps, and the poster whose windows slide along their tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>

#include "tests/frame/game_rig.h"

namespace game08 {

frame::Game game();
platform::Assets assets();

namespace {

using Counters = std::map<std::string, int>;

// A game saved in that scene, with those flags, counters and items in the bar.
platform::ObjectPtr savedAt(const char* scene, const frame::Flags& flags, const Counters& counters = {},
                            const std::vector<int>& items = {}) {
    platform::ObjectPtr save = support::savedAt(scene, flags);
    for (const auto& [name, value] : counters) save->set(name, value);
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const int item = items[slot];
        save->set("inven" + std::to_string(slot + 1),
                  platform::makeList({true, true, item, "i" + std::to_string(item)}));
    }
    return save;
}

std::string clock(support::GameRig& rig) {
    return rig.game.control("trainText").text();
}

// The time that the bezel says the running stage has left.
std::string timeLeft(support::GameRig& rig) {
    return rig.game.control("trainLeft").text();
}

bool ranOutShown(support::GameRig& rig) {
    return rig.game.control("trainRanOut").visible();
}

// The read-out, and its bezel with it.
bool clockShown(support::GameRig& rig) {
    const bool shown = rig.game.control("trainText").visible();
    EXPECT_EQ(rig.game.control("trainBezel").visible(), shown);
    return shown;
}

const frame::Flags stageOne{"puzzlesolved21", "open4"};
const frame::Flags stageTwo{"puzzlesolved21", "open4", "open5", "puzzlesolved22", "puzzlesolved26"};
const frame::Flags stageThree{"puzzlesolved21", "open4", "open5",          "puzzlesolved22",
                              "puzzlesolved26", "open6", "puzzlesolved23", "puzzlesolved25"};

TEST(TheTwelfthFloor, TheFirstClockCountsFromItsStartAndRunsOutAtTwelveSecondsUndoingTheStage) {
    const frame::Flags won = frame::joined<std::string>(
        {stageOne,
         {"puzzlesolved8", "icon2_taken1", "paper2_taken1", "puzzlesolved7", "icon1_taken1", "paper1_taken1"}});
    support::GameRig rig(game(), assets(), savedAt("main1", won, {{"trainCount", 47}}, {4, 10, 11, 12}));
    rig.play();
    EXPECT_EQ(clock(rig), "03:20:47");
    EXPECT_EQ(timeLeft(rig), "5:04");
    EXPECT_TRUE(clockShown(rig));
    EXPECT_FALSE(ranOutShown(rig));

    rig.device.wait(8700);
    EXPECT_EQ(clock(rig), "03:20:46");
    EXPECT_EQ(timeLeft(rig), "4:55");
    rig.device.wait(33 * 8700);
    EXPECT_EQ(clock(rig), "03:20:13");
    EXPECT_EQ(timeLeft(rig), "0:08");
    EXPECT_TRUE(rig.game.data().flag("puzzlesolved21"));

    rig.device.wait(8700 + 250);
    EXPECT_FALSE(clockShown(rig));
    EXPECT_TRUE(ranOutShown(rig)) << "the stage says that it ran out";
    for (const char* flag :
         {"puzzlesolved21", "puzzlesolved7", "puzzlesolved8", "icon1_taken1", "icon2_taken1", "paper2_taken1"}) {
        EXPECT_FALSE(rig.game.data().flag(flag)) << flag;
    }
    EXPECT_TRUE(rig.game.data().flag("open4")) << "lever 1 can start the stage again";
    for (const int item : {10, 11, 12}) EXPECT_EQ(rig.game.bar().slotOf(item), nullptr) << item;
    EXPECT_NE(rig.game.bar().slotOf(4), nullptr);
    EXPECT_EQ(rig.host.save->get("trainCount").integer(), 47);
}

// A bomb held open when its stage runs out shows its lever back up at once, and that lever starts the stage again.
TEST(TheTwelfthFloor, TheBombHeldOpenShowsItsLeverBackUpTheMomentItsStageRunsOut) {
    const std::vector<std::tuple<frame::Flags, Counters, int, int, const char*>> cases{
        {stageOne, {{"trainCount", 13}}, 8700, 1, "N1"},
        {stageThree, {{"trainCount", 48}, {"trainCount2", 3001}, {"trainCount3", 13000}}, 900, 3, "N3"},
    };
    for (const auto& [flags, counters, tick, frame, lever] : cases) {
        SCOPED_TRACE(lever);
        support::GameRig rig(game(), assets(), savedAt("main1", flags, counters, {4}));
        rig.play();
        rig.device.tap(rig.game.bar().slotOf(4)->clip);
        ASSERT_EQ(rig["tshtshtsjcopy4_463"].currentFrame(), frame + 1) << "the stage's lever stands pulled";
        rig.device.wait(tick + 210);
        ASSERT_TRUE(ranOutShown(rig));
        ASSERT_EQ(rig.label(), "iner4") << "the bomb is still open";
        platform::Clip& panel = rig["tshtshtsjcopy4_463"];
        EXPECT_EQ(panel.currentFrame(), frame) << "the lever is back up in the open view";
        EXPECT_EQ(panel[lever].currentFrame(), 1);
        const int clicksToMark = frame == 1 ? 2 : 3;  // from the top notch to the third, or the fourth
        for (int click = 0; click < clicksToMark; ++click) rig.device.tap(panel[lever]);
        EXPECT_EQ(panel.currentFrame(), frame + 1) << "the lever starts its stage again";
        EXPECT_TRUE(clockShown(rig));
    }
}

// The strongbox's lock takes the symbol key out of the bar; once a failure has closed the lock again, the key must
// be offered again, or the strongbox could never be read a second time.
TEST(TheTwelfthFloor, AFailedFirstStageOffersTheSymbolKeyAgainOnlyIfItIsNoLongerCarried) {
    for (const bool carried : {true, false}) {
        SCOPED_TRACE(carried ? "carried" : "used up");
        const frame::Flags flags = frame::joined<std::string>({stageOne, {"paper1_taken1"}});
        support::GameRig rig(
            game(), assets(),
            savedAt("main1", flags, {{"trainCount", 13}}, carried ? std::vector{9} : std::vector<int>{}));
        rig.play();
        rig.device.wait(8700 + 210);
        EXPECT_FALSE(rig.game.data().flag("puzzlesolved21"));
        EXPECT_EQ(rig.game.data().flag("paper1_taken1"), carried);
        EXPECT_EQ(rig.game.bar().slotOf(9) != nullptr, carried);
    }
}

TEST(TheTwelfthFloor, OnceTheSecondCoverIsOpenTheFirstClockGoesRoundInsteadOfRunningOut) {
    support::GameRig rig(game(), assets(),
                         savedAt("main1", frame::joined<std::string>({stageOne, {"open5"}}), {{"trainCount", 13}}));
    rig.play();
    rig.device.wait(8700 + 210);
    EXPECT_EQ(clock(rig), "03:20:12");
    EXPECT_TRUE(rig.game.data().flag("puzzlesolved21"));
    rig.device.wait(12 * 8700);
    EXPECT_EQ(clock(rig), "03:20:00");
    rig.device.wait(8700);
    EXPECT_EQ(clock(rig), "03:20:59");
}

// A save written before the stages began restores the counters as 0; every tick wraps a spent counter round before it
// counts it down, so no clock shows "-1" or "60".
TEST(TheTwelfthFloor, NoStageClockReadsMinusOneOrSixtyWhenItsCountersHaveRunOut) {
    const std::vector<std::pair<frame::Flags, std::vector<std::string>>> cases{
        {stageTwo, {"03:59:59", "03:59:58"}},
        {stageThree, {"00:59:59", "00:59:58"}},
    };
    for (const auto& [flags, texts] : cases) {
        support::GameRig rig(game(), assets(), savedAt("main1", flags, {{"trainCount3", 1}}));
        // Stage 2 sets the hours when it starts; stage 3 keeps what it finds.
        rig.play();
        for (const std::string& text : texts) {
            rig.device.wait(900);
            EXPECT_EQ(clock(rig), text);
        }
    }
}

TEST(TheTwelfthFloor, ARestartedThirdStageDropsItsHourAndRunsOutOnItsThreeThousandSixHundredthTick) {
    support::GameRig rig(
        game(), assets(),
        savedAt("main1", stageThree, {{"trainCount", 47}, {"trainCount2", 3000}, {"trainCount3", 14400}}, {4, 20, 21}));
    rig.play();
    EXPECT_EQ(clock(rig), "04:50:47");
    EXPECT_EQ(timeLeft(rig), "54:00");
    rig.device.wait(900);
    EXPECT_EQ(clock(rig), "04:49:46");
    EXPECT_EQ(timeLeft(rig), "53:59");
    rig.device.wait(2986 * 900);
    EXPECT_EQ(clock(rig), "04:00:00");
    rig.device.wait(900);
    EXPECT_EQ(clock(rig), "03:00:59");
    rig.device.wait(612 * 900);
    EXPECT_EQ(clock(rig), "03:50:47");
    EXPECT_EQ(timeLeft(rig), "0:00");
    rig.device.wait(210);
    EXPECT_FALSE(rig.game.data().flag("puzzlesolved23"));
    EXPECT_TRUE(ranOutShown(rig));
    EXPECT_TRUE(rig.game.data().flag("puzzlesolved25")) << "lever 3 starts the stage again";
    EXPECT_EQ(rig.game.bar().slotOf(20), nullptr);
    EXPECT_EQ(rig.game.bar().slotOf(21), nullptr);
    EXPECT_EQ(rig.host.save->get("trainCount2").integer(), 3000);
}

TEST(TheTwelfthFloor, ThePauseButtonHoldsTheStageClockUntilPlayGoesOn) {
    support::GameRig rig(game(), assets(), savedAt("main1", stageTwo, {{"trainCount", 30}, {"trainCount2", 600}}));
    rig.play();
    rig.tap("pausebut");
    rig.device.wait(5 * 900);
    EXPECT_EQ(clock(rig), "03:10:30");
    EXPECT_TRUE(rig.game.data().flag("trainVar"));
}

TEST(TheTwelfthFloor, ThePhoneFreesTheMouseWhenItsCheckParksALampThatWasStillRinging) {
    support::GameRig rig(game(), assets(), savedAt("zoom2", {"puzzlesolved21"}));
    rig.play();
    platform::Clip& phone = rig["reshsthrtsjyddydjyjdyryj_407"];
    rig.device.tap(phone["m1"]);
    rig.device.wait(300);
    ASSERT_FALSE(rig.game.clip().mouseEnabled()) << "the lamps ring with the mouse held";
    // The other two keys were pressed while a lamp had let the mouse go for a moment.
    phone["m2"].gotoAndStop(2);
    phone["m3"].gotoAndStop(2);
    phone["s1"].gotoAndPlay(42);
    rig.device.wait(200);
    EXPECT_TRUE(rig.game.data().flag("puzzlesolved6"));
    for (const char* lamp : {"s1", "s2", "s3"}) EXPECT_EQ(phone[lamp].currentLabel(), "a2") << lamp;
    EXPECT_TRUE(rig.game.clip().mouseEnabled());
}

TEST(TheTwelfthFloor, APosterWindowSlidesIntoTheLastGapOfItsTrackList) {
    support::GameRig rig(game(), assets(), savedAt("zoom21", {"puzzlesolved21"}));
    rig.play();
    platform::Clip& poster = rig["sthshsthshsthtshshttttt_409"];
    rig.device.tap(poster["m6"]);  // its tracks lead to the gaps 14 and 15, in that order
    rig.device.wait(600);
    EXPECT_EQ(poster["m15"].currentFrame(), 6);
    EXPECT_EQ(poster["m14"].currentFrame(), 13);
    EXPECT_EQ(poster["m6"].currentFrame(), 13);

    rig.device.tap(poster["m1"]);  // a tile beside a gap of its own cluster
    rig.device.wait(600);
    EXPECT_EQ(poster["m14"].currentFrame(), 1);
    EXPECT_FALSE(rig.game.data().flag("puzzlesolved8"));
}

// The frames of the clips in the scene shown, live or seen from afar, that the test picks.
std::vector<int> framesOf(support::GameRig& rig, const std::function<platform::Clip*(platform::Clip&)>& pick) {
    std::vector<int> frames;
    rig.game.control("view").visit([&](platform::Clip& clip) {
        if (platform::Clip* picked = pick(clip)) frames.push_back(picked->currentFrame());
    });
    return frames;
}

// A stage that runs out while its boards are in sight takes back at once what they show: a pinned icon, a lit lamp.
TEST(TheTwelfthFloor, AStageThatRunsOutTakesBackAtOnceWhatTheBoardsInSightShow) {
    for (const char* scene : {"main3", "zoom19", "zoom18"}) {
        SCOPED_TRACE(scene);
        const frame::Flags flags =
            frame::joined<std::string>({stageOne, {"icon1_taken1", "icon1_hit1", "puzzlesolved6"}});
        support::GameRig rig(game(), assets(), savedAt(scene, flags, {{"trainCount", 13}}, {4}));
        rig.play();
        const auto lamps = [&] {
            return framesOf(rig, [](platform::Clip& clip) {
                const bool lamp = clip.className() == "stageBadgeI" || clip.className() == "strongboxLamp";
                return lamp ? &clip : nullptr;
            });
        };
        // The rota's first socket, in the room and in its close-up.
        const auto star = [&] {
            return framesOf(rig,
                            [](platform::Clip& clip) { return clip.name() == "dor6" ? clip.child("s1") : nullptr; });
        };
        ASSERT_FALSE(lamps().empty());
        for (const int frame : lamps()) EXPECT_NE(frame, 1) << "a lamp is lit while the stage runs";
        if (scene != std::string_view("zoom18")) {
            ASSERT_EQ(star(), std::vector{13});
        }
        rig.device.wait(8700 + 250);
        ASSERT_TRUE(ranOutShown(rig));
        for (const int frame : lamps()) EXPECT_EQ(frame, 1) << "every lamp is dark again";
        for (const int frame : star()) EXPECT_EQ(frame, 1) << "the star is unpinned";
    }
}

// Whichever cup goes on the tray second, both stand on it, ready to be poured out.
TEST(TheTwelfthFloor, BothCupsStandOnTheTrayWhicheverComesSecond) {
    const std::vector<std::tuple<const char*, int>> cases{{"cup1_hit1", 21}, {"cup2_hit1", 20}};
    for (const auto& [first, second] : cases) {
        SCOPED_TRACE(first);
        const frame::Flags flags = frame::joined<std::string>({stageThree, {first}});
        support::GameRig rig(
            game(), assets(),
            savedAt("zoom26", flags, {{"trainCount", 48}, {"trainCount2", 3001}, {"trainCount3", 13000}}, {4, second}));
        rig.play();
        const platform::Point tray = rig["arhharharheaheahaaaade_444"].stageBounds().centre();
        rig.device.drag(rig.game.bar().slotOf(second)->clip, tray);
        rig.device.wait(300);
        platform::Clip& ready = rig["arhharharheaheahaaaade_444"];
        EXPECT_EQ(ready.currentLabel(), "a2");
        EXPECT_TRUE(ready["m1"].visible());
        EXPECT_TRUE(ready["m2"].visible());
    }
}

}  // namespace
}  // namespace game08
