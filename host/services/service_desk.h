// Every call that the launcher makes into the outside services. One that is not supported is skipped silently.
#pragma once

#include <functional>

#include "contract/settings.h"
#include "host/services/services.h"

namespace host {

class ServiceDesk {
public:
    struct Handlers {
        std::function<void()> onScreenPresented;
        std::function<void()> onScreenDismissed;
        std::function<void()> onRewardedVideoRewarded;
        std::function<void()> onShareFinished;
    };

    ServiceDesk(Services services, const contract::Settings& settings, Handlers handlers);

    // Sets the ads up and shows the banner.
    void a_startFun();
    void setUpRating();
    void setUpPush();
    void setUpSocial();

    void displayIncentivizedAd();
    void checkRFun();
    // Opens the rating page.
    void Ratingfun1();
    // Starts the share.
    void postFun();

private:
    void adEvent(AdsService::Event event) const;
    void wall_post();

    Services services_;
    const contract::Settings& settings_;
    Handlers handlers_;
    bool canShare_ = false;
};

}  // namespace host
