// Builds the pause popup when it is first needed, so that start-up waits for no font.
#include "host/screens/pause_popup.h"

namespace host {

PausePopup::PausePopup(Pictures& pictures, Clip& layer, platform::Action continueFun, platform::Action quitFun)
    : pictures_(pictures), layer_(layer), continueFun_(std::move(continueFun)), quitFun_(std::move(quitFun)) {}

void PausePopup::show() {
    if (!layer_.child("popupMc")) build();
    layer_["popupMc"]["lanMc"].gotoAndStop(pictures_.languge);
    layer_["popupMc"].setVisible(true);
}

void PausePopup::hide() {
    layer_["popupMc"].setVisible(false);
}

void PausePopup::build() {
    Clip& popupMc = pictures_.add(layer_, "pause.svg", "popupMc");
    contract::makeLanguageClip(popupMc["lanMc"], pictures_.phrases());
    popupMc["continu"].on(On::Press, "continueFun", continueFun_);
    popupMc["quit"].on(On::Press, "quitFun", quitFun_);
}

}  // namespace host
