// What only The Five Rings has, beyond what a play-through meets.
#include <gtest/gtest.h>

#include "tests/frame/game_rig.h"

namespace game03 {

frame::Game game();
platform::Assets assets();

namespace {

using support::savedAt;

std::vector<int> framesOf(const platform::Clip& clip, const std::string& stem, int count) {
    std::vector<int> frames;
    for (int k = 1; k <= count; ++k) frames.push_back(clip[stem + std::to_string(k)].currentFrame());
    return frames;
}

// Each knob moves the colours one place along its wheel, the last one back to the first cell; the middle knob
// carries them between the other three wheels.
TEST(FiveRings, TheFlowerWheelsTurnTheirColoursOnePlaceAlong) {
    support::GameRig rig(game(), assets(), savedAt("zoom8", {}));
    rig.play();
    platform::Clip& wheels = rig["tyutyu_74"];
    ASSERT_EQ(framesOf(wheels, "i", 9), (std::vector<int>{1, 2, 2, 1, 1, 3, 3, 3, 2}));
    rig.device.tap(wheels["n1"]);
    EXPECT_EQ(framesOf(wheels, "i", 9), (std::vector<int>{2, 1, 2, 1, 1, 3, 3, 3, 2}));
    rig.device.tap(wheels["n4"]);  // i3, i6, i5
    EXPECT_EQ(framesOf(wheels, "i", 9), (std::vector<int>{2, 1, 1, 1, 3, 2, 3, 3, 2}));
    EXPECT_FALSE(rig.game.data().flag("puzzlesolved17"));
}

// The door's wheels go both ways round, and open only once the candle has shown their signs.
TEST(FiveRings, TheClockHouseDoorWaitsForTheCandlesShadows) {
    for (const bool shadowsSeen : {false, true}) {
        support::GameRig rig(game(), assets(),
                             savedAt("zoom19", shadowsSeen ? frame::Flags{"Clue6_Saw"} : frame::Flags{}));
        rig.play();
        platform::Clip& door = rig["werewteycopy2_302"];
        rig.device.tap(door["L2"]);
        EXPECT_EQ(door["B2"].currentFrame(), 4);
        for (int press = 0; press < 4; ++press) rig.device.tap(door["C1"]);
        EXPECT_EQ(door["B1"].currentFrame(), 1);
        rig.device.tap(door["C1"]);
        rig.device.tap(door["C1"]);
        rig.device.tap(door["C2"]);
        rig.device.tap(door["C2"]);  // B2: 4, 1, 2
        rig.device.tap(door["L3"]);  // B3: 4
        EXPECT_EQ(framesOf(door, "B", 3), (std::vector<int>{3, 2, 4}));
        EXPECT_EQ(rig.game.data().flag("Puzzle_true2"), shadowsSeen);
    }
}

// The spray that watered the fourth plant leaves the bar at the back arrow if a save kept it there.
TEST(FiveRings, TheBackArrowTakesAwayASprayThatHasWateredAllFourPlants) {
    const platform::ObjectPtr save = savedAt("zoom26", frame::numbered("i30_Hit", 1, 4));
    save->set("water_taken", true);
    save->set("inven1", platform::makeList({true, true, 30, "i30"}));
    support::GameRig rig(game(), assets(), save);
    rig.play();
    ASSERT_NE(rig.game.bar().slotOf(30), nullptr);
    rig.tap("downbtn");
    EXPECT_EQ(rig.label(), "main2");
    EXPECT_EQ(rig.game.bar().slotOf(30), nullptr);
}

// A save stored while the rings were already on the altar and the shrine was waking.
TEST(FiveRings, AGameStoredDuringTheEndingContinuesToTheEndScreen) {
    frame::Flags flags = frame::numbered("ringhit", 1, 5);
    flags.push_back("ringsolved1");
    support::GameRig rig(game(), assets(), savedAt("main3", flags));
    rig.play();
    EXPECT_EQ(rig.label(), "cong");
    EXPECT_FALSE(rig.game.hasSaveMark());
}

}  // namespace
}  // namespace game03
