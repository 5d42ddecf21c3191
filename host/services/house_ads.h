// Ads without an ad network: the house's own banner, and its own short clip as the rewarded video.
#pragma once

#include "host/pictures.h"
#include "host/services/services.h"

namespace host {

class HouseAds : public AdsService {
public:
    HouseAds(Pictures& pictures, Clip& dialogs, Clip& bannerLayer);

    bool isSupported() override { return true; }
    void initialise(const std::string&) override {}
    void setBannerUnit(const std::string&) override {}
    void showBanner() override;
    void listen(std::function<void(Event)> listener) override { listener_ = std::move(listener); }
    void showRewardedVideo(const std::string&) override;

private:
    void closeVideo(bool watched);

    Pictures& pictures_;
    Clip& dialogs_;
    Clip& bannerLayer_;
    std::function<void(Event)> listener_ = [](Event) {};
};

}  // namespace host
