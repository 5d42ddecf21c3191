// Sets the services up and passes their results on.
#include "host/services/service_desk.h"

#include <exception>

namespace host {
namespace {

// Forwards the launcher's requests to the four service interfaces and turns the few events that
// matter into handler calls. Each set-up method asks first whether its service is supported and
// returns without effect if not. Two calls depend on an earlier one: a_startFun registers the
// listener through which rewards arrive, and setUpSocial sets the flag without which postFun does
// nothing.
constexpr const char* ratingTitle = "Rate This App";

}  // namespace

// The settings are held by reference, so they must outlive the desk.
ServiceDesk::ServiceDesk(Services services, const contract::Settings& settings, Handlers handlers)
    : services_(services), settings_(settings), handlers_(std::move(handlers)) {}

void ServiceDesk::a_startFun() {
    AdsService& ads = services_.ads;
    if (!ads.isSupported()) return;
    ads.initialise(settings_.banerads);
    ads.setBannerUnit(settings_.banerads);
    ads.showBanner();
    // The listener captures this, so the desk has to stay at its address for as long as the
    // service may raise events.
    ads.listen([this](AdsService::Event event) { adEvent(event); });
}

// The other events are dropped: VideoClosed, for one, calls no handler, so closing a video pays
// nothing by itself.
void ServiceDesk::adEvent(AdsService::Event event) const {
    if (event == AdsService::Event::ScreenPresented) handlers_.onScreenPresented();
    if (event == AdsService::Event::ScreenDismissed) handlers_.onScreenDismissed();
    if (event == AdsService::Event::VideoRewarded) handlers_.onRewardedVideoRewarded();
}

void ServiceDesk::displayIncentivizedAd() {
    try {
        // The reward does not come from this call but as a VideoRewarded event in adEvent.
        services_.ads.showRewardedVideo(settings_.Rewaredvideoads);
    } catch (const std::exception&) {
        // A video that cannot be shown pays nothing and is no reason to trouble the player.
    }
}

void ServiceDesk::setUpRating() {
    if (!services_.rating.isSupported()) return;
    services_.rating.create("", ratingTitle, "If you like this app, Please rate it 5 stars!");
    // With automatic prompting off, checkRFun decides when the player is asked.
    services_.rating.setAutomaticPrompting(false);
}

void ServiceDesk::checkRFun() {
    if (!services_.rating.isSupported() || services_.rating.isCurrentVersionRated()) return;
    services_.rating.showPrompt(ratingTitle, "Please rate this if you like it!");
}

void ServiceDesk::Ratingfun1() {
    if (services_.rating.isSupported()) services_.rating.openRatingPage();
}

void ServiceDesk::setUpPush() {
    PushService& push = services_.push;
    if (!push.isSupported() || !push.areNotificationsAvailable()) return;
    push.initialise(settings_.pushApplication, settings_.pushSender, true);
    // The launcher keeps no token and does nothing on a notification.
    push.listen([](PushService::Event) {});
}

void ServiceDesk::setUpSocial() {
    SocialService& social = services_.social;
    if (!social.isSupported()) return;
    social.create();
    if (!social.isNetworkSupported()) return;
    social.initialise(settings_.socialApplication, "");
    // The share does not wait for the login, so its outcome changes nothing.
    social.listen([](SocialService::Event) {});
    // Set last, so that either early return above leaves sharing off.
    canShare_ = true;
}

void ServiceDesk::postFun() {
    if (!canShare_) return;
    if (!services_.social.isLoggedIn()) services_.social.logIn({"public_profile"});
    wall_post();
}

void ServiceDesk::wall_post() {
    const SocialService::Share share{.title = settings_._subStr,
                                     .description = settings_._dist,
                                     .link = settings_._urlStr,
                                     .picture = settings_._image_url};
    // The share is a local that ends with this method, so a dialog that outlasts the call needs
    // its own copy. Cancelled and Failed are not reported to the launcher.
    services_.social.showShareDialog(share, [this](SocialService::Outcome outcome) {
        if (outcome == SocialService::Outcome::Finished) handlers_.onShareFinished();
    });
}

}  // namespace host
