// The screens, the save object, navigation, the clock and the two panels.
#include <limits>

#include "contract/settings.h"
#include "tests/frame/toy_game.h"

namespace {

using namespace frame;
using platform::makeList;
using testing::ElementsAre;
using testing::IsEmpty;
using Screens = support::ToyGame;

// Takes the game from the title screen to the end screen and checks what reaches the save, the
// launcher and the sound. `Screens` is just another name for the common fixture, so a test
// prepares `tables` and `save` itself, then begins with playAnew for a new game, playIn for a
// given scene, or open for the title screen. A later start reads `save`, which is how a test
// resumes a game. Here `save` takes over the launcher's record once the first scene has been left,
// and the scene and the two seconds on the clock must come back from it.
TEST_F(Screens, AGameCountsAsSavedOnlyOnceItHasLeftTheFirstScene) {
    playAnew();
    wait(2000);
    EXPECT_FALSE(rig->game.hasSaveMark());
    EXPECT_FALSE(clip("downbtn").visible());
    tap("zoom2");
    EXPECT_TRUE(flag("clue"));
    save = rig->host.save;

    open().play();
    EXPECT_EQ(rig->label(), "zoom2");
    EXPECT_EQ(clip("timeText").text(), "00:02");
    tap("downbtn");
    EXPECT_EQ(rig->label(), "main1");
}

TEST_F(Screens, TwoSettingsMarkTheSaveInTheFirstScene) {
    // Goes through the two settings by pointer to member. The reset in the loop leaves just one of
    // them on in each round, so each must be enough by itself.
    for (bool Settings::*setting : {&Settings::markedRoomFrames, &Settings::saveMarkedEveryTick}) {
        tables.settings = {};
        tables.settings.*setting = true;
        playAnew();
        wait(1000);
        EXPECT_TRUE(rig->game.hasSaveMark());
    }
}

TEST_F(Screens, PlayAsksBeforeItForgetsASavedGame) {
    playIn("zoom1", {3});
    open();
    tap("playbtn");
    // The first press only asks. Nothing may reach the launcher until the player has chosen, and
    // continuing keeps the save for the second half of the test.
    EXPECT_THAT(rig->host.calls, IsEmpty());
    tap("btnContinue");
    EXPECT_EQ(rig->label(), "game");
    EXPECT_THAT(heard(), IsEmpty());

    open();
    tap("playbtn");
    tap("btnPlay");
    EXPECT_EQ(rig->label(), "inst");
    // Choosing a new game is what empties the record.
    EXPECT_THAT(rig->host.save->keys(), IsEmpty());
}

TEST_F(Screens, ADoublePressOfContinueStartsOneClockInEveryFormOfScreenChange) {
    const std::vector<std::tuple<ScreenChange, const char*, std::size_t>> cases{
        {ScreenChange::SoundThenWait, "start", 1},
        {ScreenChange::SoundThenAtOnce, "game", 1},
        {ScreenChange::SilentlyAtOnce, "game", 0}};
    save->set("saved", "saved");
    tables.settings.continueListenerDropped = false;
    for (const auto& [change, label, sounds] : cases) {
        tables.settings.screenChange = change;
        // 5997 seconds is 99:57. One clock adds three seconds to make 100:00, and a second one
        // started by the double press would go beyond it. The extra 300 ms in the wait leaves room
        // for the form that changes screen later. Minutes are not cut to two digits.
        save->set("timeCount", 5997);
        open();
        tap("continuebtn", 2);
        EXPECT_EQ(rig->label(), label);
        EXPECT_EQ(rig->device.audio().playing().size(), sounds);
        wait(3300);
        EXPECT_EQ(clip("timeText").text(), "100:00");
    }
}

TEST_F(Screens, ASaveObjectIsOutsideInput) {
    tables.counters = {{"page", "h"}, {"coins", 3}};
    // An unknown scene, the end screen, an inner view and a value that is not text. None is a
    // place to resume at, so all four must fall back to "main1".
    for (const platform::Value& label : {platform::Value("zoom99"), {"cong"}, {"iner1"}, {7}}) {
        save->set("saved", "saved");
        save->set("labelname", label);
        // Far beyond the range of the counter, so it is held at the largest 32-bit value. The
        // second that passes below must not push it over.
        save->set("timeCount", 1e300);
        // A flag must be a real true, a text does not count. Likewise "page" starts as text and
        // refuses a number, while "coins" accepts 9.0 because it is whole.
        save->set("used", "yes");
        save->set("page", 4);
        save->set("coins", 9.0);
        // Four bar entries, of which one is good. The first names an item that does not exist, the
        // second is not a list and the third is too short. The last is found in spite of the gap
        // in the key numbers.
        save->set("inven1", makeList({true, true, 4000, "i4000"}));
        save->set("inven2", "i2");
        save->set("inven3", makeList({true, true, 5}));
        save->set("inven9", makeList({true, true, 6.0, "i6"}));
        open().play();
        wait(1000);
        EXPECT_EQ(rig->label(), "main1");
        EXPECT_EQ(rig->game.data().timeCount, std::numeric_limits<std::int32_t>::max());
        EXPECT_FALSE(rig->game.data().flag("used"));
        EXPECT_EQ(rig->game.data().counters, (decltype(tables.counters){{"page", "h"}, {"coins", 9}}));
        EXPECT_THAT(storedItems(), ElementsAre(6));
    }
}

TEST_F(Screens, CountersComeBackFromTheirKeyOrTheValueThatTheirAbsenceMeans) {
    tables.counters = {{"pen_count", 0}, {"stage", 1}, {"word", "a"}};
    // A missing "stage" key reads as 5, although a new game starts it at 1. The reset at the end
    // must give 1, so the two values must not be mixed up.
    tables.countersWhenAbsent = {{"stage", 5}};
    tables.countersAsText = {"pen_count"};
    using Counters = decltype(tables.counters);
    const std::vector<std::pair<std::vector<std::pair<std::string, platform::Value>>, Counters>> cases{
        {{{"pen_count", "2"}, {"stage", 3}, {"word", "b"}}, {{"pen_count", 2}, {"stage", 3}, {"word", "b"}}},
        {{}, {{"pen_count", 0}, {"stage", 5}, {"word", "a"}}},
        {{{"pen_count", "2x"}, {"stage", "4"}}, {{"pen_count", 0}, {"stage", 4}, {"word", "a"}}},
    };
    // In the third case "2x" is not a whole number and falls back to the starting 0, while the
    // text "4" is accepted for "stage" even though that counter is not stored as text.
    for (const auto& [keys, restored] : cases) {
        save = platform::makeRecord();
        for (const auto& [key, value] : keys) save->set(key, value);
        playIn("zoom1");
        EXPECT_EQ(rig->game.data().counters, restored);
    }
    rig->game.writeCounter("pen_count", 3);
    // A counter listed in countersAsText is written as text too, so it goes back in the form in
    // which it is read.
    EXPECT_EQ(rig->host.save->get("pen_count").text(), "3");
    rig->game.data().resets();
    EXPECT_EQ(rig->game.data().counters, (Counters{{"pen_count", 0}, {"stage", 1}, {"word", "a"}}));
}

TEST_F(Screens, TheGamesOwnTimeObeysThePauseIfAskedAndEndsWithPlay) {
    playAnew();
    int obeying = 0;
    int ignoring = 0;
    int once = 0;
    rig->game.every(100, GameMc::Pause::Obeyed, [&] { ++obeying; });
    rig->game.every(100, GameMc::Pause::Ignored, [&] { ++ignoring; });
    rig->game.after(250, [&] { ++once; });
    wait(350);
    // By now 350 ms have gone, so both repeaters have run three times and the single call once, at
    // 250. During the pause only the ignoring one goes on, to six.
    rig->game.pausevar = true;
    wait(300);
    EXPECT_EQ(std::tuple(obeying, ignoring, once), std::tuple(3, 6, 1));
    rig->game.after(100, [&] { ++once; });
    // Ends play with a call still due in 100 ms. Neither that call nor the repeaters may run
    // afterwards, so the counts stay as they were.
    rig->game.removel();
    wait(500);
    EXPECT_EQ(std::tuple(obeying, ignoring, once), std::tuple(3, 6, 1));
}

TEST_F(Screens, TheGameHasHooksAndARowMayRunAStepOrOnlySound) {
    std::vector<std::string> calls;
    const auto note = [&calls](const char* name) { return [&calls, name](GameMc&) { calls.emplace_back(name); }; };
    Hooks& hooks = tables.settings.hooks;
    hooks.playScreen = note("play screen");
    hooks.startOfPlay = note("start");
    // The returned label decides where play begins, so even a new game opens in "zoom2".
    hooks.resumeScene = [&calls](GameMc&) {
        calls.emplace_back("resume at");
        return std::string("zoom2");
    };
    hooks.sceneExit = note("exit");
    hooks.backArrow = note("back");
    hooks.closeUp = note("close-up");
    hooks.pause = note("pause");
    hooks.resume = note("resume");
    hooks.removel = note("removel");
    tables.settings.navigation =
        NavigationTable::extended().with({.name = "bzoom3", .sound = "slide", .step = note("row")});
    playAnew();
    EXPECT_EQ(rig->label(), "zoom2");
    tap("downbtn");
    // The row has a step and a sound but no destination, so the scene stays and no "exit" is noted
    // for it. The moves before and after it each note their own hook first and then "exit".
    tap("bzoom3");
    EXPECT_EQ(rig->label(), "main1");
    tap("zoom1");
    EXPECT_THAT(heard(), ElementsAre("arrowsnd", "slide", "arrowsnd"));
    tap("pausebut");
    tap("MC");
    rig->game.removel();
    EXPECT_THAT(calls, ElementsAre("play screen", "start", "resume at", "back", "exit", "row", "close-up", "exit",
                                   "pause", "resume", "removel"));
}

TEST_F(Screens, TheBackArrowMayUseAnItemUpAndAViewThatAHotspotOpensReturnsWhereThePlayerStood) {
    // Only the back arrow may remove item 4. Its flag is set before the game starts, so the item
    // must survive the start, and it goes when "downbtn" is tapped.
    tables.settings.usedUpChecks = {{.item = 4, .flags = {"used"}, .onClose = false, .onStart = false, .onBack = true}};
    tables.settings.innerViewItems = {{5, {"iner1"}}};
    tables.settings.navigation = NavigationTable::extended().with({"bzoom3", "iner1"});
    save->set("used", true);
    playIn("zoom2", {4, 5});
    EXPECT_THAT(shownItems(), ElementsAre(4, 5));
    rig->device.tap(slot(2));
    tap("closeBtn");
    tap("downbtn");
    EXPECT_THAT(shownItems(), ElementsAre(5));
    // This view is opened from the scene and not from an item, so its close button has no item to
    // deal with and must return to "main1".
    tap("bzoom3");
    EXPECT_EQ(rig->label(), "iner1");
    tap("clstn");
    EXPECT_EQ(rig->label(), "main1");
}

TEST_F(Screens, TheMusicSwitchChecksItsLoopsFirstSoThatMusicOffLeavesThemOff) {
    tables.settings.sceneLoops = {{.sound = "slide", .scenes = {"zoom1"}, .followsMusicToggle = true}};
    // Starts the loop on entering. The scene is not entered again during the test, so the music
    // switch itself has to stop the loop and start it again.
    tables.scenes[1].onEntry = [](GameMc& game) { game.sound().checkLoops(); };
    playIn("zoom1");
    EXPECT_TRUE(rig->device.audio().isPlaying("slide"));
    tap("btnMute");
    tap("bgsoundBtn");
    EXPECT_FALSE(rig->device.audio().isPlaying("slide"));
    EXPECT_FALSE(rig->device.audio().isPlaying("soundBg"));
    tap("bgsoundBtn");
    EXPECT_TRUE(rig->device.audio().isPlaying("slide"));
    EXPECT_TRUE(rig->device.audio().isPlaying("soundBg"));
}

TEST_F(Screens, AGamesOverlayLiesOverEverySceneButBelowTheBar) {
    playAnew();
    // The reference is taken in the first scene and used after a change of scene, so the overlay
    // must be the same clip throughout and not one made anew for each scene.
    platform::Clip& clock = rig->game.control("stageClock");
    tap("zoom1");
    EXPECT_FALSE(clock.removed());
    EXPECT_TRUE(clock.shown());
    const std::vector<platform::Clip*> layers = clip("screen").children();
    // Finds the layer that is the named clip or directly holds it. Children are listed from the
    // bottom up, so a smaller position lies further below.
    const auto at = [&](const char* name) {
        return std::ranges::find_if(
            layers, [&](const platform::Clip* layer) { return layer->name() == name || layer->child(name); });
    };
    EXPECT_LT(at("view"), at("stageClock"));
    EXPECT_LT(at("stageClock"), at("mcContent"));
}

TEST_F(Screens, ARoomOnAFrameWithoutAScriptRecordsNothingAndHasNoBackArrow) {
    // A scene that is not recorded leaves the saved place at the last recorded one, "main1", so a
    // resumed game would begin there.
    tables.scenes.push_back({.frame = 25, .label = "main2", .recorded = false});
    playIn("zoom2");
    tap("downbtn");
    tap("main2");
    EXPECT_EQ(rig->label(), "main2");
    EXPECT_EQ(save->get("labelname").text(), "main1");
    EXPECT_FALSE(clip("downbtn").visible());
}

TEST_F(Screens, ACountdownKeepsItsCounterAndTextStillWhileFrozenAndStopsWithPlay) {
    tables.counters = {{"left", 3}};
    tables.settings.countdownFreezeFlag = "gate";
    // The tick changes the counter through writeCounter, so each step also reaches the save, and
    // the face makes its text from the same counter.
    tables.settings.countdowns["stage"] = {
        .text = "stageClock",
        .period = 900,
        .tick = [](GameMc& game) { game.writeCounter("left", std::get<int>(game.data().counters.at("left")) - 1); },
        .face = [](GameMc& game) { return "00:0" + std::to_string(std::get<int>(game.data().counters.at("left"))); }};
    playAnew();
    Countdown& stage = rig->game.countdown("stage");
    stage.start();
    EXPECT_EQ(clip("stageClock").text(), "00:03");
    rig->game.pausevar = true;
    // Two periods of 900 ms take the counter from 3 to 1 although the game is paused. The pause
    // does not hold a countdown, only the freeze flag does.
    wait(1800);
    EXPECT_EQ(clip("stageClock").text(), "00:01");
    EXPECT_EQ(rig->host.save->get("left").integer(), 1);
    rig->game.write("gate");
    wait(900);
    EXPECT_EQ(clip("stageClock").text(), "00:01");
    // Lifts the freeze before play ends, so the counter can only stay at 1 because removel stopped
    // the countdown.
    rig->game.write("gate", false);
    rig->game.removel();
    wait(900);
    EXPECT_EQ(rig->host.save->get("left").integer(), 1);
    EXPECT_FALSE(clip("stageClock").visible());
}

TEST_F(Screens, TheEndScreenScoresClearsAndTellsTheLauncher) {
    tables.clips["subject"] = ending({.last = 2, .finish = Ending::Finish::AtOnce});
    // The score is 1000000 divided by the seconds, rounded to the nearest whole with halves going
    // up, plus 1000. For 128 that is 7812.5, so 7813 and 8813. 2000000 seconds give 0.5, still
    // rounded up to 1, and one second more gives nothing. Zero counts as one second, which avoids
    // a division by zero.
    const std::map<int, std::string> scores{{0, "1001000"}, {1, "1001000"},      {3, "334333"},
                                            {128, "8813"},  {2'000'000, "1001"}, {2'000'001, "1000"}};
    for (const auto& [seconds, score] : scores) {
        save->set("timeCount", seconds);
        playIn("zoom1");
        wait(100);
        EXPECT_EQ(clip("score").text(), score);
    }
    // These are the calls of the last ending alone, since each playIn begins with a fresh list.
    EXPECT_THAT(rig->host.calls, ElementsAre("storeData1", "checkRFun", "shared_object 7"));

    // The rating button leads to the store page, and is dimmed and dead where the build has none.
    const platform::Clip& rate = clip("Symbol151_637");
    if (contract::storeLink("store").empty()) {
        EXPECT_FALSE(rig->device.pointOn(rate));
    } else {
        rig->device.tap(rate);
        EXPECT_EQ(rig->host.calls.back(), "rFun");
    }
    tap("playagnbtn");
    EXPECT_EQ(rig->label(), "start");
    // The ending has emptied the save, so there is no game to continue.
    EXPECT_FALSE(clip("continuebtn").visible());
}

TEST_F(Screens, CaptionsAreInTheLaunchersLanguage) {
    // Builds the game directly in order to pass the language.
    support::GameRig& game = rig.emplace(tables, support::toyAssets(), save, "greek");
    int captions = 0;
    game.game.clip().visit([&](platform::Clip& field) {
        const auto key = field.attribute("phrase");
        if (!key) return;
        ++captions;
        EXPECT_EQ(field.text(), game.root.phrases.text(*key, "greek"));
    });
    // Makes sure that the walk found captions at all, because the check inside it would pass
    // unnoticed on a game without any.
    EXPECT_GT(captions, 2);
}

TEST_F(Screens, NavigationFollowsTheGamesTable) {
    tables.settings.navigation = NavigationTable::extended().with({"bzoom3", "", "clue", "zoom1", true});
    tables.settings.navigationSound.closeUps = "change";
    playAnew();
    // The row needs the flag "clue", which is not set yet, and "zoom99" leads nowhere, so neither
    // tap moves or sounds. Entering "zoom2" writes the flag, and the same hotspot then leads to
    // "zoom1" without a sound of its own.
    tap("bzoom3");
    tap("zoom99");
    EXPECT_EQ(rig->label(), "main1");
    tap("zoom2");
    tap("downbtn");
    tap("bzoom3");
    EXPECT_EQ(rig->label(), "zoom1");
    EXPECT_THAT(heard(), ElementsAre("change", "arrowsnd"));
}

TEST_F(Screens, TheGameStaysPausedUnderItsOwnPanelWhenTheLauncherResumesIt) {
    tables.settings.countdownFreezeFlag = "gate";
    playAnew();
    EXPECT_EQ(clip("timeText").text(), "0:0");
    tap("pausebut");
    EXPECT_TRUE(flag("gate"));
    // The launcher resumes the game while the game's own panel is open. The pause must hold, so
    // the next three seconds are not counted, the hotspot is dead and no sound plays until "MC"
    // closes the panel.
    rig->game.soundreset();
    wait(3000);
    tap("zoom1");
    EXPECT_EQ(rig->label(), "main1");
    EXPECT_THAT(rig->device.audio().playing(), IsEmpty());
    tap("MC");
    wait(1000);
    // One second since the panel closed, with nothing added for the time spent under it.
    EXPECT_EQ(clip("timeText").text(), "00:01");
    EXPECT_TRUE(rig->device.audio().isPlaying("soundBg"));
    tap("zoom1");
    EXPECT_EQ(rig->label(), "zoom1");
}

TEST_F(Screens, TheSliderSetsTheMusicAndOnlyBySettingTheEffects) {
    for (const bool atSlider : {false, true}) {
        tables.settings.effectsAtSliderVolume = atSlider;
        playAnew();
        tap("btnMute");
        const platform::Point knob = clip("volumeslider")["mc"].stageBounds().centre();
        rig->device.drag(knob, {knob.x - 150, 100});
        tap("zoom1");
        const auto playing = rig->device.audio().playing();
        EXPECT_EQ(std::ranges::find(playing, "soundBg", &support::RecordingAudio::Playing::name)->volume, 0.25);
        // The last sound in the list is the one that the move to "zoom1" has just started. It
        // follows the slider only when the setting says so.
        EXPECT_EQ(playing.back().volume, atSlider ? 0.25 : 1);
    }
    // Throws away the sounds noted so far, so the check below covers only what comes after the
    // effects are switched off.
    heard();
    tap("effectsoundBtn");
    tap("downbtn");
    tap("bgsoundBtn");
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_THAT(rig->device.audio().playing(), IsEmpty());
}

TEST_F(Screens, ASceneLoopFollowsItsScenesTheEffectsSwitchAndItsStopFlag) {
    tables.settings.sceneLoops = {{"fire", {"zoom1"}, "clue"}};
    for (Scene& scene : tables.scenes) scene.onEntry = [](GameMc& game) { game.sound().checkLoops(); };
    const support::RecordingAudio& audio = playIn("zoom1").device.audio();
    tap("btnMute");
    std::vector<bool> burning{audio.isPlaying("fire")};
    // The fire stops and returns with the effects switch, then stops on leaving "zoom1". The visit
    // to "zoom2" writes "clue", the stop flag, so it stays out on the return to "zoom1".
    for (const char* button : {"effectsoundBtn", "effectsoundBtn", "downbtn", "zoom2", "downbtn", "zoom1"}) {
        tap(button);
        burning.push_back(audio.isPlaying("fire"));
    }
    EXPECT_THAT(burning, ElementsAre(true, false, true, false, false, false, false));
}

TEST_F(Screens, QuitAsksOnlyInAGameThatIsSetToAndStopsTheClock) {
    tables.settings.quitConfirmation = true;
    tables.settings.quitButton = "Symbol7copy2_198";
    playIn("main1");
    EXPECT_EQ(clip("MainMeneumc").parent()->className(), "Symbol7copy2_198");
    tap("mcc");
    tap("MainMeneumc");
    // Declining must tell the launcher nothing. The list below holds a single "MainMenu", sent by
    // the second request once it is confirmed.
    tap("noBtn");
    tap("MainMeneumc");
    tap("yesBtn");
    wait(3000);
    EXPECT_THAT(rig->host.calls, ElementsAre("walkthroughFun 7", "MainMenu"));
    // Three seconds have passed since the answer, so a clock still running would show here.
    EXPECT_EQ(rig->game.data().timeCount, 0);
}

}  // namespace
