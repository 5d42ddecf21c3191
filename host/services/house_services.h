// The four services that stand in on the desktop, where no ad network, store, push service or social network exists.
#pragma once

#include "host/services/house_ads.h"
#include "host/services/house_rating.h"
#include "host/services/house_social.h"

namespace host {

class HousePush : public PushService {
public:
    bool isSupported() override { return true; }
    bool areNotificationsAvailable() override { return false; }
    void initialise(const std::string&, const std::string&, bool) override {}
    void listen(std::function<void(Event)>) override {}
};

// Their dialogs and the banner lie above everything that the launcher and the games draw.
class HouseServices {
public:
    // `settings` must outlive this.
    HouseServices(const platform::Platform& platform, const contract::Settings& settings);
    ~HouseServices();
    HouseServices(const HouseServices&) = delete;
    HouseServices& operator=(const HouseServices&) = delete;

    Services services() { return {ads_, rating_, push_, social_}; }

private:
    Pictures pictures_;
    Clip& layer_;
    Clip& dialogs_;
    HouseAds ads_;
    HouseRating rating_;
    HousePush push_;
    HouseSocial social_;
};

}  // namespace host
