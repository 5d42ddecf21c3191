// What only The Ember Vault has, beyond what a play-through meets.
#include <gtest/gtest.h>

#include "tests/frame/game_rig.h"

namespace game06 {

// Saves placed just before a turning point are played through a rig, to see how the ending, the
// gate, the knife and the pillar lever behave when things come in an unusual order. Checks on
// game.data() read the running game, while those on host.save read what has been stored, and some
// tests need both. Clips are reached by name through the rig or through scenes().placed(), after
// play() has run.
frame::Game game();
platform::Assets assets();

namespace {

using support::savedAt;

// The five flags that together open the gate. gate_opend is left out, so that a test finding it
// set knows the game did it.
const frame::Flags gateReady{"i7_Hit", "i8_Hit", "dinksolved1", "kinksolved1", "sinksolved1"};

TEST(EmberVault, AnEscapeThatWasLeftBeforeTheEndScreenStillEnds) {
    support::GameRig rig(game(), assets(), savedAt("zoom29", {"order_clikd1"}));
    rig.play();
    rig.device.wait(100);
    // Play has stopped, but what was solved is still saved until the end screen comes.
    EXPECT_NE(rig.label(), "cong");
    EXPECT_TRUE(rig.host.save->get("order_clikd1").boolean().value_or(false));
    rig.device.wait(400);
    EXPECT_EQ(rig.label(), "cong");
    // value_or(false) lets this hold whether the stored flag was removed or set to false.
    EXPECT_FALSE(rig.host.save->get("order_clikd1").boolean().value_or(false));
}

TEST(EmberVault, AGateWhoseLastPieceCameWhileTheHallWasLeftOpensOnTheNextEntry) {
    // A copy, since gateReady is const and the next test needs all five flags.
    frame::Flags allButSwords = gateReady;
    std::erase(allButSwords, "sinksolved1");
    support::GameRig rig(game(), assets(), savedAt("zoom8", allButSwords));
    rig.play();
    EXPECT_FALSE(rig.game.data().flag("gate_opend"));
    // Sets the last flag while zoom8 is on show, so only the entry to main1 can notice that the
    // set is complete.
    rig.game.write("sinksolved1");
    rig.tap("downbtn");
    EXPECT_EQ(rig.label(), "main1");
    // The flag is there on entry, before the wait that lets F2 run to its last frame.
    EXPECT_TRUE(rig.game.data().flag("gate_opend"));
    rig.device.wait(2000);
    EXPECT_EQ(rig["F2"].currentFrame(), rig["F2"].totalFrames());
    EXPECT_EQ(rig.game.scenes().placed("i1").currentLabel(), "b");
}

TEST(EmberVault, AGameThatStartsWithAllThatOpensTheGateHasItOpen) {
    support::GameRig rig(game(), assets(), savedAt("zoom13", gateReady));
    rig.play();
    EXPECT_TRUE(rig.game.data().flag("gate_opend"));
    EXPECT_TRUE(rig.host.save->get("gate_opend").boolean().value_or(false));
    // Opening the gate at the start must not move the player from the saved scene.
    EXPECT_EQ(rig.label(), "zoom13");
}

// Changes the save it is given and returns the same pointer. The item number 7 is what slotOf(7)
// looks for.
platform::ObjectPtr withKnife(platform::ObjectPtr save) {
    save->set("knife_taken1", true);
    save->set("inven1", platform::makeList({true, true, 7, "i7"}));
    return save;
}

TEST(EmberVault, AKnifeBeforeTheSkullsBringsUpTheHintWhereverItIsDropped) {
    support::GameRig rig(game(), assets(), withKnife(savedAt("main1", {})));
    rig.play();
    platform::Clip& hint = rig.game.scenes().placed("txtbox");
    EXPECT_FALSE(hint.visible());
    // value() throws if the clip yields no point, so the test fails here rather than dropping the
    // knife at a made-up place.
    rig.device.drag(rig.game.bar().slotOf(7)->clip, rig.device.pointOn(rig.game.scenes().placed("zoom3")).value());
    EXPECT_TRUE(hint.visible());
    EXPECT_NE(rig.game.bar().slotOf(7), nullptr);
    rig.device.wait(2600);
    EXPECT_FALSE(hint.visible());
}

TEST(EmberVault, AKnifeGoesHomeOnlyWhileItsSlotGlows) {
    support::GameRig rig(game(), assets(), withKnife(savedAt("main1", {"dinksolved1", "kinksolved1"})));
    rig.play();
    platform::Clip& slot = rig.game.scenes().placed("EAnim.E1.E");
    while (slot.currentFrame() >= 20) rig.device.wait(30);
    // The slot is below frame 20 here, so the drop is refused; from frame 20 on, the same drop is
    // taken.
    rig.device.drag(rig.game.bar().slotOf(7)->clip, slot.stageBounds().centre());
    EXPECT_FALSE(rig.game.data().flag("i7_Hit"));
    // With both puzzle flags set, a badly timed drop brings no hint, unlike the drop in the test
    // above.
    EXPECT_FALSE(rig.game.scenes().placed("txtbox").visible());
    while (slot.currentFrame() < 20) rig.device.wait(30);
    rig.device.drag(rig.game.bar().slotOf(7)->clip, slot.stageBounds().centre());
    EXPECT_TRUE(rig.game.data().flag("i7_Hit"));
    EXPECT_EQ(rig.game.bar().slotOf(7), nullptr);
    EXPECT_EQ(rig.game.scenes().placed("EAnim.E1").currentFrame(), 2);
}

TEST(EmberVault, EachPillarLeverWorksOnce) {
    support::GameRig rig(game(), assets(), savedAt("zoom10", {}));
    rig.play();
    // Finds the lever afresh on each call, because the first pull leaves the scene and the second
    // comes after a return to it.
    const auto lever = [&rig] { rig.device.tap(rig["Symbol23_26"]["N1"]); };
    lever();
    EXPECT_EQ(rig.label(), "main3");
    rig.device.wait(3000);
    EXPECT_TRUE(rig.game.data().flag("stone_came1"));
    rig.game.clip().gotoAndStop("zoom10");
    lever();
    EXPECT_EQ(rig.label(), "zoom10");
}

}  // namespace
}  // namespace game06
