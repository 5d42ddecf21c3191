// The intro, the language screen, the tile pages and the pause popup.
#include <regex>

#include "platform/display/text.h"
#include "tests/host/launcher_fixture.h"

namespace host {
namespace {

class ScreensTest : public LauncherFixture {
protected:
    // The numbers N for which the clip `prefix`N`suffix` is shown, on `frame` if one is given.
    std::vector<int> numbersOf(const std::string& prefix, const std::string& suffix = "", int frame = 0) const {
        std::vector<int> numbers;
        for (int number = 1; number <= contract::slotCount; ++number) {
            const std::string path = std::string(prefix).append(std::to_string(number)).append(suffix);
            // `shows` is asked first, so a hidden clip is skipped before its frame matters. The
            // numbers come out in ascending order, which lets the tests compare them with
            // `ElementsAre`.
            if (shows(path) && (frame == 0 || frameOf(path) == frame)) numbers.push_back(number);
        }
        return numbers;
    }

    // Gathers the non-empty texts that a walk from the clip at `path` meets, so a test can ask for
    // a phrase without knowing which inner clip draws it.
    std::vector<std::string> textsIn(std::string_view path) const {
        std::vector<std::string> texts;
        rig->clip(path).visit([&](Clip& clip) {
            if (!clip.text().empty()) texts.push_back(clip.text());
        });
        return texts;
    }
};

TEST_F(ScreensTest, TheIntroNeedsNoFontAndLeadsToTheLanguagesAfterTwoSeconds) {
    start();
    EXPECT_THAT(textsIn(""), IsEmpty());
    // The two waits close in on the limit: the intro is still there after 1.9 seconds and gone
    // after 2.1.
    device().wait(1900);
    EXPECT_TRUE(shows("intro"));
    device().wait(200);
    EXPECT_FALSE(shows("intro"));
    // Frame 2 marks the chosen language. Before any tap this is number 1.
    EXPECT_THAT(numbersOf("languages/l", "", 2), ElementsAre(1));
}

TEST_F(ScreensTest, TheLastChosenLanguageReachesTheGameAndThePopupButNotTheNextRun) {
    start();
    rig->toLanguageScreen();
    // Two choices in a row show that the second takes the mark away from the first. The label of
    // `l2` stays Arabic all the while, since each of these buttons is written in its own language.
    tap("l2");
    tap("l20");
    EXPECT_THAT(numbersOf("languages/l", "", 2), ElementsAre(20));
    EXPECT_EQ(frameOf("Titlecontinue"), 20);
    EXPECT_THAT(textsIn("Titlecontinue"), ElementsAre("Doorgaan"));
    EXPECT_THAT(textsIn("l2"), ElementsAre("العربية"));
    tap("Titlecontinue");
    EXPECT_THAT(textsIn("gameselection"), testing::Contains("Kies een spel"));

    rig->loadGame(1);
    // Going to the background opens the pause popup and stores the game. The file therefore shows
    // which language the game was handed, and the popup shows its own translation.
    device().background();
    EXPECT_EQ(stored("Game1", "language").text(), "dutch");
    EXPECT_THAT(textsIn("lanMc"), testing::Contains("Afsluiten"));

    // The file still holds "dutch" within the record of Game1, but the launcher does not take its
    // own choice from there. The game is handed "english" and overwrites the old entry.
    rig->restart();
    rig->toLanguageScreen();
    tap("Titlecontinue");
    rig->loadGame(1);
    EXPECT_EQ(rig->host().Game(1)->get("language").text(), "english");
}

TEST_F(ScreensTest, ThePagesShowTheirTilesAndMarkWhatCannotBeLoaded) {
    options.settings.moduleServer = "http://127.0.0.1:1";
    // Slot 17 is given a digest along with the module server. On the last page it is the one tile
    // that is not marked as unavailable.
    options.settings.moduleDigests[17] = std::string(64, '0');
    start();
    rig->toTilePages();
    EXPECT_THAT(numbersOf("L"), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(numbersOf("L", "/unavailable"), ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_FALSE(shows("prevBtn"));

    tap("nextBtn");
    EXPECT_THAT(numbersOf("L"), ElementsAre(9, 10, 11, 12, 13, 14, 15, 16));
    tap("nextBtn");
    // The last page takes nine tiles where the others take eight: 8 + 8 + 9 = 25 slots.
    EXPECT_THAT(numbersOf("L"), ElementsAre(17, 18, 19, 20, 21, 22, 23, 24, 25));
    EXPECT_THAT(numbersOf("L", "/unavailable"), ElementsAre(18, 19, 20, 21, 22, 23, 24, 25));
    EXPECT_FALSE(shows("nextBtn"));

    tap("prevBtn");
    const platform::Rect left = rig->clip("L9").stageBounds();
    // The tap lands halfway between the right edge of tile 9 and the left edge of tile 10. A tap
    // in the gap must start neither game, so the page stays.
    device().tap({(left.right() + rig->clip("L10").stageBounds().x) / 2, left.centre().y});
    EXPECT_TRUE(shows("L9"));
}

TEST_F(ScreensTest, FinishingAGameShowsThePopupAndMarksItsTileForGood) {
    start();
    rig->loadGame(1);
    tap("MC/finish");
    // The completion is in the file before the popup appears, so leaving during the wait would not
    // lose it.
    EXPECT_EQ(stored("completed", "Game1").boolean(), true);
    device().wait(5000);
    EXPECT_TRUE(shows("socialPopUps"));
    rig->closeEndPopups();
    tap("MC/menu");
    EXPECT_THAT(numbersOf("L", "/Mc", 2), ElementsAre(1));

    // After the restart the mark can come from the file alone, as nothing of the first run is left
    // in memory.
    rig->restart();
    rig->toTilePages();
    EXPECT_THAT(numbersOf("L", "/Mc", 2), ElementsAre(1));
}

TEST_F(ScreensTest, FortyIdleSecondsPauseAndStoreAGameUntilContinue) {
    start();
    rig->loadGame(1);
    tap("MC/step");
    // The idle time counts from the tap on `MC/step`. The popup is absent at 39.9 seconds and
    // present at 40.1.
    device().wait(39'900);
    EXPECT_FALSE(shows("popupMc"));
    device().wait(200);
    EXPECT_TRUE(shows("popupMc"));
    // A pause has several effects that belong together: the popup covers the game's buttons, the
    // keyboard focus is dropped, sounds stop, the game's `pausevar` is set and its progress is
    // stored.
    EXPECT_FALSE(canTap("MC/step"));
    EXPECT_EQ(device().stage().focused(), nullptr);
    EXPECT_THAT(device().audio().playing(), IsEmpty());
    EXPECT_TRUE(rig->host().gameMc()->pausevar);
    EXPECT_EQ(stored("Game1", "steps").integer(), 1);

    device().press(rig->clip("continu"));
    EXPECT_FALSE(shows("popupMc"));
    EXPECT_FALSE(rig->host().gameMc()->pausevar);
    // The toy game starts its tune and clears `pausevar` in `soundreset`, so both signs show that
    // continuing reached the game.
    EXPECT_TRUE(device().audio().isPlaying("tune"));
}

TEST_F(ScreensTest, WithoutAGameThePauseWritesNothingAndTheIntroPlaysOn) {
    start();
    // The first run has just written this file. Removing it makes any later store visible, because
    // the file would come back.
    std::filesystem::remove(dataFolder.path() / progressFile);
    // This pause falls into the intro. The language screen is still reached behind the popup,
    // which then keeps its button from being tapped.
    device().background();
    rig->toLanguageScreen();
    EXPECT_FALSE(canTap("Titlecontinue"));
    device().press(rig->clip("quit"));
    EXPECT_TRUE(device().system().exited());
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path() / progressFile));
}

TEST_F(ScreensTest, ScreensComeToRestAndKeepTheirButtonsBelowTheBanner) {
    // To be called once a screen is open: nothing may still be moving, and each shown button must
    // measure at least 44 in both directions and stay clear of the banner. Hidden clips are passed
    // over, as their place does not matter to the player.
    const auto checkScreen = [this] {
        EXPECT_FALSE(device().stage().busy());
        const platform::Rect banner = rig->clip("banner").stageBounds();
        device().stage().root().visit([&](Clip& clip) {
            if (!clip.buttonMode() || !clip.shown()) return;
            const platform::Rect bounds = clip.stageBounds();
            EXPECT_GE(std::min(bounds.width, bounds.height), 44) << clip.name();
            EXPECT_FALSE(bounds.overlaps(banner)) << clip.name();
        });
    };
    start();
    rig->toLanguageScreen();
    checkScreen();
    openEarnCoinsPanel();
    checkScreen();
    tap("mcEarnCoins/btnClose");
    rig->loadGame(1);
    EXPECT_FALSE(shows("coinTxt"));
    tap("MC/finish");
    device().background();
    checkScreen();
}

TEST(LauncherArt, EveryDrawingReadsAndEveryPhraseHasTwentyTranslations) {
    platform::Art art(assets());
    const contract::Phrases phrases(assets().at("host.phrases"));
    const std::regex phraseAttribute("data-phrase=\"(\\w+)\"");
    int checked = 0;
    for (const auto& [name, bytes] : assets()) {
        if (!name.starts_with("art/")) continue;
        // The art is looked up by its name without the four characters of "art/".
        EXPECT_NO_THROW(art.figure(name.substr(4))) << name;
        // The phrases are searched for in the raw bytes of the drawing, so a newly drawn label is
        // tested without being listed here.
        for (std::cregex_iterator use(bytes.begin(), bytes.end(), phraseAttribute), end; use != end; ++use, ++checked) {
            for (int language = 1; language <= contract::languageCount; ++language) {
                const std::string word(contract::LanguageArray[language]);
                const std::string text = phrases.text(use->str(1), word);
                EXPECT_NE(text, "") << use->str() << language;
                // Each translation is tried in both faces, bold serif and regular sans, because a
                // letter may be present in one font and missing from the other.
                for (const bool serif : {false, true}) {
                    platform::TextStyle style;
                    style.family = serif ? "Noto Serif" : "Noto Sans";
                    style.bold = serif;
                    EXPECT_EQ(platform::missingGlyphs(text, style, word), 0) << use->str() << " in " << word;
                }
            }
        }
    }
    // Without this the test would also pass if the pattern matched nothing and the inner loops
    // never ran.
    EXPECT_GT(checked, 0);
    // A letter of the private use area, which no font draws, shows that the count can find one.
    EXPECT_EQ(platform::missingGlyphs("a\uE000b", platform::TextStyle(), "english"), 1);
}

}  // namespace
}  // namespace host
