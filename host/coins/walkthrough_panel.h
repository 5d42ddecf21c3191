// Sells and opens the games' walkthrough pages.
#pragma once

#include <cstdint>
#include <string>

#include "host/pictures.h"
#include "host/progress.h"

namespace host {

inline constexpr std::int32_t REQUIRED_WALKTHROUGH_COINS = 25;

class WalkthroughPanel {
public:
    // `earnCoins` runs when the player confirms with too few coins.
    WalkthroughPanel(platform::System& system, const contract::Settings& settings, Pictures& pictures, Clip& layer,
                     Progress& progress, platform::Action earnCoins);

    // On every entry of the tile pages.
    void setUp();
    void walkthroughFun(int slot);
    // Shows the panel again, when the earn-coins panel hands back.
    void updateWalkthroughPanel() { deductWalkthroughCoins(); }
    void updateCoinsWalkthrough();

private:
    Clip& panel() const { return layer_["mcWalkthrough"]; }
    std::string address() const;
    void deductWalkthroughCoins();
    void addListerWalkthroughPanel();
    void mcWalkthroughAction(const Clip& pressed);
    void deductCoinsWalkthrough();
    void gotoWalkthroughPage();

    platform::System& system_;
    const contract::Settings& settings_;
    Pictures& pictures_;
    Clip& layer_;
    Progress& progress_;
    platform::Action earnCoins_;
    // The slot of the latest request.
    int walkthorughNum_ = 0;
    bool isEnoughCoinAvaiable_Walkthrough_ = false;
};

}  // namespace host
