// What only Emberhold has, beyond what a play-through meets.
#include <gtest/gtest.h>

#include "tests/frame/game_rig.h"

namespace game04 {

// Each test writes a save that starts in one scene with chosen flags, builds a rig on it and calls
// play() before it touches or reads the game. It then taps, drags or waits on the rig's device and
// reads flags, clip frames, labels or sounds back. Scenes answer over time, so most checks stand
// after a wait long enough for the change to show. No rig is shared between tests or cases, so a
// flag set in one cannot help another.
frame::Game game();
platform::Assets assets();

namespace {

using support::savedAt;

// The wait follows every tap, the last included, so three taps take 300 on the device's clock.
void tapTimes(support::GameRig& rig, platform::Clip& clip, int times) {
    for (int tap = 0; tap < times; ++tap) {
        rig.device.tap(clip);
        rig.device.wait(100);
    }
}

TEST(Emberhold, TheBellsOpenTheirCupboardOnlyForTheRightRingsOnceTheCarvingWasSeen) {
    struct Case {
        frame::Flags flags;
        std::vector<int> rings;
        bool opens;
    };
    const std::vector<Case> cases{
        {{"count_clue1"}, {3, 1, 4, 2}, true},
        {{}, {3, 1, 4, 2}, false},               // the carving not yet seen
        {{"count_clue1"}, {3, 2, 4, 2}, false},  // one ring too many
        {{"count_clue1"}, {3, 1, 4, 1}, false},
    };
    for (const auto& [flags, rings, opens] : cases) {
        support::GameRig rig(game(), assets(), savedAt("zoom3", flags));
        rig.play();
        platform::Clip& puzzle = rig["ftuyj_124"];
        for (std::size_t bell = 0; bell < rings.size(); ++bell) {
            // Clip names count from 1 and the list from 0, so {3, 1, 4, 2} taps N1 three times, N2
            // once, N3 four times and N4 twice.
            tapTimes(rig, puzzle["N" + std::to_string(bell + 1)], rings[bell]);
        }
        rig.device.wait(2000);
        EXPECT_EQ(rig.game.data().flag("countpuz_solved1"), opens);
        // Comparing with opens checks both ways: a refused count must also leave the door short of
        // its last frame.
        EXPECT_EQ(puzzle["Dr"].currentFrame() == puzzle["Dr"].totalFrames(), opens);
    }
}

TEST(Emberhold, ASpoiledCountIsForgottenOnTheNextVisit) {
    support::GameRig rig(game(), assets(), savedAt("zoom36", {"count_clue2"}));
    rig.play();
    // One turn more than the 2 that N1 needs. If it were remembered, the 2 turns after the return
    // would make 5 and the valves would not solve.
    tapTimes(rig, rig["nuil_149"]["N1"], 3);
    rig.tap("downbtn");
    rig.device.wait(500);
    rig.tap("zoom36");
    rig.device.wait(500);
    // Looked up after the return, so that the turns go to the clip now on show.
    platform::Clip& puzzle = rig["nuil_149"];
    for (const auto& [valve, turns] : std::vector<std::pair<const char*, int>>{{"N1", 2}, {"N2", 5}, {"N3", 3}}) {
        tapTimes(rig, puzzle[valve], turns);
    }
    rig.device.wait(2000);
    EXPECT_TRUE(rig.game.data().flag("countpuz_solved2"));
}

TEST(Emberhold, TheGreatWheelShowsItsSignsAtItsThirdStopAndComesRound) {
    support::GameRig rig(game(), assets(), savedAt("zoom10", {"i5_Hit"}));
    rig.play();
    platform::Clip& wheel = rig["hbj_112"];
    EXPECT_EQ(wheel.currentLabel(), "a");
    for (int stop = 1; stop <= 4; ++stop) {
        rig.device.tap(wheel["wheel"]);
        rig.device.wait(1500);
        // The flag must be false after turns 1 and 2, come with turn 3 and stay through turn 4,
        // which brings the label back to "a".
        EXPECT_EQ(rig.game.data().flag("Clue_saw2"), stop >= 3) << "after turn " << stop;
    }
    EXPECT_EQ(wheel.currentLabel(), "a");
}

TEST(Emberhold, TheFireBurnsInItsHallUntilTheSecondWardenFallsOnIt) {
    // The first warden has fallen beside it.
    support::GameRig burning(game(), assets(),
                             savedAt("main4", {"door_broken", "i16_Hit", "puz_solved4", "boys_feldown"}));
    burning.play();
    EXPECT_TRUE(burning.device.audio().isPlaying("firehit"));

    // The flags match the first save but for puz_solved20, so that one alone accounts for the fall
    // and the silence.
    support::GameRig smothered(
        game(), assets(), savedAt("main4", {"door_broken", "puz_solved4", "boys_feldown", "i16_Hit", "puz_solved20"}));
    smothered.play();
    smothered.device.wait(3000);
    EXPECT_TRUE(smothered.game.data().flag("boys_feldown4"));
    EXPECT_FALSE(smothered.device.audio().isPlaying("firehit"));
}

TEST(Emberhold, TheSluiceBoxOnTheCisternSideShowsTheWaterUntilItHasCome) {
    support::GameRig dry(game(), assets(), savedAt("zoom44", {"num7_Corrected"}));
    dry.play();
    EXPECT_EQ(dry.label(), "zoom40");
    EXPECT_TRUE(dry.game.data().flag("water_came"));

    // With water_came already in the save, the same start stays in zoom44 instead of passing on to
    // zoom40.
    support::GameRig flooded(game(), assets(), savedAt("zoom44", {"num7_Corrected", "water_came"}));
    flooded.play();
    EXPECT_EQ(flooded.label(), "zoom44");
}

TEST(Emberhold, TheBladeBeforeTheWaterIsRefusedWithAHint) {
    platform::ObjectPtr save = savedAt("zoom42", {"cutwheel_taken1", "num7_Corrected", "water_came"});
    // The third entry, 24, is the number by which slotOf finds the item below.
    save->set("inven1", platform::makeList({true, true, 24, "i24"}));
    support::GameRig rig(game(), assets(), save);
    rig.play();
    platform::Clip& hint = rig["textbox1"];
    EXPECT_FALSE(hint.visible());
    rig.device.drag(rig.game.bar().slotOf(24)->clip, rig["CAnim"]["f"].stageBounds().centre());
    EXPECT_TRUE(hint.visible());
    // A refused item must stay in the bar; the hint alone would not show that.
    EXPECT_NE(rig.game.bar().slotOf(24), nullptr);
    rig.device.wait(1100);
    EXPECT_FALSE(hint.visible());
    EXPECT_FALSE(rig.game.data().flag("i24_Hit"));
}

TEST(Emberhold, TheSeaGateOpensOnlyOnceTheBoyIsSafeAndTheFireIsOut) {
    for (const auto& [flags, ends] :
         std::vector<std::pair<frame::Flags, bool>>{{{"water_came", "water_came4"}, false},
                                                    {{"boys_feldown4"}, false},
                                                    {{"water_came", "water_came4", "boys_feldown4"}, true}}) {
        support::GameRig rig(game(), assets(), savedAt("zoom1", flags));
        rig.play();
        rig.device.wait(5000);
        // The first two cases each lack one half of the condition, so neither half may bring up
        // the end screen alone.
        EXPECT_EQ(rig.label() == "cong", ends);
    }
}

}  // namespace
}  // namespace game04
