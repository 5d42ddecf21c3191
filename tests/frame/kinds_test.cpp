// The kinds of clip, each placed as the toy game's `subject`.
#include "tests/frame/toy_game.h"

namespace {

using namespace frame;
using testing::ElementsAre;
using testing::IsEmpty;

// Plays one kind of clip at a time as the toy game's `subject` and checks how it answers taps,
// flags, time and a return to the scene. playWith starts a new game with an empty save around a
// given behaviour, while comeAgain shows the scene anew with its flags kept, which separates what
// a clip remembers from what it merely displays. Tests that need a prepared save or another scene
// call playIn themselves. Answers, rules and the other clips live in `tables` and outlast a
// playWith, so a test with several parts sets again whatever has to differ.
class Kinds : public support::ToyGame {
protected:
    void playWith(Behaviour behaviour, const std::vector<int>& items = {}) {
        tables.clips["subject"] = std::move(behaviour);
        save = platform::makeRecord();
        playIn("zoom1", items);
    }
    // Taps the field first so that the keys reach it, then deletes one character at a time until
    // it is empty, since typing adds to whatever the field holds.
    void fillIn(const char* field, const char* text) {
        tap(field);
        while (!clip(field).text().empty()) rig->device.pressKey(platform::Key::Backspace);
        rig->device.type(text);
    }

    // Shared by the dial and tile tests, each of which puts its own answer under "code" before
    // playing. Solving it needs "gate", writes "solved" and takes item 5 from the bar.
    const Lock lock{.answer = "code", .gates = {"gate"}, .solved = "solved", .removes = {5}};
};

TEST_F(Kinds, AFarViewShowsTheStateAndDoesNothingElse) {
    tables.clips["subject"] =
        firstViewAnimation("used", {.last = 9, .sounds = {{9, "slide"}}, .end = {write("gate"), offer(3)}});
    playIn("main1");
    // In the far view the animation must not start by itself, even in a second, because its flag
    // is unset.
    wait(1000);
    EXPECT_EQ(subject().currentFrame(), 1);
    // Written straight into the save, so the next start finds the flag already set. The clip must
    // then stand on its last frame without having played, so neither its sound nor its end steps
    // run, and "oc" has nothing to give.
    save->set("used", true);
    playIn("main1");
    EXPECT_EQ(subject().currentFrame(), 9);
    tap("oc");
    EXPECT_FALSE(flag("gate"));
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(Kinds, AContainerOpensOnceItsGateIsSetAndKeepsOfferingUntilTheItemIsTaken) {
    playWith(container({"used", slideOpening(10).then({offer(3)}), {"gate"}}));
    tap("mc");
    EXPECT_FALSE(flag("used"));
    rig->game.write("gate");
    tap("mc");
    EXPECT_TRUE(blocked());
    wait(300);
    EXPECT_THAT(heard(), ElementsAre("slide"));
    // The container has already written "used" and the item is still untaken, so coming back must
    // offer it again. The double tap may store it only once.
    comeAgain();
    tap("oc", 2);
    wait(800);
    comeAgain();
    EXPECT_FALSE(clip("oc").visible());
    EXPECT_THAT(storedItems(), ElementsAre(3));
}

TEST_F(Kinds, ASceneChangeLiftsADiscardedClipsBlockUnlessThatClipMadeTheJump) {
    // The neighbour leaves the scene at 100 ms, while the subject is still in its long first view
    // and holds the input. The block must go with the discarded subject.
    tables.clips["other"] = Behaviour().at(1, {stop(), after(100, {gameJump("zoom2")})});
    playWith(firstViewAnimation("used", {.last = 90}));
    wait(50);
    EXPECT_TRUE(blocked());
    wait(100);
    EXPECT_FALSE(blocked());

    // Here the clip that blocks also makes the jump, so its block is meant to last into the next
    // scene.
    playWith(Behaviour().at(2, {block(), gameJump("zoom2")}));
    wait(150);
    EXPECT_EQ(rig->label(), "zoom2");
    EXPECT_TRUE(blocked());
}

TEST_F(Kinds, ABlockEndsWithTheClipThatSetItWhenItsHolderMovesOn) {
    // The lid never lifts its own block. When its holder goes to frame 2 after 100 ms the block
    // must end, or the back arrow tapped below would stay dead.
    tables.clips["lid"] = Behaviour().at(1, {stop(), block()});
    playWith(Behaviour().at(1, {stop(), after(100, {goTo(2)})}).at(2, {stop()}));
    wait(50);
    EXPECT_TRUE(blocked());
    wait(100);
    EXPECT_FALSE(blocked());
    tap("downbtn");
    EXPECT_EQ(rig->label(), "main1");
}

TEST_F(Kinds, EveryEndingBlocksOnItsLastFrameAndLeavesTheSaveEmpty) {
    // Each row gives the launcher calls made right after the tap and those made after three more
    // seconds. The form that finishes at once has made all of its calls by then and holds no
    // input, and the other two block while they wait.
    const std::vector<std::tuple<Ending::Finish, std::size_t, std::size_t>> cases{
        {Ending::Finish::WaitThenClear, 0, 4}, {Ending::Finish::ClearThenWait, 1, 4}, {Ending::Finish::AtOnce, 3, 3}};
    for (const auto& [finish, callsAtOnce, callsInAll] : cases) {
        tables.clips["subject"] =
            ending({.last = 50, .start = Ending::Start::WhenPlayed, .flag = "used", .finish = finish});
        // Set again in each round, because an ending leaves the save without keys.
        save->set("used", true);
        playIn("main1");
        tap("zoom1");
        EXPECT_EQ(blocked(), finish != Ending::Finish::AtOnce);
        EXPECT_EQ(rig->host.calls.size(), callsAtOnce);
        wait(3000);
        // A resume that arrives after the ending must not start any sound again.
        rig->game.soundreset();
        EXPECT_EQ(rig->label(), "cong");
        EXPECT_FALSE(blocked());
        EXPECT_EQ(rig->host.calls.size(), callsInAll);
        EXPECT_THAT(rig->host.save->keys(), IsEmpty());
        EXPECT_THAT(rig->device.audio().playing(), IsEmpty());
    }
}

TEST_F(Kinds, DialsDoNotWrapAndOpenOnlyWithTheGate) {
    tables.answers["code"] = {4, 2};
    playWith(dialLock(2, lock, slideOpening(10)), {5});
    // Each dial has four stops, so five taps run against the end of "N1". With "N2" on 2 the dials
    // show the answer 4 and 2, and only the missing gate keeps the lock shut.
    tap("N1", 5);
    tap("N2");
    EXPECT_FALSE(flag("solved"));
    rig->game.write("gate");
    comeAgain();
    EXPECT_EQ(clip("N1").currentFrame(), 1);
    // The dials start from 1 again. One tap puts "N2" on 2 and the third tap on "N1" reaches 4,
    // which solves the lock, so the last tap on "N2" comes too late to spoil it.
    tap("N2");
    tap("N1", 3);
    tap("N2");
    EXPECT_TRUE(flag("solved"));
    EXPECT_THAT(storedItems(), IsEmpty());
    EXPECT_EQ(heard().size(), 4U);
    wait(499);
    EXPECT_EQ(subject().currentFrame(), 1);
    // One millisecond before the opening would start, the scene is shown anew. A solved lock must
    // then stand open at once, with its dial on the answer.
    comeAgain();
    EXPECT_EQ(subject().currentFrame(), 10);
    EXPECT_EQ(clip("N1").currentFrame(), 4);
}

TEST_F(Kinds, DialsMayWrapAndTakeASecondTargetAndALockMayRemoveItemsAndSoundWhenItsDelayEnds) {
    tables.answers["code"] = {2, 4};
    playWith(dialLock({.count = 2, .wraps = true},
                      {.answer = "code",
                       .solved = "solved",
                       .removes = {6, 5},
                       .clickSound = "",
                       .openingSound = "dooropen",
                       .alsoAccepted = {{2, 3}}},
                      {.last = 10}),
             {5, 6, 7});
    // Four taps bring a four-stop dial back to 1. One more puts "N1" on 2, and two put "N2" on 3,
    // which matches the second target 2, 3 and not the main answer 2, 4.
    tap("N1", 4);
    EXPECT_EQ(clip("N1").currentFrame(), 1);
    tap("N1");
    tap("N2", 2);
    EXPECT_TRUE(flag("solved"));
    EXPECT_THAT(storedItems(), ElementsAre(7));
    EXPECT_THAT(heard(), IsEmpty());
    // The items are gone at the moment of solving, but the opening sound waits for the 500 ms
    // delay.
    wait(500);
    EXPECT_THAT(heard(), ElementsAre("dooropen"));
}

TEST_F(Kinds, AClickOrderPanelStartsOverAfterAWrongPressAndAPressAllPanelCountsEachButtonOnce) {
    tables.answers["order"] = {3, 1, 2};
    playWith(clickOrderPanel(
        {.answer = "order", .solved = "solved", .buttons = 3, .button = "N", .success = write("used")}));
    // The order is 3, 1, 2, so the second "N3" is wrong. It clears the panel and does not count as
    // the first press of a new try, hence frame 1 afterwards.
    for (const char* button : {"N3", "N1", "N3"}) tap(button);
    EXPECT_EQ(clip("N3").currentFrame(), 1);
    for (const char* button : {"N3", "N1", "N2"}) tap(button);
    EXPECT_TRUE(flag("solved"));
    wait(199);
    EXPECT_FALSE(flag("used"));
    wait(1);
    EXPECT_TRUE(flag("used"));
    comeAgain();
    // Once solved, the buttons stay pressed after a return and a further tap is silent.
    tap("N1");
    EXPECT_EQ(clip("N1").currentFrame(), 2);
    EXPECT_THAT(heard(), IsEmpty());

    playWith(pressAllPanel({.solved = "solved", .buttons = 4, .button = "N"}));
    // Four presses but only three different buttons, so the panel is not complete until "N4".
    for (const char* button : {"N1", "N1", "N2", "N3"}) tap(button);
    EXPECT_FALSE(flag("solved"));
    tap("N4");
    EXPECT_TRUE(flag("solved"));
}

TEST_F(Kinds, AStepperWritesItsFlagOnItsLastStepAndAFittedContainerOpensFromItsRest) {
    playWith(stepper({.solved = "solved", .last = 4, .trigger = "mc"}));
    // Two taps lead from frame 1 to 3. The third reaches the last frame, 4, and writes the flag,
    // and the fourth changes nothing.
    tap("mc", 2);
    EXPECT_FALSE(flag("solved"));
    tap("mc", 2);
    EXPECT_TRUE(flag("solved"));
    EXPECT_EQ(subject().currentFrame(), 4);

    tables.rules = {{"zoom1", {3}, "used", {"KAnim"}}};
    playWith(container({.flag = "solved", .opening = {.last = 20}, .fitted = "used", .fitting = {.last = 10}}), {3});
    // Without the fitted item the container ignores the tap. The fitting then plays to its rest on
    // frame 10, which also holds after a return, and the opening runs from there to 20.
    tap("mc");
    EXPECT_FALSE(flag("solved"));
    drop(1, subject()["f"]);
    wait(400);
    EXPECT_EQ(subject().currentFrame(), 10);
    comeAgain();
    EXPECT_EQ(subject().currentFrame(), 10);
    tap("mc");
    EXPECT_TRUE(flag("solved"));
    wait(400);
    EXPECT_EQ(subject().currentFrame(), 20);
}

TEST_F(Kinds, ATileSwapMayBeAnOpeningThatMarksItsPickAndChecksOnEntry) {
    tables.answers["code"] = {2, 1, 3};
    const Lock swapLock{.answer = "code", .solved = "solved", .clickSound = ""};
    playWith(tileSwap(3, swapLock, {offer(3)}, {.tile = "N", .opening = Animation{.last = 12}}));
    // One exchange of the first two tiles turns 1, 2, 3 into the answer 2, 1, 3. The opening
    // begins 500 ms later on frame 2 and has reached its last frame after another 500.
    tap("N1");
    tap("N2");
    EXPECT_TRUE(flag("solved"));
    wait(500);
    EXPECT_EQ(subject().currentFrame(), 2);
    wait(500);
    EXPECT_EQ(subject().currentFrame(), 12);

    // The tiles start in this order, so a lock that checks on entry is solved without a tap.
    tables.answers["code"] = {1, 2, 3};
    playWith(tileSwap(3, swapLock, {}, {.tile = "N", .checksOnEntry = true}));
    EXPECT_TRUE(flag("solved"));
}

TEST_F(Kinds, AnOfferingTwinOffersOnceTheFlagIsSetAndAFirstViewMayWaitForItsFlags) {
    playWith(offeringTwin({"gate"}, 9, {.item = 3}));
    EXPECT_EQ(subject().currentFrame(), 1);
    // The tests write the flag and then come again, since it is on entering the scene that these
    // clips look at it.
    rig->game.write("gate");
    comeAgain();
    EXPECT_EQ(subject().currentFrame(), 9);
    tap("oc");
    wait(800);
    EXPECT_THAT(storedItems(), ElementsAre(3));

    playWith(firstViewAnimation("used", {.last = 9}, {"gate"}));
    wait(500);
    EXPECT_EQ(subject().currentFrame(), 1);
    rig->game.write("gate");
    comeAgain();
    wait(500);
    EXPECT_EQ(subject().currentFrame(), 9);
}

TEST_F(Kinds, AClipThatLoopsByDesignKeepsNothingWaiting) {
    playWith(Behaviour().at(1, {loopForEver()}).at(30, {playOn()}));
    wait(100);
    EXPECT_TRUE(subject().playing());
    // The loop would otherwise count as unfinished work that never ends. The clip must go on
    // moving while the stage reports nothing pending.
    EXPECT_FALSE(rig->device.stage().busy());
    const int before = subject().currentFrame();
    wait(100);
    EXPECT_NE(subject().currentFrame(), before);
}

TEST_F(Kinds, WithStepButtonsTheDialsTakeNoClicks) {
    tables.answers["code"] = {1, 2};
    playWith(dialLock(2, {.answer = "code", .solved = "solved"}, drawerOpening(6), SteppedBy::Buttons));
    // Does nothing, as the single "change" shows. Had this tap moved the first dial to 2, the
    // answer 1, 2 would not be met by the step button after it.
    tap("N1");
    tap("s2");
    wait(500);
    EXPECT_THAT(heard(), ElementsAre("change", "Drawopen"));
    EXPECT_FALSE(blocked());
}

TEST_F(Kinds, ALockDisplayShowsTheAnswerOnlyOnceItIsSolved) {
    tables.answers["code"] = {4, 2};
    playWith(lockDisplay("solved", "code"));
    EXPECT_EQ(clip("N1").currentFrame(), 1);
    rig->game.write("solved");
    comeAgain();
    EXPECT_EQ(clip("N1").currentFrame(), 4);
}

TEST_F(Kinds, ARotorLockOpensAsItsLastRotorComesToRestUnlessThatStopMakesNoCheck) {
    tables.answers["code"] = {1, 2, 1, 1};
    for (const bool checksAtFirstStop : {true, false}) {
        tables.clips["dial"] = rotor({.stops = 4, .checksAtFirstStop = checksAtFirstStop});
        playWith(rotorLock({.answer = "code", .solved = "solved"}, slideOpening(10), TurnedBy::Rotors));
        // Four turns carry "N1" round its four stops to 1 again, and one turn puts "N2" on 2. Each
        // pair of taps must count as one turn, because the second comes while the rotor is still
        // moving; otherwise "N2" would end on 3.
        for (const char* name : {"N1", "N2", "N1", "N1", "N1"}) {
            EXPECT_FALSE(flag("solved"));
            tap(name, 2);
            wait(200);
        }
        EXPECT_EQ(flag("solved"), checksAtFirstStop);
        // When the stop at 1 makes no check, the next tap must. "N3" has to be on 1 for the
        // answer, so the check comes before its own turn takes it to 2.
        tap("N3");
        EXPECT_TRUE(flag("solved"));
    }
}

TEST_F(Kinds, TilesExchangeInPairsAndASolvedSwapPlaysItsNeighbour) {
    tables.answers["code"] = {2, 3, 1};
    tables.clips["other"] = useAnimation("used", {.last = 5, .end = {write("used")}});
    playWith(tileSwap(3, lock, {unless("used", {playByName("Dr")})}), {5});
    rig->game.write("gate");
    // Kept before any tap, because the tiles themselves move and this place is soon left by "i2".
    const platform::Point secondPlace = subject()["i2"].position();
    // The second tap on "i1" makes no pair. Then "i1" changes places with "i2", and "i2", tapped
    // again, with "i3". That leaves tiles 1, 2 and 3 in places 2, 3 and 1, which is the answer.
    for (const char* tile : {"i1", "i1", "i2", "i2"}) rig->device.tap(subject()[tile]);
    EXPECT_FALSE(flag("solved"));
    rig->device.tap(subject()["i3"]);
    EXPECT_TRUE(flag("solved"));
    comeAgain();
    wait(200);
    EXPECT_TRUE(flag("used"));
    EXPECT_EQ(subject()["i1"].position(), secondPlace);
}

TEST_F(Kinds, ASelfCheckingBoardPlaysWhenItsLastPieceHasLanded) {
    // Each piece asks its holder to check only at the end of its own animation, so the board
    // solves when the last piece has landed and not when it is dropped.
    tables.clips["piece1"] = useAnimation("hit1", {.last = 4, .end = {callHolder("checkFun")}});
    tables.clips["piece2"] = useAnimation("hit2", {.last = 4, .end = {callHolder("checkFun")}});
    tables.settings.hitChild = "";
    tables.rules = {{"zoom1", {3}, "hit1", {"KAnim.s1"}}, {"zoom1", {4}, "hit2", {"KAnim.s2"}}};
    playWith(selfCheckingBoard({"hit1", "hit2"}, "solved", {}), {3, 4});
    for (const char* socket : {"s1", "s2"}) {
        EXPECT_FALSE(flag("solved"));
        drop(1, subject()[socket]);
        wait(200);
    }
    EXPECT_TRUE(flag("solved"));
    EXPECT_EQ(subject().currentFrame(), 2);
}

TEST_F(Kinds, AOneFieldFormComparesExactlyAndSaysSo) {
    tables.answers["code"] = "Ab 1";
    const PasswordForm form{
        .qpass = "code", .gates = {"gate"}, .solved = "solved", .whenSolved = goTo(2), .success = goTo(2)};
    playWith(Behaviour().at(1, passwordForm(form)).at(2, {stop()}));
    const auto verdictOn = [&](const char* text) {
        fillIn("password_txt", text);
        rig->device.pressKey(platform::Key::Enter);
        return clip("feedback_txt").text();
    };
    // The right text is refused while the gate is unset, with the same words as a wrong one.
    EXPECT_EQ(verdictOn("Ab 1"), "Incorrect.");
    rig->game.write("gate");
    EXPECT_EQ(verdictOn("ab 1"), "Incorrect.");
    EXPECT_EQ(verdictOn("Ab 1 "), "Incorrect.");
    // After the button the keys must still go to the text field. Backspace removes the trailing
    // space left by the last try, and Enter then submits the exact answer.
    tap("btn_submit");
    rig->device.pressKey(platform::Key::Backspace);
    rig->device.pressKey(platform::Key::Enter);
    EXPECT_EQ(clip("feedback_txt").text(), "Correct.");
    wait(200);
    EXPECT_EQ(subject().currentFrame(), 2);
}

TEST_F(Kinds, AFormRefusesAWrongChoiceAndThenAsksAgain) {
    tables.answers = {{"code", "12"}, {"name", "me"}, {"choice", {3}}};
    const PasswordForm form{.qpass = "code",
                            .qpass1 = "name",
                            .choice = "choice",
                            .solved = "solved",
                            .whenSolved = stop(),
                            .removes = 5,
                            .success = gameJump("zoom2"),
                            .refusal = {playFrom(2)}};
    playWith(Behaviour().at(1, passwordForm(form)).at(2, {sound("slide")}).at(5, {goTo(1)}), {5});
    fillIn("password_txt", "12");
    fillIn("password_txt1", "me");
    // A submission without a choice is passed over. "N1" then replaces "N3" as the choice and is
    // refused, and the last two taps fall into the refusal animation and are lost.
    for (const char* button : {"btn_submit1", "N3", "N1", "btn_submit1", "N3", "btn_submit1"}) tap(button);
    wait(400);
    tap("btn_submit1");
    wait(400);
    // One refusal, so one sound. The submission after the return to frame 1 had no choice and did
    // not count, so the form has forgotten the old choice, though it keeps the typed texts.
    EXPECT_THAT(heard(), ElementsAre("slide"));
    EXPECT_FALSE(flag("solved"));
    tap("N3");
    tap("btn_submit1");
    wait(200);
    EXPECT_EQ(rig->label(), "zoom2");
    EXPECT_THAT(storedItems(), IsEmpty());
}

}  // namespace
