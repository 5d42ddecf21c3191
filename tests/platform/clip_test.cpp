// The rules of script order and lifetime by which clips behave.
#include <gmock/gmock.h>

#include "tests/platform/drawn_stage.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Clips are made under root, their scripts and handlers append words to log, and each test
// compares the order of those words. Nothing here runs in real time: the stage belongs to a
// virtual device, and a test moves its clock with device.wait.
class Clips : public testing::Test {
protected:
    // Nothing is logged until the returned action runs. The word is moved into the action, so a
    // temporary string may be passed, but the fixture itself is held by pointer.
    Action note(std::string word) {
        return [this, word = std::move(word)] { log.push_back(word); };
    }
    // Every clip that is created from now on notes its name and frame on its first three frames, and stops there.
    void noteFrames() {
        // The dresser sees a clip when it is created, so it must be set before the drawing is
        // shown. Clips without a name, such as the one that holds the whole drawing, get no
        // scripts because the loop condition fails at once.
        root.setDresser([this](Clip& clip) {
            for (int frame = 1; frame <= 3 && !clip.name().empty(); ++frame) {
                // The stop comes before the note on each of the frames, so a clip rests wherever
                // it is sent, and the log shows only the frames that a test asked for.
                clip.addFrameScript(frame, [&clip] { clip.stop(); });
                clip.addFrameScript(frame, note(clip.name() + std::to_string(frame)));
            }
        });
    }
    // Leaves the log empty, so the next expectation covers only what happened since this one.
    std::vector<std::string> taken() { return std::exchange(log, {}); }

    support::DrawnStage device;
    // Refers into the device, which therefore has to be declared before it.
    Clip& root = device.stage().root();
    std::vector<std::string> log;
};

TEST_F(Clips, GoingToAFrameRunsItsScriptAndThenItsNewChildren) {
    noteFrames();
    // The lid lasts from frame 2 on, so it does not exist yet while frame 1 runs, and only the box
    // notes itself.
    Clip& box = device.show(R"(<g data-name="box"><g data-name="lid" data-frames="2-"/></g>)")["box"];
    EXPECT_THAT(taken(), ElementsAre("box1"));
    box.gotoAndStop(2);
    EXPECT_THAT(taken(), ElementsAre("box2", "lid1"));
    // Neither the frame it already stands on nor an unknown label counts as a move, so no script
    // runs again.
    box.gotoAndStop(2);
    box.gotoAndStop("no such label");
    EXPECT_THAT(taken(), IsEmpty());
    // Unlike gotoAndStop(2), this does run the script of the current frame again. Frame 99 then
    // lands on the last frame, 3. The lid is kept from frame 2 and so notes nothing new.
    box.reenterFrame();
    box.gotoAndStop(99);
    EXPECT_THAT(taken(), ElementsAre("box2", "box3"));
    box.gotoAndStop(-1);
    EXPECT_EQ(box.currentFrame(), 1);
}

TEST_F(Clips, ParentsStartFirstAndAClipSentAheadSkipsItsFirstFrame) {
    noteFrames();
    // Placed rather than added, the scene waits for start() before any script runs, which leaves
    // time to give "a" a further script.
    Clip& scene = root.place(support::figureOf(R"(<g data-name="a"><g data-name="in"/></g><g data-name="b"/>)"));
    // This runs after the dresser's note on the same frame. It sends "b" to frame 3 before "b" has
    // started, so "b3" comes before the child "in1", and "b1" never appears.
    scene["a"].addFrameScript(1, [&] { scene["b"].gotoAndStop(3); });
    EXPECT_THAT(log, IsEmpty());
    scene.start();
    EXPECT_THAT(log, ElementsAre("a1", "b3", "in1"));
}

TEST_F(Clips, EveryFrameRunsAtTheClipsOwnRateAndLoopsAndALaterPlayOverridesAStop) {
    Clip& scriptless = device.show(R"(<g data-name="still" data-length="9"/>)")["still"];
    Clip& clip = root.add();
    // A thousand frames a second make a frame last one millisecond, so the wait below counts
    // frames.
    clip.setFrameRate(1000);
    clip.addFrameScript(1, [&] {
        clip.stop();
        // Leaves frame 1 in the middle of its scripts, so the second script of that frame is
        // dropped. It also undoes the stop just above.
        clip.gotoAndPlay(2);
    });
    clip.addFrameScript(1, note("left behind"));
    clip.addFrameScript(4, note("last"));
    clip.start();
    device.wait(99);
    // Frame 1 passes on to frame 2 at once, so a round is three milliseconds. Frame 4 is reached
    // at 2, 5, 8 and so on up to 98, which is 33 times in 99 milliseconds.
    EXPECT_EQ(log, std::vector<std::string>(33, "last"));
    EXPECT_EQ(scriptless.currentFrame(), 1);
}

TEST_F(Clips, AChildLastsOverItsFramesAndOneNameMayStandForSeveral) {
    // Two clips share the name "n": one lasts over frames 1 and 2, the other appears on frame 4,
    // and on frame 3 there is none.
    Clip& clip = device.show(R"(<g data-motion="1-4 x=30 linear"><g data-name="n" data-clip="A" data-frames="1-2"/></g>
                                <g data-name="n" data-clip="B" data-frames="4"/>)");
    const ClipRef first(&clip["n"]);
    clip.gotoAndStop(2);
    // The child is the same object on frames 1 and 2, not a new copy for each frame. The motion
    // covers 30 in three steps, so frame 2 stands at 10.
    EXPECT_EQ(first.get(), clip.child("n"));
    EXPECT_DOUBLE_EQ(clip["n"].toStage().e, 10);
    clip.gotoAndStop(3);
    EXPECT_EQ(first.get(), nullptr);
    // No child has the name "n" on frame 3, yet the calls go through and have no effect. The last
    // expectation shows that neither the play nor the delay keeps the stage busy.
    clip["n"]["deeper"].gotoAndPlay(2);
    clip["n"].after(Millis(1), note("never"));
    clip.gotoAndStop(4);
    EXPECT_EQ(clip["n"].className(), "B");
    EXPECT_FALSE(device.stage().busy());
}

// The analyzer loses track of what a std::function owns.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
TEST_F(Clips, AClipThatRemovesItselfRunsNothingMoreAndIsDestroyedBeforeDeferredWork) {
    auto token = std::make_shared<int>();
    // Observes the token without owning it. After the move below only the child's closures hold
    // it, so it expires exactly when they are destroyed.
    const std::weak_ptr<int> watched = token;
    Clip& clip = root.add();
    Clip& child = clip.add();
    child.after(Millis(50), note("delay"));
    child.every(Millis(50), [token] {});
    child.whenIdle([token = std::move(token)] {});
    child.tween({.x = 5, .duration = Millis(50), .done = note("tween")});
    clip.addFrameScript(2, [&] {
        // Deferred before the removal and on the stage rather than on the clip, so it outlives the
        // clip. It logs "gone" only if the child and its closures are already destroyed by then.
        device.stage().defer([&] { log.emplace_back(watched.expired() ? "gone" : "still there"); });
        clip.remove();
    });
    clip.addFrameScript(2, note("script"));
    clip.start();
    device.wait(500);
    EXPECT_THAT(log, ElementsAre("gone"));
    // With nothing left due, the child's delay, repeat and tween went with it instead of merely
    // being silent.
    EXPECT_EQ(device.stage().nextDue(), std::nullopt);
}

TEST_F(Clips, ANewTweenTakesOverAndEndsExactly) {
    Clip& clip = root.add();
    clip.tween({.x = 100, .duration = Millis(500), .done = note("first")});
    device.wait(250);
    // Half of the time covers about three quarters of the way, as a quadratic ease-out does: 1 -
    // 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(clip.position().x, 75, 4);
    clip.tween({.x = -7, .scale = 2, .duration = Millis(500), .ease = Ease::ExpoOut, .done = note("second")});
    device.wait(501);
    EXPECT_THAT(log, ElementsAre("second"));
    // Compared exactly on purpose. The usual exponential ease-out is still about a thousandth
    // short at its end, so the tween has to finish on the target itself.
    EXPECT_EQ(clip.position().x, -7);
    EXPECT_EQ(clip.scale(), 2);
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

TEST_F(Clips, InputGoesToTheInnermostClipThatTakesItAndBubbles) {
    Clip& scene = device.show(R"(<g data-name="box"><rect width="100" height="100"/>
                                   <rect data-name="knob" width="50" height="50"/>
                                   <rect data-name="paint" width="100" height="100"/></g>)");
    scene.on(On::Click, "log", [this](const Event& event) { log.push_back(event.target.name()); });
    // A second binding under the same key is ignored, so the first handler stays and "bound twice"
    // is never logged.
    scene.on(On::Click, "log", note("bound twice"));
    scene["box"].setButtonMode(true);
    scene["box"]["knob"].setButtonMode(true);
    // The paint lies on top here but is no button, so the knob below it takes the tap. At (80, 80)
    // there is no knob, and the box takes it.
    device.tap(Point{20, 20});
    device.tap(Point{80, 80});
    // Pressed on the knob and released over the box, this is a click on neither. The pointer rests
    // over the box, hence the hand cursor.
    device.drag(Point{20, 20}, Point{80, 80});
    EXPECT_TRUE(device.stage().handCursor());
    // The box now takes what its children would have taken, so the same point gives "box" instead
    // of "knob".
    scene["box"].setMouseChildren(false);
    device.tap(Point{20, 20});
    scene.setMouseEnabled(false);
    device.tap(Point{20, 20});
    EXPECT_THAT(log, ElementsAre("knob", "box", "box"));
}

TEST_F(Clips, APressAlwaysEndsAndADragKeepsItsGripWithinItsRange) {
    Clip& knob = device.show(R"(<rect data-name="knob" width="50" height="50"/>)")["knob"];
    // A range without height holds y at 0 and leaves x free from 0 to 200.
    knob.on(On::Press, "drag", [&] { knob.startDrag(Rect{0, 0, 200, 0}); });
    knob.on(On::PressEnd, "end", note("end"));
    device.stage().pointerDown({10, 10});
    device.stage().pointerMove({110, 300});
    // The knob was gripped at (10, 10), so a pointer at 110 puts it at 100, and the pointer's y of
    // 300 has no effect.
    EXPECT_EQ(knob.position(), (Point{100, 0}));
    // Input is switched off in the middle of the drag. The release must still move the knob, up to
    // the limit of 200, and end the press.
    root.setMouseEnabled(false);
    device.stage().pointerUp({900, 10});
    EXPECT_EQ(knob.position(), (Point{200, 0}));
    root.setMouseEnabled(true);
    device.stage().pointerDown({210, 10});
    // A pointer that leaves ends the press just as a release does, which gives the second "end".
    device.stage().pointerLeave();
    EXPECT_THAT(log, ElementsAre("end", "end"));
}

TEST_F(Clips, HitTestsUseGeometryWhetherOrNotAClipIsShown) {
    Clip& scene = device.show(R"svg(
        <g data-name="socket" transform="scale(2)"><rect data-area="" x="10" y="10" width="20" height="20"/></g>
        <circle data-name="disc" cx="100" cy="100" r="50"/>)svg");
    scene.setVisible(false);
    EXPECT_EQ(scene["socket"].stageBounds(), (Rect{20, 20, 40, 40}));
    // Bounding boxes are compared here: the socket ends at (60, 60) and the box of the disc starts
    // at (50, 50). The shapes do not touch, as that corner is about 57 from a centre with radius
    // 50.
    EXPECT_TRUE(scene["socket"].hitTestObject(scene["disc"]));
    EXPECT_TRUE(scene["disc"].hitTestPoint({100, 55}));
    // A point is tested against the shape itself. This one lies within the disc's bounding box but
    // about 64 from its centre.
    EXPECT_FALSE(scene["disc"].hitTestPoint({55, 55}));
}

TEST_F(Clips, AFieldTakesWholeCharactersUpToItsLength) {
    Clip& form = device.show(R"(<text data-name="a" data-input="3" data-width="200" x="10" y="50"/>
                                <text data-name="b" data-input="3" data-width="200" x="10" y="150"/>)");
    form.on(On::KeyDown, "enter", [this](const Event& event) {
        if (event.key == Key::Enter) log.push_back(event.target.name());
    });
    // No field has the focus yet, so this text goes nowhere.
    device.type("lost");
    device.tap(form["a"]);
    device.type("a\nßé漢");
    // The line break is dropped and the fourth character does not fit. The limit counts
    // characters, not bytes: these three take five bytes in UTF-8.
    EXPECT_EQ(form["a"].text(), "aßé");
    device.pressKey(Key::Backspace);
    EXPECT_EQ(form["a"].text(), "aß");
    device.pressKey(Key::Tab);
    // Tab has moved the focus to "b", so this leaves "a" alone, and Enter reports "b" as its
    // target.
    device.pressKey(Key::Backspace);
    device.pressKey(Key::Enter);
    EXPECT_THAT(log, ElementsAre("b"));
}

}  // namespace
