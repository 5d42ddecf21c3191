// Buying walkthrough pages, and the hand-back between the two panels.
#include "tests/host/launcher_fixture.h"

namespace host {
namespace {

class WalkthroughTest : public LauncherFixture {
protected:
    void askWithCoins(int coins) {
        startWithCoins(coins);
        rig->loadGame(1);
        tap("MC/walkthrough");
    }
};

TEST_F(WalkthroughTest, APageIsPaidForOnceAndOnlyItsOwnSlotGetsAccess) {
    // 25 coins are exactly the price, so the purchase must succeed and leave 0. Closing the panel
    // first shows that looking costs nothing.
    askWithCoins(25);
    tap("mcWalkthrough/btnClose");
    EXPECT_EQ(storedCoins(), 25);
    EXPECT_THAT(openedUrls(), IsEmpty());

    tap("MC/walkthrough");
    EXPECT_FALSE(canTap("MC/step"));
    tap("btnConfirm");
    EXPECT_FALSE(shows("mcWalkthrough"));
    EXPECT_EQ(storedCoins(), 0);
    EXPECT_THAT(openedUrls(), ElementsAre(testing::MatchesRegex("file:///.*/my%20games%20%231/walkthroughs/1.html")));

    // A configured address takes the place of the local page. The balance is 0 by now, so the page
    // can open only because the purchase was remembered across the new start.
    options.settings.arrWalkthroughUrl[1] = "https://example.org/one";
    start();
    rig->loadGame(1);
    tap("MC/walkthrough");
    EXPECT_FALSE(shows("mcWalkthrough"));
    EXPECT_THAT(openedUrls(), ElementsAre("https://example.org/one"));
    EXPECT_EQ(storedCoins(), 0);

    // Calls the host directly for another slot, for which nothing was paid: the panel asks again.
    rig->host().walkthroughFun(2);
    EXPECT_TRUE(shows("mcWalkthrough"));
}

TEST_F(WalkthroughTest, TheEarnCoinsPanelHandsBackOnceTheBalanceIsEnough) {
    // The first video brings 14 + 10 = 24, one coin short, so the earn-coins panel stays. The
    // second brings 34 and hands back to the walkthrough panel, now on its buying frame 1. Nothing
    // is bought until the player confirms, which leaves 34 - 25 = 9.
    askWithCoins(14);
    EXPECT_EQ(frameOf("mcWalkthrough"), 2);
    tap("btnConfirm");
    watchVideo();
    EXPECT_EQ(textOf("mcEarnCoins/txtCoins"), "24");
    EXPECT_TRUE(shows("mcEarnCoins"));
    EXPECT_FALSE(shows("mcWalkthrough"));

    watchVideo();
    EXPECT_FALSE(shows("mcEarnCoins"));
    EXPECT_EQ(frameOf("mcWalkthrough"), 1);
    EXPECT_EQ(textOf("mcWalkthrough/txtCoins"), "34");
    EXPECT_THAT(openedUrls(), IsEmpty());

    tap("btnConfirm");
    EXPECT_EQ(storedCoins(), 9);
    EXPECT_EQ(openedUrls().size(), 1U);
}

TEST_F(WalkthroughTest, GivingUpLeavesBothPanelsHiddenAndTheTilePagesHandNothingBack) {
    askWithCoins(24);
    tap("btnConfirm");
    tap("mcEarnCoins/btnClose");
    EXPECT_FALSE(shows("mcEarnCoins") || shows("mcWalkthrough"));

    // The next video would make the balance sufficient, 24 + 10 = 34. As the request was given up,
    // the walkthrough panel must not return.
    tap("MC/menu");
    tap("earnbtn");
    watchVideo();
    EXPECT_EQ(textOf("coinTxt"), "34");
    EXPECT_FALSE(shows("mcWalkthrough"));
}

TEST_F(WalkthroughTest, APageThatDoesNotExistCannotBeBought) {
    // The balance is enough for the price, so the missing page is the one thing that can prevent
    // the sale.
    std::filesystem::remove(options.appFolder / "walkthroughs/1.html");
    askWithCoins(25);
    device().tap(rig->clip("btnConfirm").stageBounds().centre());
    EXPECT_EQ(storedCoins(), 25);
    EXPECT_THAT(openedUrls(), IsEmpty());
}

}  // namespace
}  // namespace host
