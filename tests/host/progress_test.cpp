// What start-up makes of the progress file, and what stores put into it.
#include <limits>

#include "tests/host/launcher_fixture.h"

namespace host {
namespace {

using testing::UnorderedElementsAre;

class ProgressTest : public LauncherFixture {
protected:
    // Returns the contents rather than the names of the other files, so a test needs no knowledge
    // of how a file that was moved aside is called. A directory iterator promises no order, which
    // is why callers compare without regard to it.
    std::vector<std::string> filesBesideProgress() const {
        std::vector<std::string> contents;
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.path())) {
            if (file.path().filename() != progressFile) contents.push_back(support::readFile(file.path()));
        }
        return contents;
    }
};

TEST_F(ProgressTest, TheFirstRunWritesANewRecordWithTheBonus) {
    start();
    EXPECT_THAT(rig->stored()->keys(), UnorderedElementsAre("data", "isCoinAdded", "tcoin"));
    EXPECT_THAT(stored("data").record()->keys(), IsEmpty());
    EXPECT_EQ(storedCoins(), 50);
    EXPECT_THAT(filesBesideProgress(), IsEmpty());
}

TEST_F(ProgressTest, TheBonusIsGivenOnceWhateverTheRecordHolds) {
    constexpr int most = std::numeric_limits<int>::max();
    // Each row pairs the stored members with the balance expected after start-up. A boolean
    // `isCoinAdded`, even false, withholds the 50 coins, so 120 stays 120. When it is missing or
    // is a text, the bonus is added: 120 + 50 = 170. A balance stored as text counts as 0, 7.9 is
    // cut to 7, and `most - 1` plus 50 stops at `most` instead of overflowing.
    const std::vector<std::pair<Members, int>> cases{
        {{{"tcoin", 120}, {"isCoinAdded", true}}, 120},
        {{{"tcoin", 120}, {"isCoinAdded", false}}, 120},
        {{{"tcoin", 120}}, 170},
        {{{"isCoinAdded", true}}, 0},
        {{}, 50},
        {{{"tcoin", 7.9}, {"isCoinAdded", true}}, 7},
        {{{"tcoin", "120"}, {"isCoinAdded", true}}, 0},
        {{{"tcoin", 120}, {"isCoinAdded", "yes"}}, 170},
        {{{"tcoin", most - 1}}, most},
        {{{"tcoin", 1e300}}, most},
    };
    for (const auto& [members, balance] : cases) {
        SCOPED_TRACE(testing::PrintToString(platform::writeAmf3(record(members))));
        startWith(members);
        EXPECT_EQ(storedCoins(), balance);
        // The second run reads what the first one wrote, so a bonus that left no mark in the file
        // would show up here as 50 coins too many.
        rig->restart();
        rig->toTilePages();
        EXPECT_EQ(textOf("coinTxt"), std::to_string(balance));
    }
}

TEST_F(ProgressTest, DamagedFilesAreMovedAsideAndNeverOverOneAnother) {
    const std::string whole = platform::writeAmf3(record({{"tcoin", 999}}));
    // Three kinds of damage: a record cut short by two bytes, an empty file, and a well-formed
    // value that is not a record. They differ from one another, so the final comparison notices if
    // one replaces another.
    const std::vector<std::string> damaged{whole.substr(0, whole.size() - 2), "", platform::writeAmf3("no record")};
    for (const std::string& bytes : damaged) {
        support::writeFile(dataFolder.path() / progressFile, bytes);
        start();
        EXPECT_EQ(storedCoins(), 50);
    }
    EXPECT_THAT(filesBesideProgress(), testing::UnorderedElementsAreArray(damaged));
}

TEST_F(ProgressTest, ARecordWithoutABalanceIsKeptButNotRestored) {
    // `tcoin` is left out on purpose. Without it the tile keeps its unfinished frame and the game
    // gets an empty record, yet both entries must still be in the file afterwards.
    startWith({{"isCoinAdded", true}, {"completed", record({{"Game1", true}})}, {"Game1", record({{"steps", 3}})}});
    rig->toTilePages();
    EXPECT_EQ(frameOf("L1/Mc"), 1);
    EXPECT_THAT(rig->host().Game(1)->keys(), IsEmpty());
    EXPECT_EQ(stored("completed", "Game1").boolean(), true);
    EXPECT_EQ(stored("Game1", "steps").integer(), 3);
}

TEST_F(ProgressTest, KeysOfTheWrongTypeCountAsAbsentAndForeignKeysAreWrittenBack) {
    // One record stands under two keys, so the pointer comparison further down shows that the file
    // keeps it as one shared object and not as two equal copies.
    const auto shared = record({{"note", "mine"}});
    startWith({{"tcoin", 5},
               {"Game1", 4},
               {"Game25", record({{"steps", 9}})},
               {"completed", "all"},
               {"isGiftBoxAvaiable", 0},
               {"one", shared},
               {"two", shared}});
    EXPECT_THAT(rig->host().Game(1)->keys(), IsEmpty());
    EXPECT_EQ(rig->host().Game(25)->get("steps").integer(), 9);
    openEarnCoinsPanel();
    EXPECT_EQ(frameOf("mcGiftBox"), 1);

    const auto file = rig->stored();
    EXPECT_EQ(file->get("one").record(), file->get("two").record());
    EXPECT_EQ(stored("one", "note").text(), "mine");
    EXPECT_EQ(stored("Game2").record(), nullptr);
}

TEST_F(ProgressTest, AnyStoreWritesWhatAContinuedGameHasChanged) {
    // The balance of 0 is needed for Game1 to be restored at all. As `isCoinAdded` is missing, the
    // bonus makes it 50, which pays for the walkthrough below.
    startWith({{"tcoin", 0}, {"Game1", record({{"steps", 3}})}});
    rig->loadGame(1);
    tap("MC/step");
    // A step changes the record in memory alone. The file still says 3 until the purchase causes a
    // store, which then carries the 4 along.
    EXPECT_EQ(stored("Game1", "steps").integer(), 3);
    tap("MC/walkthrough");
    tap("btnConfirm");
    EXPECT_EQ(stored("Game1", "steps").integer(), 4);

    tap("MC/clear");
    EXPECT_THAT(stored("Game1").record()->keys(), IsEmpty());
}

TEST_F(ProgressTest, AFailedWriteLogsOneLineAndTheNextStoreMakesUpForIt) {
    start();
    rig->loadGame(1);
    tap("MC/step");
    const auto away = installFolder.path() / "away";
    std::filesystem::rename(dataFolder.path(), away);
    // With a plain file where the folder should be, nothing can be created under that path, so the
    // store made by the menu button has to fail.
    support::writeFile(dataFolder.path(), "a file where the folder was");
    tap("MC/menu");
    EXPECT_EQ(device().system().logLines().size(), 1U);

    std::filesystem::remove(dataFolder.path());
    std::filesystem::rename(away, dataFolder.path());
    // Opening the earn-coins panel stores the progress too, and this brings the step that was lost
    // to the failed write into the file.
    tap("earnbtn");
    EXPECT_EQ(stored("Game1", "steps").integer(), 1);
}

}  // namespace
}  // namespace host
