// The gift box in the earn-coins panel, which pays 25 to 75 coins once a day.
#pragma once

#include <cstdint>
#include <optional>

#include "host/coins/time_service.h"
#include "host/pictures.h"
#include "host/progress.h"

namespace host {

class GiftBox {
public:
    // The earn-coins panel lies in `layer`. `paid` runs after a gift was added to the balance.
    GiftBox(const platform::Platform& platform, const contract::Settings& settings, Clip& layer, Progress& progress,
            platform::Action paid);

    // Answers that are still on their way will be ignored.
    void clearTimeMode() { mode_ = TimeMode::None; }
    // Shows the box as it is, and asks whether an empty one is full again.
    void checkOffer();
    void pressed();

private:
    // What the next time answer is for.
    enum class TimeMode { None, isCheckingTime, isGiftOpenTime };

    Clip& panel() const { return layer_["mcEarnCoins"]; }
    Clip& box() const { return panel()["mcGiftBox"]; }
    bool opening() const;

    void checkGiftBoxEnable() { askTime(TimeMode::isCheckingTime); }
    void getGiftOpenTime() { askTime(TimeMode::isGiftOpenTime); }
    void doGiftBoxAction() { getGiftOpenTime(); }
    void askTime(TimeMode mode);
    void htmlLoaded(std::int32_t numCurrentTime);
    void timeloadingError();
    void checkWaitTimeEnded(std::int32_t numCurrentTime);
    void giftAvailable();

    void openGift();
    void boxcoiFin(int GetId);
    void FinboxFun(std::int32_t randNo1);
    void getCoinFromGiftBox(std::int32_t amount);
    void serverNotConnecting();

    platform::System& system_;
    TimeService time_;
    Clip& layer_;
    Progress& progress_;
    platform::Action paid_;
    TimeMode mode_ = TimeMode::None;
};

}  // namespace host
