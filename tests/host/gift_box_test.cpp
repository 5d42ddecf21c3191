// The gift box and its time service.
#include "tests/host/launcher_fixture.h"
#include "tests/host/loopback_server.h"

namespace host {
namespace {

using Answer = support::LoopbackServer::Answer;

// Frames of the clip mcGiftBox, as frameOf reports them.
constexpr int available = 1;
constexpr int empty = 2;
constexpr int opening = 3;

class GiftBoxTest : public LauncherFixture {
protected:
    // The member `server` is bound to its port before this body runs, and start() copies the
    // options, so the address must be set before it.
    GiftBoxTest() { options.settings.timeServer = server.address(); }

    void tapBox() const {
        tap("btnGiftBox");
        device().finishHttp();
    }

    // EXPECT, since an ASSERT macro cannot stand in a function that returns a value.
    int waitForAmountPicture() const {
        EXPECT_TRUE(device().waitUntil([this] { return shows("coinNo"); }));
        return frameOf("coinNo");
    }

    void finishOpening() const {
        ASSERT_TRUE(device().waitUntil([this] { return frameOf("mcGiftBox") == empty; }));
        device().finishHttp();
    }

    support::LoopbackServer server;
};

TEST_F(GiftBoxTest, EachDrawShowsAndPaysItsAmount) {
    struct Case {
        int lowestDraw, highestDraw, picture, coins;
    };
    server.answer({.body = "1000"});
    for (const Case& gift : {Case{1, 70, 1, 25}, Case{71, 77, 2, 35}, Case{78, 83, 3, 45}, Case{84, 90, 4, 55},
                             Case{91, 95, 5, 60}, Case{96, 98, 6, 65}, Case{99, 100, 7, 75}}) {
        // Draws both ends of each range: for 71 to 77 the fractions are 0.70001 and 0.76999, so a
        // limit that is off by one shows another picture.
        for (const double fraction : {(gift.lowestDraw - 0.999) / 100, (gift.highestDraw - 0.001) / 100}) {
            SCOPED_TRACE(fraction);
            startWithCoins(0);
            device().system().setRandom(fraction);
            openEarnCoinsPanel();
            tapBox();
            EXPECT_EQ(waitForAmountPicture(), gift.picture);
            // The draw is made, but the coins are stored only when the opening ends.
            EXPECT_EQ(storedCoins(), 0);
            finishOpening();
            EXPECT_EQ(storedCoins(), gift.coins);
            EXPECT_EQ(textOf("mcEarnCoins/txtCoins"), std::to_string(gift.coins));
            EXPECT_EQ(stored("isGiftBoxAvaiable").boolean(), false);
        }
    }
}

TEST_F(GiftBoxTest, TheBoxIsFullAgainAfterExactlyOneDay) {
    struct Case {
        int lastOpening;
        std::string answer;
        int frame;
    };
    // A day after 1000 is 1000 + 86400 = 87400, and 87399.9 must not be rounded up to it.
    // 2000000000 and -2000000000 lie further apart than a 32-bit int can hold. If the page were
    // read as 0, 100000 seconds would have passed since -100000, and the box would be full.
    for (const Case& wait :
         {Case{1000, "87399", empty}, Case{1000, "87399.9", empty}, Case{1000, "87400\n", available},
          Case{1000, "999", empty}, Case{2'000'000'000, "-2000000000", empty}, Case{-100'000, "<html>", empty}}) {
        SCOPED_TRACE(wait.answer);
        server.answer({.body = wait.answer});
        startWith({{"tcoin", 0}, {"isGiftBoxAvaiable", false}, {"numLastGiftOpenTime", wait.lastOpening}});
        openEarnCoinsPanel();
        device().finishHttp();
        EXPECT_EQ(frameOf("mcGiftBox"), wait.frame);
        EXPECT_EQ(stored("isGiftBoxAvaiable").boolean(), wait.frame == available);
        EXPECT_FALSE(shows("mcSeverNotConnect"));
    }
}

TEST_F(GiftBoxTest, AnAnswerThatIsNoTimeIsAFailedRequest) {
    start();
    openEarnCoinsPanel();
    // 2147483648 is one more than the largest 32-bit int, and the last answer has a good body
    // under a failing status.
    for (const Answer& answer : {Answer{"<html>Sorry</html>"}, Answer{""}, Answer{"12 monkeys"}, Answer{"nan"},
                                 Answer{"2147483648"}, Answer{"1e999"}, Answer{"1000", 500}}) {
        SCOPED_TRACE(answer.body);
        server.answer(answer);
        tapBox();
        EXPECT_EQ(frameOf("mcGiftBox"), available);
        EXPECT_EQ(stored("numLastGiftOpenTime").integer(), std::nullopt);
        tap("mcSeverNotConnect/mcClose");
    }

    server.answer({.body = "2147483647"});
    device().system().setEpochMillis(1234567890123);
    tapBox();
    EXPECT_EQ(server.requests().back(), "/games/GetDate1.php?id=1234567890123");
    EXPECT_EQ(frameOf("mcGiftBox"), opening);
    EXPECT_EQ(stored("numLastGiftOpenTime").integer(), 2147483647);
}

TEST_F(GiftBoxTest, NeitherADoubleTapNorReopeningThePanelDrawsAgain) {
    // The device's chance runs through a fixed sequence, whose next number tells how many were drawn.
    support::VirtualDevice twin;
    // Takes one number from the twin, so the two sequences agree below only if the device has
    // drawn exactly once.
    twin.system().random();
    startWithCoins(0);
    openEarnCoinsPanel();
    // The first request hangs after "10", so the second tap comes while it is still under way; the
    // next call of `answer` lets it go on.
    server.answer({.body = "1000", .delivery = Answer::HeldHalfWay});
    tap("btnGiftBox");
    tap("btnGiftBox");
    server.answer({.body = "1000"});
    device().finishHttp();
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_EQ(device().system().random(), twin.system().random());

    // Pictures count from 1 and the array from 0: picture 2 is index 1, 35 coins.
    const int shown = std::array{25, 35, 45, 55, 60, 65, 75}.at(waitForAmountPicture() - 1);
    tap("mcEarnCoins/btnClose");
    tap("earnbtn");
    EXPECT_EQ(frameOf("mcGiftBox"), opening);
    finishOpening();
    device().wait(5000);
    EXPECT_EQ(storedCoins(), shown);
}

TEST_F(GiftBoxTest, AnOpeningCutShortLeavesTheBoxFull) {
    server.answer({.body = "1000"});
    start();
    openEarnCoinsPanel();
    tapBox();
    // Cuts the app off between the draw and the payment; the 50 coins are those of a start without
    // a progress file.
    rig->restart();
    openEarnCoinsPanel();
    EXPECT_EQ(frameOf("mcGiftBox"), available);
    EXPECT_EQ(storedCoins(), 50);
}

TEST_F(GiftBoxTest, WithoutATimeServerTheDeviceClockAnswers) {
    options.settings.timeServer.clear();
    start();
    openEarnCoinsPanel();
    device().system().setEpochMillis(5'000'000);
    tapBox();
    finishOpening();

    // 86399 seconds later, one short of a day.
    device().system().setEpochMillis(5'000'000 + 86'399'000);
    tapBox();
    EXPECT_EQ(frameOf("mcGiftBox"), empty);
    tap("mcGiftNotFound/mcClose");

    device().wait(1000);
    tapBox();
    // The first tap after a full day just refills the box and still shows the message; it does not
    // open it.
    EXPECT_EQ(frameOf("mcGiftBox"), available);
    EXPECT_TRUE(shows("mcGiftNotFound"));
}

}  // namespace
}  // namespace host
