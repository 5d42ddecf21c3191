// The panel of offers through which the player earns coins, and the fields that show the balance.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/coins/gift_box.h"
#include "host/coins/walkthrough_panel.h"
#include "host/pictures.h"
#include "host/progress.h"
#include "host/services/service_desk.h"

namespace host {

enum class PanelPurpose { JUST_EARN_COINS = 0, ENABLE_WALKTHROUGH_COINS = 5 };

class EarnCoinsPanel {
public:
    // The panel lies in `layer`; the screens in `screens` show the balance in `coinTxt`.
    EarnCoinsPanel(const platform::Platform& platform, const contract::Settings& settings, Pictures& pictures,
                   Clip& screens, Clip& layer, Progress& progress, WalkthroughPanel& walkthrough,
                   ServiceDesk& services);

    // On every entry of the tile pages.
    void setUp();
    void earnCoins(PanelPurpose state);
    // Shows the balance on the current screen.
    void CoinFun();
    // The rewards for a video watched to its end and for a finished share.
    void doWatchVideoAction() { WatchVideoSuccess(); }
    void doFacebookAction() { FBShareSuccess(); }

private:
    Clip& panel() const { return layer_["mcEarnCoins"]; }
    void build();
    void showCoinsPanel(bool visible);
    void checkALLOffers();
    void showShareOffer(std::string_view offer, bool offered);
    void earnCoinsActivity(const Clip& pressed);
    void doPromoCodeAction();
    void WatchVideoSuccess();
    void FBShareSuccess();
    void updateCoins();
    void checkYouHaveEnoughCoins();

    platform::System& system_;
    Pictures& pictures_;
    Clip& screens_;
    Clip& layer_;
    Progress& progress_;
    WalkthroughPanel& walkthrough_;
    ServiceDesk& services_;
    GiftBox giftBox_;
    // The buttons that only open a page, with their addresses.
    std::map<std::string, std::string, std::less<>> links_;
    PanelPurpose selectedState_ = PanelPurpose::JUST_EARN_COINS;
};

}  // namespace host
