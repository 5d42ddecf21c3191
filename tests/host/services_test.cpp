// The launcher's calls into the four services, seen through services that only take notes.
#include "tests/host/launcher_fixture.h"

namespace host {
namespace {

using Text = const std::string&;
using Texts = std::vector<std::string>;

// The shared notebook of the four services below. They write their calls into one list, so the
// order across services can be compared, and `denied` decides how their yes-or-no questions are
// answered.
struct Notes {
    // Every question is answered with yes, unless it is among the `denied`.
    bool ask(Text question) const { return std::ranges::count(denied, question) == 0; }
    void add(Text call) { calls.push_back(call); }

    // By default the app is not yet rated and nobody is logged in, which are the answers that lead
    // to the rating prompts and the login.
    Texts denied{"rated", "logged in"};
    Texts calls;
};

struct NotingAds : AdsService {
    explicit NotingAds(Notes& notes) : notes(notes) {}
    bool isSupported() override { return notes.ask("ads"); }
    void initialise(Text unit) override { notes.add("ads " + unit); }
    void setBannerUnit(Text unit) override { notes.add("ads banner " + unit); }
    void showBanner() override { notes.add("ads show"); }
    // The listener is kept so that a test can play the part of the ad network through `raise`.
    // Until the launcher has called `listen`, `raise` is empty and must not be called.
    void listen(std::function<void(Event)> listener) override { raise = std::move(listener); }
    void showRewardedVideo(Text unit) override {
        // The note is taken before the throw, so the attempt is on record. The calls that follow
        // it in the expected list show that the exception does not stop the launcher.
        notes.add("video " + unit);
        throw std::runtime_error("no video today");
    }

    Notes& notes;
    std::function<void(Event)> raise;
};

struct NotingRating : RatingService {
    explicit NotingRating(Notes& notes) : notes(notes) {}
    bool isSupported() override { return notes.ask("rating"); }
    void create(Text id, Text title, Text message) override { notes.add("rating " + id + "|" + title + "|" + message); }
    void setAutomaticPrompting(bool on) override { notes.add(on ? "rating automatic" : "rating by hand"); }
    bool isCurrentVersionRated() override { return notes.ask("rated"); }
    void showPrompt(Text title, Text message) override { notes.add("prompt " + title + "|" + message); }
    void openRatingPage() override { notes.add("page"); }

    Notes& notes;
};

struct NotingPush : PushService {
    explicit NotingPush(Notes& notes) : notes(notes) {}
    bool isSupported() override { return notes.ask("push"); }
    bool areNotificationsAvailable() override { return notes.ask("notifications"); }
    // The two identifiers are run together and the flag becomes a sign, so "A", "S" and true are
    // noted as "push AS+".
    void initialise(Text app, Text sender, bool on) override { notes.add("push " + app + sender + (on ? "+" : "-")); }
    void listen(std::function<void(Event)>) override {}

    Notes& notes;
};

struct NotingSocial : SocialService {
    explicit NotingSocial(Notes& notes) : notes(notes) {}
    bool isSupported() override { return notes.ask("social"); }
    void create() override { notes.add("social"); }
    bool isNetworkSupported() override { return notes.ask("network"); }
    void initialise(Text app, Text secret) override { notes.add("social network " + app + "|" + secret); }
    void listen(std::function<void(Event)>) override {}
    bool isLoggedIn() override { return notes.ask("logged in"); }
    void logIn(const Texts& permissions) override { notes.add("login " + permissions.at(0)); }
    void showShareDialog(const Share& share, std::function<void(Outcome)> done) override {
        notes.add("share " + share.title + share.description + share.link + share.picture);
        // Keeps the callback instead of calling it, which leaves the share open until a test
        // reports an outcome, more than once if it likes.
        close = std::move(done);
    }

    Notes& notes;
    std::function<void(Outcome)> close;
};

class ServicesTest : public LauncherFixture {
protected:
    ServicesTest() {
        // The services are members of this class and thus already built when the constructor body
        // runs. One-letter settings keep the expected calls short: title T, description D, link L
        // and picture P become "share TDLP".
        options.services.emplace(Services{ads, rating, push, social});
        contract::Settings& settings = options.settings;
        settings.banerads = "B";
        settings.Rewaredvideoads = "V";
        settings.pushApplication = "A";
        settings.pushSender = "S";
        settings.socialApplication = "N";
        settings._subStr = "T";
        settings._dist = "D";
        settings._urlStr = "L";
        settings._image_url = "P";
    }

    // Starts the app and asks for every service once.
    Texts useEverything() {
        start();
        openEarnCoinsPanel();
        tap("mcWatchVideo");
        tap("btnFBShare");
        tap("mcEarnCoins/btnClose");
        rig->loadGame(1);
        tap("MC/rate");
        tap("MC/finish");
        // Asking for a video and opening the share dialog pay nothing yet. The balance is still
        // the 50 of the first run, because coins wait for the reward or the finished share.
        EXPECT_EQ(storedCoins(), 50);
        // Hands over the calls and leaves an empty list, so that a second round in the same test
        // is not mixed with the first.
        return std::exchange(notes.calls, {});
    }

    // Declared before the services, which hold references to it: members are built in this order
    // and destroyed in reverse, so the notes outlive their writers.
    Notes notes;
    NotingAds ads{notes};
    NotingRating rating{notes};
    NotingPush push{notes};
    NotingSocial social{notes};
};

TEST_F(ServicesTest, TheCallsComeInOrderWithTheirTexts) {
    // The login does not hold up the share, which follows at once. The page comes from the game's
    // rate button, and the two prompts come from its finish button, which makes two calls to the
    // host.
    EXPECT_THAT(useEverything(),
                ElementsAre("ads B", "ads banner B", "ads show",
                            "rating |Rate This App|If you like this app, Please rate it 5 stars!", "rating by hand",
                            "push AS+", "social", "social network N|", "video V", "login public_profile", "share TDLP",
                            "page", "prompt Rate This App|Please rate this if you like it!",
                            "prompt Rate This App|Please rate this if you like it!"));
}

TEST_F(ServicesTest, WhatIsUnsupportedOrNeedlessIsSkippedAndTheRestGoesOn) {
    const Texts everything = useEverything();
    // Each row gives the questions answered with no and the beginnings of the calls that must then
    // be missing. A row replaces the default list, so "rated" and "logged in" are repeated
    // wherever they should still be denied. The last row denies nothing: prompt and login fall
    // away, while the page and the share remain.
    const std::vector<std::pair<Texts, Texts>> deniedAndSkipped{
        {{"rated", "logged in", "ads"}, {"ads"}},
        {{"rated", "logged in", "rating"}, {"rating", "prompt", "page"}},
        {{"rated", "logged in", "push"}, {"push"}},
        {{"rated", "logged in", "notifications"}, {"push"}},
        {{"rated", "logged in", "social"}, {"social", "login", "share"}},
        {{"rated", "logged in", "network"}, {"social network", "login", "share"}},
        {{}, {"prompt", "login"}},
    };
    for (const auto& [denied, skipped] : deniedAndSkipped) {
        notes.denied = denied;
        Texts expected = everything;
        // A prefix removes all calls that begin with it. "social" also takes out "social network
        // N|", but "social network" leaves the plain "social" call. "ads" removes three calls and
        // leaves "video V" expected.
        for (Text prefix : skipped) std::erase_if(expected, [&](Text call) { return call.starts_with(prefix); });
        EXPECT_EQ(useEverything(), expected) << testing::PrintToString(denied);
    }
}

TEST_F(ServicesTest, AFullScreenAdPausesAndARewardAloneResumes) {
    start();
    rig->loadGame(1);
    tap("MC/step");
    // The same pause is ended in two ways, by dismissing a full-screen ad and by earning the
    // reward. `VideoClosed` comes before both and must not resume the game by itself.
    for (const auto ending : {AdsService::Event::ScreenDismissed, AdsService::Event::VideoRewarded}) {
        ads.raise(AdsService::Event::ScreenPresented);
        ads.raise(AdsService::Event::VideoClosed);
        EXPECT_TRUE(shows("popupMc") && rig->host().gameMc()->pausevar);
        EXPECT_EQ(stored("Game1", "steps").integer(), 1);
        ads.raise(ending);
        EXPECT_FALSE(shows("popupMc") || rig->host().gameMc()->pausevar);
    }
    // One of the two rounds was rewarded: 50 + 10 = 60. The dismissed ad paid nothing.
    EXPECT_EQ(storedCoins(), 60);
}

TEST_F(ServicesTest, AShareThatFinishesTwicePaysOnce) {
    start();
    openEarnCoinsPanel();
    tap("btnFBShare");
    social.close(SocialService::Outcome::Finished);
    // The same callback is run again, as a service might do. The 25 coins are added once: 50 + 25
    // = 75.
    social.close(SocialService::Outcome::Finished);
    EXPECT_EQ(storedCoins(), 75);
}

}  // namespace
}  // namespace host
