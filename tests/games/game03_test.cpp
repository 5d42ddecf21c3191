// What only The Five Rings has, beyond what a play-through meets.
#include <gtest/gtest.h>

#include "tests/frame/game_rig.h"

namespace game03 {

frame::Game game();
platform::Assets assets();

namespace {

using support::savedAt;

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
