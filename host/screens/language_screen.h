// The screen on which the player picks one of the twenty languages.
#pragma once

#include "host/pictures.h"

namespace host {

class LanguageScreen {
public:
    LanguageScreen(Pictures& pictures, Clip& layer, platform::Action Titlecontinuefun1);

    void enter();

private:
    void languageStart();
    void selectLanguageFun(int language);
    void resetFrames();
    Clip& button(int language) const;
    void showButton(int language, int frame);

    Pictures& pictures_;
    Clip& layer_;
    platform::Action Titlecontinuefun1_;
};

}  // namespace host
