// The four outside services, as far as the launcher uses them. Their events arrive on the app's one thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

// Abstract interfaces for ads, rating, push and social sharing, which keep ServiceDesk independent
// of how each is provided. Support is asked first, then the service is set up, and results come
// back through a listener or, for a share, through the callback given with it. Services bundles
// one reference to each, and that is how ServiceDesk receives them.
class AdsService {
public:
    enum class Event {
        FailedToReceiveAd,
        ReceivedAd,
        ScreenPresented,
        ScreenDismissed,
        VideoOpened,
        VideoStarted,
        VideoClosed,
        VideoRewarded,
    };

    virtual ~AdsService() = default;
    virtual bool isSupported() = 0;
    virtual void initialise(const std::string& unit) = 0;
    virtual void setBannerUnit(const std::string& unit) = 0;
    // As wide as the screen, aligned left and top.
    virtual void showBanner() = 0;
    virtual void listen(std::function<void(Event)> listener) = 0;
    // Loads a video and shows it as soon as it has loaded. May throw.
    virtual void showRewardedVideo(const std::string& unit) = 0;
};

class RatingService {
public:
    virtual ~RatingService() = default;
    virtual bool isSupported() = 0;
    virtual void create(const std::string& identifier, const std::string& title, const std::string& message) = 0;
    virtual void setAutomaticPrompting(bool on) = 0;
    // ServiceDesk skips its prompt when this is true, so a player is not asked again about a
    // version already rated.
    virtual bool isCurrentVersionRated() = 0;
    virtual void showPrompt(const std::string& title, const std::string& message) = 0;
    virtual void openRatingPage() = 0;
};

class PushService {
public:
    enum class Event { AlertDismissed, ForegroundNotification, ResumedFromNotification, TokenRegistered, TokenFailed };

    virtual ~PushService() = default;
    virtual bool isSupported() = 0;
    // Asked in addition to isSupported; ServiceDesk initialises push only when both are true.
    virtual bool areNotificationsAvailable() = 0;
    virtual void initialise(const std::string& application, const std::string& sender, bool showAlerts) = 0;
    virtual void listen(std::function<void(Event)> listener) = 0;
};

class SocialService {
public:
    enum class Event { LoggedIn, LoggedOut, LoginCancelled, LoginFailed };
    enum class Outcome { Finished, Cancelled, Failed };
    // ServiceDesk fills this with designated initialisers, which must follow the order of
    // declaration, so reordering the fields breaks that code.
    struct Share {
        std::string title;
        std::string description;
        std::string link;
        std::string picture;
    };

    virtual ~SocialService() = default;
    virtual bool isSupported() = 0;
    virtual void create() = 0;
    // ServiceDesk asks this after create() and before initialise(); a false answer leaves sharing
    // off.
    virtual bool isNetworkSupported() = 0;
    virtual void initialise(const std::string& application, const std::string& secret) = 0;
    virtual void listen(std::function<void(Event)> listener) = 0;
    virtual bool isLoggedIn() = 0;
    // Returns no result, and ServiceDesk opens the share dialog straight after the call.
    virtual void logIn(const std::vector<std::string>& permissions) = 0;
    virtual void showShareDialog(const Share& share, std::function<void(Outcome)> done) = 0;
};

// Owns nothing: copies refer to the same four services, which must outlive every holder.
struct Services {
    AdsService& ads;
    RatingService& rating;
    PushService& push;
    SocialService& social;
};

}  // namespace host
