// Plays the house clip, which pays only when it is watched to its end.
#include "host/services/house_ads.h"

namespace host {

// Draws the banner and runs the rewarded clip in the dialog layer, telling the listener of each
// stage. Skipping and reaching the last frame both end in `closeVideo`, and only the latter
// reports a reward.
HouseAds::HouseAds(Pictures& pictures, Clip& dialogs, Clip& bannerLayer)
    : pictures_(pictures), dialogs_(dialogs), bannerLayer_(bannerLayer) {}

void HouseAds::showBanner() {
    pictures_.add(bannerLayer_, "banner.svg", "banner");
}

void HouseAds::showRewardedVideo(const std::string&) {
    // One clip at a time: a second request is ignored and sends no events.
    if (dialogs_.child("video")) return;
    Clip& video = pictures_.add(dialogs_, "video.svg", "video");
    video["skip"].on(On::Click, "skip", [this] { closeVideo(false); });
    video.addFrameScript(video.totalFrames(), [this] { closeVideo(true); });
    video.play();
    for (const Event event : {Event::ReceivedAd, Event::ScreenPresented, Event::VideoOpened, Event::VideoStarted}) {
        listener_(event);
    }
}

void HouseAds::closeVideo(bool watched) {
    dialogs_["video"].remove();
    pictures_.art().forget("video.svg");
    // The reward is reported before the closing events.
    if (watched) listener_(Event::VideoRewarded);
    listener_(Event::VideoClosed);
    listener_(Event::ScreenDismissed);
}

}  // namespace host
