// The app from end to end: its own process, a real window, real input.
#include <gmock/gmock.h>

#include "tests/playtest/actions.h"
#include "tests/playtest/bar.h"
#include "tests/playtest/menus.h"
#include "tests/playtest/player.h"
#include "tests/window/mirror.h"

namespace playtest {
namespace {

constexpr int slot = 1;

walkthrough::Move firstPickUp() {
    const walkthrough::Walkthrough solution = walkthroughOf(slot);
    for (const walkthrough::Chapter& chapter : solution.chapters) {
        for (const walkthrough::Step& step : chapter.steps) {
            for (const walkthrough::Move& move : step.moves) {
                if (move.actions.front().verb == walkthrough::Verb::Take) return move;
            }
        }
    }
    throw Stuck("the walkthrough takes nothing");
}

class RealWindowTest : public testing::Test {
protected:
    RealWindowTest() { window.open(); }

    support::RealWindow window;
    App twin{slot};
    Mirror mirror{twin, window};
};

TEST_F(RealWindowTest, AnItemTakenBeforeClosingIsInTheBarAtTheNextStart) {
    Hands hands(twin, mirror);
    Navigator navigator(hands);
    const walkthrough::Move pickUp = firstPickUp();
    returnToPlay(hands);
    navigator.goTo(pickUp.place, [] { return false; });
    perform(pickUp, hands, navigator);
    mirror.awaitSamePicture();

    // The pointer keeps its pixel, not its place on the stage, unless it is in the corner.
    window.pointAt({0, 0});
    twin.stage().pointerMove({0, 0});
    window.resize(900, 800);
    twin.device().resize(900, 800);
    navigator.leave();
    mirror.awaitSamePicture();
    EXPECT_NE(twin.label(), pickUp.place.scene);
    EXPECT_EQ(window.close(), 0);

    window.open();
    twin.restart();
    returnToPlay(hands);
    mirror.awaitSamePicture();
    EXPECT_EQ(filledSlots(twin).size(), 1U);

    window.loseFocus();
    twin.device().background();
    ASSERT_THAT(twin.shown("popupMc"), testing::SizeIs(1));
    mirror.awaitSamePicture();
    EXPECT_EQ(window.app().terminate(), 0);
}

// It takes as long as a quick player does. To record the sound as well:
//   SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=game.raw build/window_tests --gtest_also_run_disabled_tests
TEST_F(RealWindowTest, DISABLED_AWholeGameIsPlayed) {
    Player(twin, mirror).play(walkthroughOf(slot));
    mirror.awaitSamePicture();
    EXPECT_EQ(window.close(), 0);
}

TEST(NoDisplay, TheAppSaysSoInOneLineAndFails) {
    const support::TemporaryFolder folder;
    const std::filesystem::path output = folder.path() / "output";
    support::Process app({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                          "XDG_DATA_HOME=" + folder.path().string(), support::buildFolder() / "mistrelwood"},
                         output);
    EXPECT_EQ(app.finish(), 1);
    EXPECT_THAT(support::readFile(output), testing::MatchesRegex("[^\n]*display[^\n]*\n"));
}

}  // namespace
}  // namespace playtest
