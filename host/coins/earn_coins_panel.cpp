// Shows the offers, pays their rewards and hands back to the walkthrough panel.
#include "host/coins/earn_coins_panel.h"

namespace host {
namespace {

constexpr std::int32_t WATCH_VIDEO_COINS = 10;
constexpr std::int32_t FB_SHARE_COINS = 25;

// Nothing ever uses this offer up.
constexpr bool isGoogleAvaiable = true;

constexpr int offeredFrame = 1;
constexpr int usedFrame = 2;

}  // namespace

EarnCoinsPanel::EarnCoinsPanel(const platform::Platform& platform, const contract::Settings& settings,
                               Pictures& pictures, Clip& screens, Clip& layer, Progress& progress,
                               WalkthroughPanel& walkthrough, ServiceDesk& services)
    : system_(platform.system),
      pictures_(pictures),
      screens_(screens),
      layer_(layer),
      progress_(progress),
      walkthrough_(walkthrough),
      services_(services),
      giftBox_(platform, settings, layer, progress,
               [this] {
                   checkALLOffers();
                   checkYouHaveEnoughCoins();
               }),
      links_{{"btnGetPromoCode", settings.promotionPage},
             {"btnTwitterShare", settings.socialPages[1]},
             {"btnGoogleShare", settings.socialPages[2]}} {}

void EarnCoinsPanel::setUp() {
    giftBox_.clearTimeMode();
}

void EarnCoinsPanel::build() {
    pictures_.add(layer_, "coins.svg", "mcEarnCoins");
    for (const auto& [name, address] : links_) {
        if (Clip* button = panel().find(name)) setDimmed(*button, address.empty());
    }
}

void EarnCoinsPanel::earnCoins(PanelPurpose state) {
    if (!layer_.child("mcEarnCoins")) build();
    selectedState_ = state;
    showCoinsPanel(true);
    checkALLOffers();
    updateCoins();
}

void EarnCoinsPanel::showCoinsPanel(bool visible) {
    panel().setVisible(visible);
    if (!visible) return panel().off(On::Press, "earnCoinsActivity");
    panel().on(On::Press, "earnCoinsActivity", [this](const platform::Event& e) { earnCoinsActivity(e.target); });
}

void EarnCoinsPanel::checkALLOffers() {
    giftBox_.checkOffer();
    showShareOffer("mcFBShare", progress_.isFacebookAvaiable());
    showShareOffer("mcTwitterShare", progress_.isTwitterAvaiable());
    showShareOffer("mcGoogleShare", isGoogleAvaiable);
}

void EarnCoinsPanel::showShareOffer(std::string_view offer, bool offered) {
    panel()[offer].gotoAndStop(offered ? offeredFrame : usedFrame);
    panel()[offer].setMouseChildren(offered);
}

void EarnCoinsPanel::earnCoinsActivity(const Clip& pressed) {
    const std::string& name = pressed.name();
    if (name == "btnGiftBox") {
        giftBox_.pressed();
    } else if (name == "btnFBShare" && progress_.isFacebookAvaiable()) {
        services_.postFun();
    } else if (name == "mcWatchVideo") {
        services_.displayIncentivizedAd();
    } else if (name == "btnClose") {
        showCoinsPanel(false);
        checkYouHaveEnoughCoins();
    } else if (name == "btnGetPromoCode") {
        doPromoCodeAction();
    } else if (const auto link = links_.find(name); link != links_.end()) {
        system_.openUrl(link->second);
    }
}

void EarnCoinsPanel::doPromoCodeAction() {
    system_.openUrl(links_.at("btnGetPromoCode"));
}

void EarnCoinsPanel::WatchVideoSuccess() {
    progress_.addCoins(WATCH_VIDEO_COINS);
    checkYouHaveEnoughCoins();
}

void EarnCoinsPanel::FBShareSuccess() {
    // A service may have opened a dialog for each press; only the first one to finish pays.
    if (!progress_.isFacebookAvaiable()) return;
    progress_.payShare(FB_SHARE_COINS);
    checkALLOffers();
    checkYouHaveEnoughCoins();
}

void EarnCoinsPanel::CoinFun() {
    if (Clip* coinTxt = screens_.find("coinTxt")) coinTxt->setText(std::to_string(progress_.totalCoins()));
}

void EarnCoinsPanel::updateCoins() {
    panel()["txtCoins"].setText(std::to_string(progress_.totalCoins()));
    progress_.storeData1();
    CoinFun();
}

void EarnCoinsPanel::checkYouHaveEnoughCoins() {
    updateCoins();
    if (selectedState_ != PanelPurpose::ENABLE_WALKTHROUGH_COINS) return;
    walkthrough_.updateCoinsWalkthrough();
    if (progress_.totalCoins() < REQUIRED_WALKTHROUGH_COINS) return;
    walkthrough_.updateWalkthroughPanel();
    showCoinsPanel(false);
}

}  // namespace host
