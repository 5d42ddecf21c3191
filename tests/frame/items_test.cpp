// The bar, the pick-up flight, dragging, the item-use rules and inner views.
#include "tests/frame/toy_game.h"

namespace {

using namespace frame;
using platform::Point;
using testing::ElementsAre;
using testing::IsEmpty;

// Picks items up, drags them, taps them and scrolls their bar in a toy game, then checks what the
// player would see and what is stored. A test fills `tables` with clips, rules and settings, then
// calls playIn with the item numbers the bar holds, and from there acts only through the pointer,
// the clock and a few direct calls on the game. Results are read from flags, from storedItems and
// from shownItems, which differ while an item is hidden but still owned. InnerView builds on the
// same fixture and starts each test with a view already open.
class Items : public support::ToyGame {
protected:
    // Gives the subject a use animation tied to the flag "used", which most rules below write. A
    // test that needs more either adds frames to this entry with at() or replaces it whole.
    Items() { tables.clips["subject"] = useAnimation("used", {.last = 10}); }

    // Leaves the pointer down over the child "f", so the drag is still going on when this returns.
    // letGo must follow to end it.
    void holdOverTarget(int slotNumber) {
        rig->device.stage().pointerDown(slot(slotNumber).stageBounds().centre());
        rig->device.stage().pointerMove(subject()["f"].stageBounds().centre());
    }
    void letGo() { rig->device.stage().pointerUp(rig->device.stage().pointer()); }
};

TEST_F(Items, AFlightHoldsInputByItselfAndLandsInTheSlotThatIsFreeThen) {
    // At 100 ms, with item 1 still in the air, this lifts the block and takes item 5 out of the
    // bar. The flight must go on holding input by itself, and the free slot changes from the third
    // to the second before it lands.
    tables.clips["other"] = Behaviour().at(1, {stop(), after(100, {unblock(), removeItem(5)})});
    playIn("zoom1", {5, 6});
    tap("pt1");
    EXPECT_THAT(heard(), ElementsAre("itemcollect"));
    // The waits of 490 and 20 ms bracket the landing. The tap on "pt2" falls inside the flight and
    // must be lost, which the last line of the test confirms.
    wait(490);
    tap("pt2");
    EXPECT_FALSE(flag("taken1"));
    wait(20);
    EXPECT_TRUE(flag("taken1"));
    // Input is still held just after the landing, though the item already counts as taken, and is
    // given back within the next 200 ms.
    EXPECT_TRUE(blocked());
    wait(200);
    EXPECT_FALSE(blocked());
    EXPECT_THAT(storedItems(), ElementsAre(6, 1));
    EXPECT_THAT(shownItems(), ElementsAre(6, 1));
    tap("downbtn");
    EXPECT_FALSE(clip("pt1").visible());
    EXPECT_TRUE(clip("pt2").visible());
}

TEST_F(Items, AnItemInFlightIsNotOfferedAgain) {
    playIn("zoom1");
    tap("pt1");
    // Runs the scene's frame again while item 1 is neither in the scene nor in the bar yet. If the
    // pick-up were shown again, the second tap would store the item twice.
    rig->game.clip().reenterFrame();
    wait(800);
    tap("pt1");
    wait(800);
    EXPECT_THAT(storedItems(), ElementsAre(1));
}

TEST_F(Items, ARuleMayActOnAChildOfItsTargetAndLeaveTheMouseAlone) {
    tables.settings.useBlocksMouse = true;
    // Hidden by the clip's own first frame, so "oc" can only be visible later because the rule
    // showed it.
    tables.clips["subject"].at(1, {hide("oc")});
    tables.rules = {{"zoom1", {3}, "used", {"KAnim"}, inOrder({show("oc"), playChild("N1")})}};
    // Outweighs useBlocksMouse for this one rule. Without it a use leaves the input blocked, as
    // the gated rule's test checks.
    tables.rules[0].leavesMouse = true;
    playIn("zoom1", {3});
    drop(1, subject()["f"]);
    EXPECT_TRUE(subject()["oc"].visible());
    EXPECT_TRUE(subject()["N1"].playing());
    EXPECT_FALSE(blocked());
}

TEST_F(Items, OneReleaseFiresOneRuleAndClosesTheGap) {
    // Both rules accept the same items on the same target, so a single release meets both. The
    // first in the list wins and the second must not write its flag.
    tables.rules = {{"zoom1", {3, 4}, "used", {"KAnim"}, stop()}, {"zoom1", {3, 4}, "used2", {"KAnim"}}};
    playIn("zoom1", {5, 3, 4});
    const Point home = slot(2).position();
    // Neither of these two drops may use anything. Slot 1 holds item 5, which no rule names, and
    // the second drop brings item 3 to "oc", not to the child that counts.
    drop(1, subject()["f"]);
    drop(2, subject()["oc"]);
    EXPECT_THAT(storedItems(), ElementsAre(5, 3, 4));
    drop(2, subject()["f"]);
    EXPECT_TRUE(flag("used"));
    EXPECT_FALSE(flag("used2"));
    EXPECT_THAT(storedItems(), ElementsAre(5, 4));
    // Item 4 has moved up into slot 2, and the slot itself must stand where it stood before the
    // drag.
    EXPECT_EQ(slot(2).position(), home);
}

TEST_F(Items, WhateverInterruptsADragSendsTheSlotHomeWithoutARule) {
    tables.rules = {{"zoom1", {3}, "used", {"KAnim"}}};
    // The lambdas look up `rig` when they are called, so each acts on the game that playIn has
    // just started and not on the one before.
    const std::map<std::string, std::function<void()>> interruptions{
        {"block", [&] { rig->game.data().enablefalse(&subject()); }},
        {"pause", [&] { rig->game.pausevar = true; }},
        {"removal", [&] { rig->game.bar().visiblefalse(5); }},
        {"leaving", [&] { rig->device.stage().pointerLeave(); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        // Each round ends with the rule fired and "used" written, so the next one needs an empty
        // record to begin with the flag unset.
        save = platform::makeRecord();
        playIn("zoom1", {3, 5});
        const Point home = slot(1).position();
        holdOverTarget(1);
        interrupt();
        wait(20);
        // Checked before letGo, so it is the interruption and not the release that sent the slot
        // home.
        EXPECT_EQ(slot(1).position(), home);
        letGo();
        EXPECT_FALSE(flag("used"));

        // Undoes the block and the pause, whichever of them this round made. The same drop must
        // then work, which shows that the broken drag cost neither the item nor the rule.
        rig->game.data().enabletrue();
        rig->game.soundreset();
        drop(1, subject()["f"]);
        EXPECT_TRUE(flag("used"));
    }
}

TEST_F(Items, AReusableItemComesBackUntilItsLastUse) {
    // Item 3 leaves for good once both flags are set. Both clips ask for its return on frame 9
    // regardless, and the flags decide whether it comes.
    tables.settings.reusableItems = {{3, {"used", "used2"}}};
    tables.clips["subject"].at(9, {returnReusable(3)});
    tables.clips["other"] = useAnimation("used2", {.last = 10}).at(9, {returnReusable(3)});
    tables.rules = {{"zoom1", {3}, "used", {"KAnim"}}, {"zoom1", {3}, "used2", {"Dr"}}};
    playIn("zoom1", {3, 5});
    drop(1, clip("Dr")["f"]);
    // During the animation the item is out of sight but still stored, so a game saved at this
    // moment keeps it.
    EXPECT_THAT(shownItems(), ElementsAre(5));
    EXPECT_THAT(storedItems(), ElementsAre(3, 5));
    wait(400);
    drop(1, subject()["f"]);
    wait(400);
    EXPECT_THAT(storedItems(), ElementsAre(5));
}

TEST_F(Items, AGatedRuleShowsItsHintAndSettingsChangeTheDropTestAndTheBlock) {
    tables.settings.hitChild = "";
    tables.settings.useBlocksMouse = true;
    tables.settings.hintBoxTime = 1000;
    // The hint hides itself on its first frame, so seeing it later means that a refusal showed it.
    tables.clips["hint"] = Behaviour().at(1, {stop(), hide()});
    tables.rules = {{.scene = "zoom1",
                     .items = {3},
                     .flag = "used",
                     .target = {"KAnim"},
                     .effect = goTo(10),
                     .gates = {"gate"},
                     .hint = "txtbox"}};
    playIn("zoom1", {3});
    drop(1, subject()["oc"]);
    wait(999);
    EXPECT_TRUE(clip("txtbox").visible());
    wait(1);
    EXPECT_FALSE(clip("txtbox").visible());
    // With the gate written, the very drop that was refused is accepted, and this time it blocks
    // the mouse.
    rig->game.write("gate");
    drop(1, subject()["oc"]);
    EXPECT_TRUE(flag("used"));
    EXPECT_TRUE(blocked());
}

TEST_F(Items, ABoardTakesEachPieceInAFittingSocketAndCompletesAfterItsDelay) {
    tables.clips["subject"] = useAnimation("solved", {.last = 10}).at(1, {pieceDisplay("hit", 3)});
    tables.rules = {boardRule("zoom1", {"KAnim"},
                              {.family = "hit",
                               .solved = "solved",
                               .fitting = joined({anyOf({3, 4}, 2), eachItsOwn({5})}),
                               .piecesPlay = false})};
    // Each row holds the completion, the delay until frame 2, and whether the board plays on. The
    // last value also says whether "solved" is written as soon as the last piece is in, which the
    // inline form does not do.
    const std::vector<std::tuple<BoardCompletion, int, bool>> cases{{BoardCompletion::After500ms, 500, true},
                                                                    {BoardCompletion::AtOnce, 0, true},
                                                                    {BoardCompletion::InlineAfter300ms, 300, false}};
    for (const auto& [completion, delay, plays] : cases) {
        tables.settings.boardCompletion = completion;
        save = platform::makeRecord();
        playIn("zoom1", {3, 4, 5});
        // The first two sockets take items 3 and 4 in either order and the third takes only 5. So
        // 3 is refused at the third socket and accepted at the second, and 4 is then refused at
        // the second because it is full. Items 4 and 5 remain.
        drop(1, subject()["i3"]);
        drop(1, subject()["i2"]);
        drop(1, subject()["i2"]);
        EXPECT_THAT(storedItems(), ElementsAre(4, 5));
        // The pieces on show must be rebuilt from the stored flags, with only the second socket
        // filled.
        comeAgain();
        EXPECT_FALSE(subject()["i1"].visible());
        EXPECT_TRUE(subject()["i2"].visible());
        drop(2, subject()["i3"]);
        drop(1, subject()["i1"]);
        EXPECT_EQ(flag("solved"), plays);
        // Stops one millisecond short of the delay, where the board must still be on frame 1. With
        // no delay this waits for nothing, and the board must be on frame 2 already.
        wait(std::max(delay - 1, 0));
        EXPECT_EQ(subject().currentFrame(), delay > 0 ? 1 : 2);
        wait(1);
        EXPECT_EQ(subject().currentFrame(), 2);
        EXPECT_EQ(subject().playing(), plays);
    }
}

TEST_F(Items, EachRefusalHidesTheHintOnItsOwnTimeAndMayBeMadeAnywhereInTheScene) {
    tables.settings.hintBoxTime = 1000;
    tables.clips["hint"] = Behaviour().at(1, {stop(), hide()});
    tables.rules = {{.scene = "zoom1",
                     .items = {3},
                     .flag = "used",
                     .target = {"KAnim"},
                     .gates = {"gate"},
                     .hint = "txtbox",
                     .hintAnywhere = true}};
    playIn("zoom1", {3});
    // "Dr" is not the rule's target. With hintAnywhere a refusal there still shows the hint.
    drop(1, clip("Dr"));
    wait(600);
    drop(1, subject()["f"]);
    // The first refusal was at 0 ms and the second at 600, so this is 999. The hint goes at 1000
    // on the first refusal's time, although the second is only 400 ms old. The later wait runs
    // past 1600, when the second time is up as well, and nothing may change.
    wait(399);
    EXPECT_TRUE(clip("txtbox").visible());
    wait(1);
    EXPECT_FALSE(clip("txtbox").visible());
    wait(1000);
    EXPECT_FALSE(clip("txtbox").visible());
    EXPECT_FALSE(flag("used"));
}

TEST_F(Items, ARuleMayTestItsOwnChildOnAFrameOrLater) {
    tables.clips["subject"] = Behaviour().at(1, {stop()}).at(30, {stop()});
    // The target asks for frame 20 or a later one, and the rule's own hitChild replaces the usual
    // child. So "mc" fails on frame 1, and on frame 25 "f" fails while "mc" works.
    tables.rules = {{.scene = "zoom1",
                     .items = {3},
                     .flag = "used",
                     .target = {"KAnim", 20, true},
                     .effect = goTo(30),
                     .hitChild = "mc"}};
    playIn("zoom1", {3});
    drop(1, subject()["mc"]);
    EXPECT_FALSE(flag("used"));
    subject().gotoAndStop(25);
    drop(1, subject()["f"]);
    EXPECT_FALSE(flag("used"));
    drop(1, subject()["mc"]);
    EXPECT_TRUE(flag("used"));
    EXPECT_EQ(subject().currentFrame(), 30);
}

TEST_F(Items, ABoardFilledInOrderTakesOnlyItsFirstEmptySocketAndMayStayStillWhenFull) {
    tables.clips["subject"] = useAnimation("solved", {.last = 10}).at(1, {pieceDisplay("hit", 3)});
    tables.rules = {boardRule("zoom1", {"KAnim"},
                              {.family = "hit",
                               .solved = "solved",
                               .fitting = anyOf({3, 4, 5}, 3),
                               .piecesPlay = false,
                               .playsWhenFull = false,
                               .inOrder = true})};
    playIn("zoom1", {3, 4, 5});
    // Any item fits any socket, so only the order can refuse here. Item 3 must wait for the first
    // socket, and item 4 is then turned away from the third because the second is empty.
    drop(1, subject()["i2"]);
    EXPECT_FALSE(flag("hit2"));
    drop(1, subject()["i1"]);
    drop(1, subject()["i3"]);
    EXPECT_FALSE(flag("hit3"));
    drop(1, subject()["i2"]);
    drop(1, subject()["i3"]);
    EXPECT_TRUE(flag("solved"));
    // Longer than either delay of the board test above, so a board that was going to move would
    // have done so.
    wait(1000);
    EXPECT_EQ(subject().currentFrame(), 1);
}

TEST_F(Items, ABoardMayNameItsSocketsAndTheirFlags) {
    // The flags are crossed on purpose: "N1" writes "hit2" and "N2" writes "hit1". Item 3 belongs
    // to "N1" and item 4 to "N2", so the first drop, 3 on "N2", writes nothing.
    tables.rules = {boardRule("zoom1", {"KAnim"},
                              {.solved = "solved",
                               .fitting = eachItsOwn({3, 4}),
                               .piecesPlay = false,
                               .names = {"N1", "N2"},
                               .flags = {"hit2", "hit1"}})};
    playIn("zoom1", {3, 4});
    drop(1, subject()["N2"]);
    EXPECT_FALSE(flag("hit1"));
    drop(1, subject()["N1"]);
    EXPECT_TRUE(flag("hit2"));
    drop(1, subject()["N2"]);
    EXPECT_TRUE(flag("hit1"));
    EXPECT_TRUE(flag("solved"));
}

TEST_F(Items, AClickItemIsTappedNeverDraggedAndItsTapFollowsItFromSlotToSlot) {
    int taps = 0;
    tables.settings.clickItems = {{4, [&taps](GameMc&) { ++taps; }}};
    tables.rules = {{"zoom1", {3}, "used", {"Dr"}}, {"zoom1", {4}, "used2", {"Dr"}}};
    playIn("zoom1", {3, 4});
    const platform::Rect home = slot(2).stageBounds();
    // A rule for item 4 on this target exists, yet the slot must not move and the rule must not
    // fire, because a click item cannot be dragged. The attempt does not count as a tap either.
    drop(2, clip("Dr"));
    EXPECT_EQ(slot(2).stageBounds(), home);
    EXPECT_FALSE(flag("used2"));
    // Using item 3 moves item 4 from slot 2 to slot 1, and its tap handler must move along with
    // it.
    drop(1, clip("Dr"));
    EXPECT_THAT(shownItems(), ElementsAre(4));
    EXPECT_EQ(taps, 0);
    rig->device.tap(slot(1));
    EXPECT_EQ(taps, 1);
}

TEST_F(Items, AnItemMayOpenAnotherViewOnceAFlagIsSet) {
    // Item 4 opens "iner1" until "gate" is set and "iner2" from then on. The flag is looked at on
    // each tap, so the same slot leads elsewhere after the write.
    tables.settings.innerViewItems = {{4, {"iner1", "gate", "iner2"}}};
    tables.otherLabels["iner2"] = 31;
    playIn("zoom1", {4});
    rig->device.tap(slot(1));
    EXPECT_EQ(rig->label(), "iner1");
    tap("closeBtn");
    rig->game.write("gate");
    rig->device.tap(slot(1));
    EXPECT_EQ(rig->label(), "iner2");
}

// Starts each test inside "iner1", opened by tapping item 4 in slot 2, which hides that item while
// it keeps its slot. Using item 6 here writes "used2", the flag that marks item 4 as used up.
class InnerView : public Items {
protected:
    InnerView() {
        tables.settings.innerViewItems = {{4, {"iner1"}}, {5, {"iner1"}}};
        tables.settings.usedUpChecks = {{4, {"used2"}}};
        tables.settings.flagOnlyViews = {{"iner1", "clue"}};
        tables.rules = {{"iner1", {3}, "used", {"Dr"}}, {"iner1", {6}, "used2", {"Dr"}}};
        playIn("zoom1", {3, 4, 5, 6});
        rig->device.tap(slot(2));
    }
};

TEST_F(InnerView, ClosingShowsTheOpenedItemWhereverItHasMoved) {
    EXPECT_TRUE(flag("clue"));
    // The view leaves its mark as the flag "clue" alone, so the saved place is still the scene
    // beneath it.
    EXPECT_EQ(save->get("labelname").text(), "zoom1");
    // Item 3 goes, so the hidden item 4 moves from slot 2 to slot 1 and item 5 takes slot 2. The
    // tap on 5 inside the view changes nothing, and closing must bring back 4, not whatever now
    // stands in slot 2.
    drop(1, clip("Dr"));
    rig->device.tap(slot(2));
    EXPECT_THAT(shownItems(), ElementsAre(5, 6));
    tap("closeBtn");
    EXPECT_EQ(rig->label(), "zoom1");
    EXPECT_THAT(shownItems(), ElementsAre(4, 5, 6));
}

TEST_F(InnerView, AUsedUpItemLeavesOnClosingOrAtTheNextStart) {
    drop(4, clip("Dr"));
    // Copied before the view closes, this is the record of a game left with the view open and item
    // 4 still in the bar. Starting from it must remove the item just as closing does.
    const platform::ObjectPtr stored = platform::makeRecord();
    for (const std::string& key : save->keys()) stored->set(key, save->get(key));
    tap("closeBtn");
    EXPECT_THAT(shownItems(), ElementsAre(3, 5));
    save = stored;
    open().play();
    EXPECT_THAT(shownItems(), ElementsAre(3, 5));
}

TEST_F(InnerView, ClosingNeverShowsAnItemThatHasLeftTheBar) {
    // The opened item is removed together with the rest, so closing has nothing to bring back.
    // Showing item 6 afterwards must not revive it either.
    for (const int item : {3, 4, 5, 6}) rig->game.bar().visiblefalse(item);
    tap("closeBtn");
    rig->game.bar().visibletrue(6);
    EXPECT_THAT(shownItems(), IsEmpty());
}

TEST_F(InnerView, TheOtherCloseButtonLeavesTheItemHidden) {
    tap("clstn");
    EXPECT_EQ(rig->label(), "zoom1");
    EXPECT_THAT(shownItems(), ElementsAre(3, 5, 6));
}

TEST_F(Items, TheHoverLabelHasThreeForms) {
    for (const HoverLabel form : {HoverLabel::Text, HoverLabel::ShownText, HoverLabel::Picture}) {
        tables.settings.hoverLabel = form;
        playIn("zoom1", {6}).device.stage().pointerMove(slot(1).stageBounds().centre());
        // The picture form shows the item by frame number, so item 6 means frame 6 of "e". The
        // other two forms write the item's name.
        platform::Clip& label = clip(form == HoverLabel::Picture ? "text_mc" : "txtObject");
        EXPECT_TRUE(label.visible());
        EXPECT_TRUE(form == HoverLabel::Picture ? label["e"].currentFrame() == 6 : label.text() == "Thing");
        rig->device.stage().pointerMove({});
        EXPECT_EQ(label.text(), "");
        // After the pointer leaves, the plain text form stays visible but blank, while the other
        // two are hidden.
        EXPECT_EQ(label.visible(), form == HoverLabel::Text);
    }
}

TEST_F(Items, TheWheelScrollsOneSlotANotchButNotADraggedItemAndStartsAfreshInANewGame) {
    platform::Stage& stage = playIn("zoom1", {3, 4}).device.stage();
    const auto offsetAfterANotch = [&] {
        stage.wheel(1);
        wait(510);
        return clip("mcContainer").position().y;
    };
    stage.pointerMove(clip("thumb").stageBounds().centre());
    EXPECT_EQ(offsetAfterANotch(), -82);
    holdOverTarget(2);
    // Still one slot of 82, since the notch during the drag must move nothing. If it had counted,
    // this would be -164.
    EXPECT_EQ(offsetAfterANotch(), -82);
    letGo();

    rig->game.removel();
    rig->game.startAnew("start");
    rig->play();
    // A notch in the new game gives -82 again, so the offset of the game before was not carried
    // over.
    EXPECT_EQ(offsetAfterANotch(), -82);
}

TEST_F(Items, TheColumnScrollsByTheArrowsAndToItsEndByTheThumb) {
    playIn("zoom1", numbers(1, 7));
    EXPECT_FALSE(rig->device.pointOn(slot(7)));
    tap("more", 2);
    wait(510);
    EXPECT_TRUE(rig->device.pointOn(slot(7)));
    rig->device.drag(clip("thumb"), {1257, 719});
    wait(510);
    // The thumb goes to the end of the column itself, far beyond the seven items held: 66 times 82
    // is 5412, less 410, which is five slots of 82, gives 5002.
    EXPECT_EQ(clip("mcContainer").position().y, -(66 * 82 - 410));
}

TEST_F(Items, EachArrowIsLitOnlyWhileItemsLieOutOfSightItsWay) {
    const auto lit = [&] { return std::pair{clip("less").alpha() == 1, clip("more").alpha() == 1}; };
    playIn("zoom1", numbers(1, 7));
    EXPECT_EQ(lit(), std::pair(false, true));
    // Seven items with five in sight leave two below. Two steps bring 6 and 7 into view and put 1
    // and 2 above, so the arrows change over.
    tap("more", 2);
    EXPECT_EQ(lit(), std::pair(true, false));
    for (const int item : numbers(1, 5)) rig->game.bar().visiblefalse(item);
    EXPECT_EQ(lit(), std::pair(true, false)) << "two items left, both above the slots in sight";
    tap("less", 2);
    EXPECT_EQ(lit(), std::pair(false, false));
}

}  // namespace
