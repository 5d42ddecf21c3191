// The host root: the launcher's four screens, the pause, and everything that a game may ask of it.
#pragma once

#include "contract/module.h"
#include "host/coins/earn_coins_panel.h"
#include "host/modules/game_container.h"
#include "host/screens/language_screen.h"
#include "host/screens/loading_screen.h"
#include "host/screens/pause_popup.h"
#include "host/screens/tile_pages.h"

namespace host {

class Host : public contract::HostRoot {
public:
    // Starts the app. The arguments must outlive the host, and no service or request may report once it is gone.
    Host(const platform::Platform& platform, const contract::Settings& settings, Services services);
    ~Host() override;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void responseFun() override {}
    platform::ObjectPtr Game(int slot) override;
    void storeData1(platform::ObjectPtr data) override;
    void MainMenu() override;
    void checkRFun() override;
    void shared_object(int slot) override;
    void rFun() override;
    void walkthroughFun(int slot) override;

    // The running game; null while none is loaded.
    contract::GameClip* gameMc() const { return container_.gameMc(); }

private:
    // Bottom first.
    struct Layers {
        Clip& wood;  // the backdrop of every screen
        Clip& screens;
        Clip& MC;
        Clip& panels;
        Clip& pause;
    };

    ServiceDesk::Handlers serviceHandlers();
    void startUp();
    void addScreen(int frame, platform::Action enter);
    void enterIntro();
    void leaveLanguageScreen();
    void enterTilePages();
    void enterLoadingScreen();
    void chooseSlot(int slot);
    void startGame(Module module);

    void userIdele() { deActivate(); }
    void deActivate();
    void continueFun();

    platform::Platform platform_;
    Progress progress_;
    Pictures pictures_;
    // Each of its frames is a screen.
    Clip& timeline_;
    Layers layers_;
    ServiceDesk services_;
    ModuleLoader loader_;
    LanguageScreen languageScreen_;
    TilePages tilePages_;
    LoadingScreen loadingScreen_;
    PausePopup pausePopup_;
    WalkthroughPanel walkthrough_;
    EarnCoinsPanel coins_;
    GameContainer container_;
};

}  // namespace host
