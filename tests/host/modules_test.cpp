// Loading, running and unloading game modules, from the app's folder and from a server.
#include <thread>

#include "platform/data/digest.h"
#include "tests/host/launcher_fixture.h"
#include "tests/host/loopback_server.h"

namespace host {
namespace {

using Answer = support::LoopbackServer::Answer;

class ModulesTest : public LauncherFixture {
protected:
    // A loaded library appears in this Linux file with its path, so the app folder's name is there
    // while a shipped module is mapped.
    bool isMapped() const {
        return support::readFile("/proc/self/maps").find(options.appFolder.string()) != std::string::npos;
    }

    void expectError(LoadError error) const {
        device().finishHttp();
        ASSERT_TRUE(device().waitUntil([this] { return shows("txtInfo1"); }));
        // The values of LoadError are the frames of the clip that shows the message.
        EXPECT_EQ(frameOf("txtInfo1"), static_cast<int>(error));
        EXPECT_FALSE(shows("loadTxt"));
        EXPECT_EQ(rig->host().gameMc(), nullptr);
    }

    void retry() const {
        tap("refresBtn");
        EXPECT_FALSE(shows("txtInfo1") || shows("refresBtn"));
    }
};

class RemoteModulesTest : public ModulesTest {
protected:
    // The digest is that of the untouched bytes; `module` and `server` are members and already
    // built here.
    RemoteModulesTest() {
        options.settings.moduleServer = server.address();
        options.settings.moduleDigests[20] = platform::sha256(module);
    }

    const std::string module = toyModule("slot20");
    support::LoopbackServer server;
};

TEST_F(ModulesTest, AShippedModuleIsLoadedAtTheAnimationsFrame171AndUnloadedByMainMenu) {
    start();
    rig->chooseTile(1);
    // Moves in steps of one millisecond, so that a module mapped at an earlier frame would be
    // seen.
    while (frameOf("LoaderBar1") < 171) {
        ASSERT_FALSE(isMapped());
        device().wait(1);
    }
    EXPECT_TRUE(isMapped());
    EXPECT_FALSE(shows("mmc"));

    tap("MC/step");
    tap("MC/menu");
    EXPECT_FALSE(isMapped());
    EXPECT_THAT(rig->clip("MC").children(), IsEmpty());
    EXPECT_THAT(device().audio().playing(), IsEmpty());
    EXPECT_EQ(stored("Game1", "steps").integer(), 1);
    EXPECT_TRUE(shows("L1"));
}

// It is the sanitizers that find what this leaks.
TEST_F(ModulesTest, TwoHundredVisitsLeaveNothingBehind) {
    start();
    for (int visit = 0; visit < 200; ++visit) {
        rig->loadGame(1);
        tap("MC/step");
        tap("MC/menu");
        ASSERT_FALSE(isMapped());
    }
    EXPECT_EQ(stored("Game1", "steps").integer(), 200);
}

TEST_F(ModulesTest, TheAppCanEndWhileAGameRuns) {
    start();
    rig->loadGame(1);
    // Destroys the launcher with the game still running, without a tap on its menu.
    rig.reset();
    EXPECT_FALSE(isMapped());
}

TEST_F(ModulesTest, ABadModuleShowsItsErrorUntilARetryFindsAGoodOne) {
    const std::string good = toyModule("slot1");
    std::filesystem::remove(options.appFolder / "modules/1.so");
    start();
    rig->chooseTile(1);
    expectError(LoadError::NotInThisBuild);

    // Text, a library cut at 5000 bytes, one for another version of the contract and one built for
    // slot 20: all four are refused alike, and none stays mapped.
    for (const std::string& bytes :
         {std::string("no library"), good.substr(0, 5000), toyModule("newer"), toyModule("slot20")}) {
        ship("modules/1.so", bytes);
        retry();
        expectError(LoadError::Damaged);
        EXPECT_FALSE(isMapped());
    }

    ship("modules/1.so", good);
    retry();
    EXPECT_TRUE(shows("MC/step"));
}

TEST_F(RemoteModulesTest, OnlyAWholeDownloadWithTheRightDigestRuns) {
    std::string tampered = module;
    // Flips the lowest bit of the last byte; the length stays the same, so it takes the digest to
    // tell.
    tampered.back() ^= 1;
    server.answer({.body = module, .status = 404});
    start();
    rig->chooseTile(20);
    expectError(LoadError::NotFetched);

    // A short body that arrives whole fails at the digest, a connection that breaks off already at
    // the download. The last body is one byte longer than 64 MiB (67108864 bytes) and counts as
    // not fetched.
    const std::vector<std::pair<Answer, LoadError>> cases{
        {{.body = tampered}, LoadError::NotVerified},
        {{.body = module.substr(0, 5000)}, LoadError::NotVerified},
        {{.body = module, .delivery = Answer::CutHalfWay}, LoadError::NotFetched},
        {{.body = std::string((64 << 20) + 1, 'x')}, LoadError::NotFetched},
    };
    for (const auto& [answer, error] : cases) {
        server.answer(answer);
        retry();
        expectError(error);
    }

    server.answer({.body = module});
    retry();
    device().finishHttp();
    tap("MC/step");
    tap("MC/menu");
    EXPECT_EQ(stored("Game20", "steps").integer(), 1);
    EXPECT_TRUE(shows("L20"));
    // One request for the 404, four for the cases and one for the good module.
    EXPECT_EQ(server.requests(), std::vector<std::string>(6, "/android/Mistrelwood/New/20.so"));
}

TEST_F(RemoteModulesTest, TheBarShowsTheProgressAndThePauseWorksMeanwhile) {
    server.answer({.body = module, .delivery = Answer::HeldHalfWay});
    start();
    rig->chooseTile(20);
    for (int tries = 0; tries < 30'000 && frameOf("LoaderBar") < 49; ++tries) {
        // The server works in real time on a thread of its own, so the loop sleeps for real, while
        // wait(0) lets the launcher take in what has arrived. The count ends the loop if the bar
        // stays behind.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        device().wait(0);
    }
    EXPECT_TRUE(shows("LoaderBar"));
    EXPECT_FALSE(shows("LoaderBar1"));
    EXPECT_NEAR(frameOf("LoaderBar"), 50, 1);
    device().background();
    tap("continu");

    // Lets the held download go on. It still sends the module, as the handler copied that answer
    // when the request came.
    server.answer({});
    device().finishHttp();
    EXPECT_TRUE(shows("MC/step"));
}

TEST_F(RemoteModulesTest, ASlotWithoutADigestFails) {
    server.answer({.body = module});
    // The server would deliver the module, yet without a digest to check it against the slot
    // counts as not in this build.
    options.settings.moduleDigests[20].clear();
    start();
    rig->chooseTile(20);
    expectError(LoadError::NotInThisBuild);
}

}  // namespace
}  // namespace host
