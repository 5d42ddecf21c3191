// The way from a game's request over the payment to the browser.
#include "host/coins/walkthrough_panel.h"

#include "host/addresses.h"

namespace host {
namespace {

constexpr int enoughCoinsFrame = 1;
constexpr int tooFewCoinsFrame = 2;

}  // namespace

WalkthroughPanel::WalkthroughPanel(platform::System& system, const contract::Settings& settings, Pictures& pictures,
                                   Clip& layer, Progress& progress, platform::Action earnCoins)
    : system_(system),
      settings_(settings),
      pictures_(pictures),
      layer_(layer),
      progress_(progress),
      earnCoins_(std::move(earnCoins)) {}

void WalkthroughPanel::setUp() {
    panel().setVisible(false);
    isEnoughCoinAvaiable_Walkthrough_ = false;
}

void WalkthroughPanel::walkthroughFun(int slot) {
    walkthorughNum_ = slot;
    if (progress_.isWalkthroughEnabled(slot)) return gotoWalkthroughPage();
    deductWalkthroughCoins();
}

void WalkthroughPanel::addListerWalkthroughPanel() {
    panel().on(On::Press, "mcWalkthroughAction", [this](const platform::Event& e) { mcWalkthroughAction(e.target); });
}

// Despite its name it only shows the panel, in the state that the balance allows.
void WalkthroughPanel::deductWalkthroughCoins() {
    if (!layer_.child("mcWalkthrough")) pictures_.add(layer_, "walkthrough.svg", "mcWalkthrough");
    isEnoughCoinAvaiable_Walkthrough_ = progress_.totalCoins() >= REQUIRED_WALKTHROUGH_COINS;
    panel().setVisible(true);
    panel().gotoAndStop(isEnoughCoinAvaiable_Walkthrough_ ? enoughCoinsFrame : tooFewCoinsFrame);
    // No page, no sale.
    setDimmed(panel()["btnConfirm"], address().empty());
    addListerWalkthroughPanel();
    updateCoinsWalkthrough();
}

void WalkthroughPanel::updateCoinsWalkthrough() {
    panel()["txtCoins"].setText(std::to_string(progress_.totalCoins()));
}

// Empty for a slot that has neither a setting nor a page in the app's folder.
std::string WalkthroughPanel::address() const {
    const std::string& setting = settings_.arrWalkthroughUrl.at(walkthorughNum_);
    const auto shipped = system_.appFolder() / "walkthroughs" / (std::to_string(walkthorughNum_) + ".html");
    return setting.empty() && isFile(shipped) ? fileUrl(shipped) : setting;
}

void WalkthroughPanel::mcWalkthroughAction(const Clip& pressed) {
    if (pressed.name() == "btnClose") panel().setVisible(false);
    if (pressed.name() != "btnConfirm") return;
    if (isEnoughCoinAvaiable_Walkthrough_) return deductCoinsWalkthrough();
    panel().setVisible(false);
    earnCoins_();
}

void WalkthroughPanel::deductCoinsWalkthrough() {
    progress_.buyWalkthrough(walkthorughNum_, REQUIRED_WALKTHROUGH_COINS);
    updateCoinsWalkthrough();
    panel().setVisible(false);
    gotoWalkthroughPage();
}

void WalkthroughPanel::gotoWalkthroughPage() {
    progress_.enableWalkthrough(walkthorughNum_);
    if (const std::string page = address(); !page.empty()) system_.openUrl(page);
}

}  // namespace host
