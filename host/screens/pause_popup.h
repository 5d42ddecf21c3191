// The popup that covers every screen while the app is paused.
#pragma once

#include "host/pictures.h"

namespace host {

class PausePopup {
public:
    PausePopup(Pictures& pictures, Clip& layer, platform::Action continueFun, platform::Action quitFun);

    void show();
    void hide();

private:
    void build();

    Pictures& pictures_;
    Clip& layer_;
    platform::Action continueFun_;
    platform::Action quitFun_;
};

}  // namespace host
