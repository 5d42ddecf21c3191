// The house services and the links, through taps.
#include "tests/host/launcher_fixture.h"

namespace host {
namespace {

using HouseServicesTest = LauncherFixture;

TEST_F(HouseServicesTest, TheBannerIsTheTop36UnitsAboveEverything) {
    start();
    EXPECT_EQ(rig->clip("banner").stageBounds().roundedOut(), (platform::Rect{0, 0, 1280, 36}));
    // Taken in the strip before the panel and the video open; the same colour afterwards shows
    // that neither was drawn over it.
    const auto colour = device().colourAt({640, 3});
    openEarnCoinsPanel();
    tap("mcWatchVideo");
    EXPECT_EQ(device().colourAt({640, 3}), colour);
}

TEST_F(HouseServicesTest, TheVideoPaysOnlyWhenWatchedToItsEnd) {
    start();
    openEarnCoinsPanel();
    tap("mcWatchVideo");
    EXPECT_TRUE(shows("popupMc"));
    EXPECT_FALSE(canTap("continu"));
    device().wait(6000);
    tap("video/skip");
    EXPECT_FALSE(shows("popupMc"));
    // Waits once more, in case the skipped video still runs and pays late.
    device().wait(6000);
    EXPECT_EQ(storedCoins(), 50);

    watchVideo();
    watchVideo();
    EXPECT_FALSE(shows("popupMc"));
    // Two watched videos at 10 coins each: 50 + 20.
    EXPECT_EQ(storedCoins(), 70);
}

TEST_F(HouseServicesTest, OnlyAFinishedSharePaysAndItUsesTheOfferUpForGood) {
    options.settings._subStr = "Come and play";
    const auto invitation = dataFolder.path() / "Invitation.txt";
    start();
    openEarnCoinsPanel();
    tap("btnFBShare");
    tap("shareDialog/cancel");

    // A directory in the place of the file makes the writing fail, so the share does not finish:
    // no coins, and the offer stays open for the next try.
    std::filesystem::create_directory(invitation);
    tap("btnFBShare");
    tap("shareDialog/share");
    EXPECT_EQ(storedCoins(), 50);

    std::filesystem::remove(invitation);
    tap("btnFBShare");
    tap("shareDialog/share");
    EXPECT_EQ(storedCoins(), 75);
    EXPECT_EQ(support::readFile(invitation), "Come and play\n");
    EXPECT_FALSE(canTap("btnFBShare"));

    // The new run reads the progress file again, so frame 2 shows that the used offer was saved.
    rig->restart();
    openEarnCoinsPanel();
    EXPECT_EQ(frameOf("mcFBShare"), 2);
    EXPECT_FALSE(canTap("btnFBShare"));
}

TEST_F(HouseServicesTest, TheRatingPromptIsOneDialogAndComesUntilThisVersionIsRated) {
    // Starts the launcher anew each time with the options of that moment, over the same data
    // folder; what the prompt remembers between the games has to come from there.
    const auto finishAGame = [this] {
        start();
        rig->loadGame(1);
        tap("MC/finish");
    };
    options.settings._urlStr = "https://example.org/store";
    finishAGame();
    tap("ratingPrompt/later");
    EXPECT_FALSE(shows("ratingPrompt"));

    finishAGame();
    tap("ratingPrompt/star4");
    device().wait(1000);
    EXPECT_FALSE(shows("ratingPrompt"));
    EXPECT_THAT(openedUrls(), ElementsAre("https://example.org/store"));

    finishAGame();
    EXPECT_FALSE(shows("ratingPrompt"));
    // The rating counted for version 1.0 alone.
    options.settings.version = "1.1";
    finishAGame();
    EXPECT_TRUE(shows("ratingPrompt"));
}

TEST_F(HouseServicesTest, LinksOpenTheirAddressesAndThoseWithoutOneAreDimmed) {
    // Returns how many links were dimmed.
    const auto tapEveryLink = [this] {
        int dimmed = 0;
        const auto tapAll = [&](std::initializer_list<const char*> links) {
            for (const char* link : links) {
                // Taps the spot and not the clip, so the tap is made whether or not the link takes
                // it.
                device().tap(rig->clip(link).stageBounds().centre());
                dimmed += rig->clip(link).alpha() < 1;
            }
        };
        start();
        openEarnCoinsPanel();
        tapAll({"btnGetPromoCode", "btnTwitterShare", "btnGoogleShare"});
        tap("mcEarnCoins/btnClose");
        rig->loadGame(1);
        tap("MC/rate");
        tap("MC/finish");
        tap("ratingPrompt/later");
        tapAll({"web06_43", "web07_45", "web08copy_44"});
        return dimmed;
    };
    // Three links in the panel and three on the end screen; MC/rate is tapped too but not counted.
    EXPECT_EQ(tapEveryLink(), 6);
    EXPECT_THAT(openedUrls(), IsEmpty());

    options.settings.promotionPage = "promotion";
    options.settings._urlStr = "store";
    options.settings.socialPages = {"page", "microblog", "profile"};
    EXPECT_EQ(tapEveryLink(), 0);
    // In the order of the taps: three from the panel, the store from MC/rate, three from the end
    // screen.
    EXPECT_THAT(openedUrls(),
                ElementsAre("promotion", "microblog", "profile", "store", "page", "microblog", "profile"));
}

}  // namespace
}  // namespace host
