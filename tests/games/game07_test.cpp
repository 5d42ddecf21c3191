// What only Wren Street has, beyond what a play-through meets: locks that open by a sound of their own or by a
// change of scene, the spirit stove that takes either spoon first, and the bed that creaks open only once.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/frame/game_rig.h"

namespace game07 {

// Locks, stove and bed are each started from a save that holds just the flags and items the case
// needs. savedAt fills the bar, setDials works a lock by taps, and timesPlayed tells whether a
// sound came and how often. Many checks come in pairs around a delay: a lock notes its solution at
// once, but its sound or change of scene follows about half a second later, so the place of each
// wait matters.
frame::Game game();
platform::Assets assets();

namespace {

// A game saved in that scene, with those flags set and those items in the bar.
platform::ObjectPtr savedAt(const char* scene, const frame::Flags& flags, const std::vector<int>& items = {}) {
    // The support:: prefix is needed: a plain savedAt with these two arguments would call this
    // very function again, without end.
    platform::ObjectPtr save = support::savedAt(scene, flags);
    for (std::size_t slot = 0; slot < items.size(); ++slot) {
        const int item = items[slot];
        // Slots count from 1, so items {5, 3, 2} are stored as inven1 with 5, inven2 with 3 and
        // inven3 with 2.
        save->set("inven" + std::to_string(slot + 1),
                  platform::makeList({true, true, item, "i" + std::to_string(item)}));
    }
    return save;
}

// Counts over all the sounds played on this rig's device so far, so a repeat shows as 2.
long timesPlayed(support::GameRig& rig, const std::string& sound) {
    return std::ranges::count(rig.device.audio().playedNames(), sound);
}

// Steps each dial of the lock on to its target, by clicks.
void setDials(support::GameRig& rig, const std::string& lock, const std::vector<int>& targets) {
    // Dials are only stepped forward: one already at or past its target gets no tap. Each tap must
    // move the drum, or the inner loop would not end.
    for (std::size_t dial = 0; dial < targets.size(); ++dial) {
        platform::Clip& drum = rig[lock]["N" + std::to_string(dial + 1)];
        while (drum.currentFrame() < targets[dial]) rig.device.tap(drum);
    }
}

TEST(WrenStreet, ACupboardLockTakesItsClueAtOnceAndKnocksOpenOnlyWhenItsDelayEnds) {
    support::GameRig rig(game(), assets(), savedAt("zoom1", {"Clue_saw1"}, {5, 3, 2}));
    rig.play();
    setDials(rig, "vgfg_162", {4, 6});

    EXPECT_TRUE(rig.game.data().flag("num1_Corrected"));
    EXPECT_EQ(rig.game.bar().slotOf(3), nullptr) << "the toffee spoon has been used up";
    // Here i2 is the second place in the bar, and its frame is the number of the item it shows.
    // With 3 gone from 5, 3, 2, item 2 moves from the third place to the second.
    EXPECT_EQ(rig["i2"].currentFrame(), 2) << "the spoon behind it moved up";
    EXPECT_FALSE(rig["vgfg_162"]["N1"].buttonMode());
    EXPECT_EQ(timesPlayed(rig, "cupboard"), 0);

    rig.device.wait(510);
    EXPECT_EQ(rig["vgfg_162"].currentFrame(), 2);
    EXPECT_EQ(timesPlayed(rig, "cupboard"), 1);
}

TEST(WrenStreet, AnOpenLockShowsItsAnswerQuietlyAndOffersAnUntakenRewardAgain) {
    support::GameRig rig(game(), assets(), savedAt("zoom1", {"Clue_saw1", "num1_Corrected"}));
    rig.play();
    EXPECT_EQ(rig["vgfg_162"].currentFrame(), 2);
    // 6 is the second target of this lock, so the dials show the answer though nobody turned them
    // on this visit.
    EXPECT_EQ(rig["vgfg_162"]["N2"].currentFrame(), 6);
    EXPECT_EQ(timesPlayed(rig, "cupboard"), 0) << "the door knocks when it opens, not on every visit";

    // knife_taken1 is not in the save, so the reward still waits behind the open door.
    rig.device.tap(rig["vgfg_162"]["oc"]);
    rig.device.wait(1000);
    EXPECT_TRUE(rig.game.data().flag("knife_taken1"));
}

TEST(WrenStreet, DialsOnTheirTargetsOpenNothingBeforeTheClueIsSeen) {
    support::GameRig rig(game(), assets(), savedAt("zoom5", {}));
    rig.play();
    setDials(rig, "cvgfcvggh_193", {7, 11, 3, 9});
    // Longer than the lock's delay, so that an opening that was merely late would be caught too.
    rig.device.wait(600);
    EXPECT_FALSE(rig.game.data().flag("num2_Corrected"));
    EXPECT_TRUE(rig["cvgfcvggh_193"]["N1"].buttonMode());
    EXPECT_EQ(rig["cvgfcvggh_193"].currentFrame(), 1);
}

TEST(WrenStreet, TheBedsLockAndTheClocksFaceOpenAnotherViewHalfASecondLater) {
    struct Case {
        const char* scene;
        const char* lock;
        const char* clue;
        std::vector<int> targets;
        const char* opened;
    };
    const std::vector<Case> cases{{"zoom17", "cdgfgfcopy2_231", "Clue_saw5", {2, 1, 2, 3}, "zoom11"},
                                  {"zoom14", "Symbol29copy_233", "Clue_saw7", {5, 8, 3, 2}, "zoom15"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.scene);
        support::GameRig rig(game(), assets(), savedAt(each.scene, {each.clue}));
        rig.play();
        setDials(rig, each.lock, each.targets);
        // 450 is just short of the delay and the further 100 just past it, which pins the change
        // between 450 and 550.
        rig.device.wait(450);
        EXPECT_EQ(rig.label(), each.scene);
        rig.device.wait(100);
        EXPECT_EQ(rig.label(), each.opened);
    }
}

TEST(WrenStreet, TheClocksFaceShowsItsAnswerOnItsFirstFrameOnceOpen) {
    support::GameRig rig(game(), assets(), savedAt("zoom14", {"Clue_saw7", "num7_Corrected"}));
    rig.play();
    platform::Clip& face = rig["Symbol29copy_233"];
    // The cupboard lock moves to frame 2 once open, but this one stays on 1, so its dials are
    // checked there.
    EXPECT_EQ(face.currentFrame(), 1);
    const std::vector<int> targets{5, 8, 3, 2};
    for (std::size_t dial = 0; dial < targets.size(); ++dial) {
        EXPECT_EQ(face["N" + std::to_string(dial + 1)].currentFrame(), targets[dial]);
        EXPECT_FALSE(face["N" + std::to_string(dial + 1)].buttonMode());
    }
}

TEST(WrenStreet, TheLockOfABedThatWasLeftBeforeItsDelayEndedIsOpenOnTheNextVisit) {
    support::GameRig rig(game(), assets(), savedAt("zoom17", {"Clue_saw5"}));
    rig.play();
    setDials(rig, "cdgfgfcopy2_231", {2, 1, 2, 3});
    // Leaves before the delay ends. The wait of 600 then outlasts it, and the label shows that the
    // player is not pulled from main3 into zoom11.
    rig.tap("downbtn");
    rig.device.wait(600);
    EXPECT_EQ(rig.label(), "main3");
    EXPECT_EQ(rig["dzggf_209"].currentFrame(), 2) << "the bed stands open";
}

TEST(WrenStreet, EitherSpoonFillsTheStovesFirstPlace) {
    for (const int spoon : {1, 2}) {
        SCOPED_TRACE(spoon);
        support::GameRig rig(game(), assets(), savedAt("zoom2", {"puz_solved2"}, {spoon}));
        rig.play();
        ASSERT_EQ(rig["LAnim"].currentLabel(), "a");
        // i1 is the first place in the bar, which holds whichever spoon the case put there.
        rig.device.drag(rig["i1"], rig["LAnim"]["L1"]["f"].stageBounds().centre());
        // The flag belongs to the place on the stove, not to the spoon: item 2 sets i1_Hit as well
        // and leaves i2_Hit unset.
        EXPECT_TRUE(rig.game.data().flag("i1_Hit"));
        EXPECT_FALSE(rig.game.data().flag("i2_Hit"));
        EXPECT_EQ(rig.game.bar().slotOf(spoon), nullptr);
    }
}

TEST(WrenStreet, ACandleOrASpoonTooEarlyOnTheStoveStaysInThePocket) {
    // Spoon 1 comes without puz_solved2, while items 11 and 5 come with it, so the flag alone does
    // not make the stove take everything.
    const std::vector<std::pair<frame::Flags, int>> tooEarly{{{}, 1}, {{"puz_solved2"}, 11}, {{"puz_solved2"}, 5}};
    for (const auto& [flags, item] : tooEarly) {
        SCOPED_TRACE(item);
        support::GameRig rig(game(), assets(), savedAt("zoom2", flags, {item}));
        rig.play();
        rig.device.drag(rig["i1"], rig["LAnim"]["L1"]["f"].stageBounds().centre());
        EXPECT_NE(rig.game.bar().slotOf(item), nullptr);
        EXPECT_FALSE(rig.game.data().flag("i1_Hit") || rig.game.data().flag("i11_Hit"));
    }
}

TEST(WrenStreet, TheBedCreaksOpenOnlyTheFirstTimeItIsSeenOpen) {
    support::GameRig rig(game(), assets(), savedAt("zoom11", {"num5_Corrected"}));
    rig.play();
    EXPECT_EQ(timesPlayed(rig, "shellopen"), 1);
    EXPECT_TRUE(rig.game.data().flag("bed_open"));
    rig.tap("downbtn");
    rig.tap("zoom11");
    EXPECT_EQ(rig.label(), "zoom11");
    // Still 1 after leaving and coming back: the bed_open flag set on the first sight marks the
    // creak as done.
    EXPECT_EQ(timesPlayed(rig, "shellopen"), 1);
}

}  // namespace
}  // namespace game07
