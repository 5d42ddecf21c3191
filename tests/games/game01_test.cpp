// What only Kestrel Ridge has, beyond what a play-through meets.
#include <gtest/gtest.h>

#include "tests/frame/game_rig.h"

namespace game01 {

frame::Game game();
platform::Assets assets();

namespace {

using support::savedAt;

TEST(KestrelRidge, AMailThatWasSentAlwaysLeadsToTheRescue) {
    // The save names zoom54, but with these flags the game has to open in zoom55 and reach the end
    // by waiting alone, without a tap.
    support::GameRig rig(
        game(), assets(),
        savedAt("zoom54", {"btn_on", "good_signalcame1", "enter_pswd", "pswrd_given", "mail_opend", "All_done"}));
    rig.play();
    EXPECT_EQ(rig.label(), "zoom55");
    rig.device.wait(5000);
    EXPECT_EQ(rig.label(), "cong");
}

TEST(KestrelRidge, TheComputerNeedsPowerAndThenASignal) {
    // Each row pairs the stored flags with the frame expected after the wait. Every row gets a new
    // rig, so no press carries over.
    const std::vector<std::pair<frame::Flags, int>> framesAfterAPress{
        {{}, 1}, {{"power_came1", "good_signalcame1"}, 11}, {{"btn_on"}, 12}, {{"btn_on", "good_signalcame1"}, 23}};
    for (const auto& [flags, frame] : framesAfterAPress) {
        support::GameRig rig(game(), assets(), savedAt("zoom54", flags));
        rig.play();
        // Presses only while the clip still stands on frame 1; a computer that the save has
        // already moved on is left alone.
        if (rig["ui_443"].currentFrame() == 1) rig.device.tap(rig["ui_443"]["btn"]);
        rig.device.wait(1000);
        EXPECT_EQ(rig["ui_443"].currentFrame(), frame);
    }
}

TEST(KestrelRidge, AHammerThatWasStoredDuringItsLastUseIsGone) {
    const platform::ObjectPtr save = savedAt("zoom7", {"i39_Hit1", "i39_Hit2"});
    // The save still lists item 39 although both hits are stored, so loading has to take it out of
    // the bar.
    save->set("inven1", platform::makeList({true, true, 39, "i39"}));
    support::GameRig rig(game(), assets(), save);
    rig.play();
    EXPECT_EQ(rig.game.bar().slotOf(39), nullptr);
}

TEST(KestrelRidge, WheelsThatWereLeftBeforeTheyTurnedStillBringThePower) {
    // The flag power_came1 is left out of the save on purpose: opening the game has to set it and
    // move on to zoom3.
    support::GameRig rig(game(), assets(), savedAt("zoom40", {"i29_Hit", "sinksolved1"}));
    rig.play();
    EXPECT_EQ(rig.label(), "zoom3");
    EXPECT_TRUE(rig.game.data().flag("power_came1"));
}

}  // namespace
}  // namespace game01
