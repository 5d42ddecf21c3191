// The box's wait, its draw and its opening.
#include "host/coins/gift_box.h"

#include <algorithm>
#include <array>

namespace host {
namespace {

constexpr int availableFrame = 1;
constexpr int emptyFrame = 2;
constexpr int openingFrame = 3;
// Frames of the opening animation.
constexpr int amountFrame = 72;
constexpr int payFrame = 153;

constexpr std::int64_t totalWaitTime = std::int64_t{24} * 60;  // minutes

struct Gift {
    int highestDraw;       // of 100
    std::int32_t randNo1;  // the coins
    int GetId;             // the frame of the amount picture
};
constexpr std::array<Gift, 7> gifts{
    {{70, 25, 1}, {77, 35, 2}, {83, 45, 3}, {90, 55, 4}, {95, 60, 5}, {98, 65, 6}, {100, 75, 7}}};

Gift drawGift(double fraction) {
    const int draw = std::min(static_cast<int>(fraction * 100) + 1, 100);
    return *std::ranges::find_if(gifts, [draw](const Gift& gift) { return draw <= gift.highestDraw; });
}

}  // namespace

GiftBox::GiftBox(const platform::Platform& platform, const contract::Settings& settings, Clip& layer,
                 Progress& progress, platform::Action paid)
    : system_(platform.system),
      time_(platform, settings.timeServer),
      layer_(layer),
      progress_(progress),
      paid_(std::move(paid)) {}

bool GiftBox::opening() const {
    return box().currentFrame() == openingFrame;
}

void GiftBox::checkOffer() {
    // An opening runs to its end; otherwise reopening the panel would be a way to draw again.
    if (opening()) return;
    box().gotoAndStop(progress_.isGiftBoxAvaiable() ? availableFrame : emptyFrame);
    if (!progress_.isGiftBoxAvaiable()) checkGiftBoxEnable();
}

void GiftBox::pressed() {
    if (progress_.isGiftBoxAvaiable()) return doGiftBoxAction();
    panel()["mcGiftNotFound"].setVisible(true);
    checkGiftBoxEnable();
}

void GiftBox::askTime(TimeMode mode) {
    mode_ = mode;
    time_.gettime([this](std::optional<std::int32_t> seconds) {
        // The answer to a second tap must neither draw again nor report an error over the opening box.
        if (opening()) return;
        seconds ? htmlLoaded(*seconds) : timeloadingError();
    });
}

void GiftBox::htmlLoaded(std::int32_t numCurrentTime) {
    if (mode_ == TimeMode::isCheckingTime) checkWaitTimeEnded(numCurrentTime);
    if (mode_ == TimeMode::isGiftOpenTime) {
        progress_.noteGiftOpening(numCurrentTime);
        openGift();
    }
}

void GiftBox::timeloadingError() {
    if (mode_ == TimeMode::isGiftOpenTime) serverNotConnecting();
}

void GiftBox::checkWaitTimeEnded(std::int32_t numCurrentTime) {
    if (std::int64_t{numCurrentTime} - progress_.numLastGiftOpenTime() >= totalWaitTime * 60) giftAvailable();
}

void GiftBox::giftAvailable() {
    progress_.refillGiftBox();
    box().gotoAndStop(availableFrame);
}

void GiftBox::openGift() {
    const Gift gift = drawGift(system_.random());
    box().gotoAndStop(openingFrame);
    Clip& animation = box()["mcGiftBox"];
    animation.addFrameScript(amountFrame, [this, gift] { boxcoiFin(gift.GetId); });
    animation.addFrameScript(payFrame, [this, gift] { FinboxFun(gift.randNo1); });
    animation.play();
}

void GiftBox::boxcoiFin(int GetId) {
    box()["mcGiftBox"]["coinNo"].gotoAndStop(GetId);
}

void GiftBox::FinboxFun(std::int32_t randNo1) {
    box().gotoAndStop(emptyFrame);
    getCoinFromGiftBox(randNo1);
}

void GiftBox::getCoinFromGiftBox(std::int32_t amount) {
    progress_.payGiftBox(amount);
    paid_();
}

void GiftBox::serverNotConnecting() {
    panel()["mcSeverNotConnect"].setVisible(true);
}

}  // namespace host
