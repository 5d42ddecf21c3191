// Joins the launcher's pieces and leads from screen to screen.
#include "host/host.h"

#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/io/audio.h"

namespace host {
namespace {

constexpr int tilePagesFrame = 2;
constexpr int loadingFrame = 3;
constexpr int languageFrame = 4;
// The intro starts in the dark, so the first picture need not wait for the backdrop.
constexpr int backdropIntroFrame = 8;
constexpr int lastIntroFrame = 113;
constexpr std::chrono::seconds idleThreshold{40};

}  // namespace

Host::Host(const platform::Platform& platform, const contract::Settings& settings, Services services)
    : platform_(platform),
      progress_(platform.storage, platform.system),
      pictures_(platform.system, settings),
      timeline_(platform.stage.root().add("host")),
      layers_{.wood = timeline_.add("wood"),
              .screens = pictures_.addLayer(timeline_, "screens"),
              .MC = timeline_.add("MC"),
              .panels = pictures_.addLayer(timeline_, "panels"),
              .pause = pictures_.addLayer(timeline_, "pause")},
      services_(services, settings, serviceHandlers()),
      loader_(platform, settings),
      languageScreen_(pictures_, layers_.screens, [this] { leaveLanguageScreen(); }),
      tilePages_(pictures_, layers_.screens, progress_, loader_, [this](int slot) { chooseSlot(slot); }),
      loadingScreen_(pictures_, layers_.screens, loader_, [this](Module module) { startGame(std::move(module)); }),
      pausePopup_(
          pictures_, layers_.pause, [this] { continueFun(); }, [this] { platform_.system.exit(); }),
      walkthrough_(platform.system, settings, pictures_, layers_.panels, progress_,
                   [this] { coins_.earnCoins(PanelPurpose::ENABLE_WALKTHROUGH_COINS); }),
      coins_(platform, settings, pictures_, layers_.screens, layers_.panels, progress_, walkthrough_, services_),
      container_(platform, layers_.MC) {
    startUp();
}

Host::~Host() {
    platform_.system.onBackground([] {});
    platform_.stage.onIdle(idleThreshold, [] {});
    container_.unload();
    timeline_.remove();
    platform_.stage.finishEvent();
}

ServiceDesk::Handlers Host::serviceHandlers() {
    return {.onScreenPresented = [this] { deActivate(); },
            .onScreenDismissed = [this] { continueFun(); },
            .onRewardedVideoRewarded =
                [this] {
                    coins_.doWatchVideoAction();
                    continueFun();
                },
            .onShareFinished = [this] { coins_.doFacebookAction(); }};
}

void Host::startUp() {
    timeline_.stop();
    timeline_.setLabel("gameselection", tilePagesFrame);
    timeline_.setLabel("lang", languageFrame);
    addScreen(tilePagesFrame, [this] { enterTilePages(); });
    addScreen(loadingFrame, [this] { enterLoadingScreen(); });
    addScreen(languageFrame, [this] { languageScreen_.enter(); });

    services_.a_startFun();
    platform_.stage.onIdle(idleThreshold, [this] { userIdele(); });
    platform_.system.onBackground([this] { deActivate(); });
    services_.setUpRating();
    progress_.read();
    services_.setUpPush();
    services_.setUpSocial();
    enterIntro();
}

void Host::addScreen(int frame, platform::Action enter) {
    timeline_.addFrameScript(frame, [this, enter = std::move(enter)] {
        layers_.screens.removeChildren();
        enter();
    });
}

void Host::enterIntro() {
    Clip& intro = pictures_.add(layers_.screens, "intro.svg", "intro");
    intro.addFrameScript(backdropIntroFrame, [this] { pictures_.add(layers_.wood, "wood.svg", "wood"); });
    intro.addFrameScript(lastIntroFrame, [this] { timeline_.gotoAndStop("lang"); });
    intro.play();
}

void Host::leaveLanguageScreen() {
    // Neither it nor the intro is shown again in this run.
    pictures_.art().forget("intro.svg");
    pictures_.art().forget("language.svg");
    platform::releaseFonts();
    timeline_.gotoAndStop("gameselection");
}

void Host::enterTilePages() {
    layers_.wood.setVisible(true);
    walkthrough_.setUp();
    coins_.setUp();
    Clip& screen = tilePages_.enter();
    screen["earnbtn"].on(On::Press, "onEarnFun", [this] { coins_.earnCoins(PanelPurpose::JUST_EARN_COINS); });
    coins_.CoinFun();
}

void Host::chooseSlot(int slot) {
    progress_.chooseSlot(slot);
    timeline_.gotoAndStop(loadingFrame);
}

void Host::enterLoadingScreen() {
    loadingScreen_.enter(progress_.ssst());
    coins_.CoinFun();
}

void Host::startGame(Module module) {
    layers_.wood.setVisible(false);
    container_.add(std::move(module)).getAccess(*this, pictures_.languge);
}

// The pause: after idling, in the background, and under a full-screen ad.
void Host::deActivate() {
    platform_.audio.stopAll();
    pausePopup_.show();
    // Nothing is typed into a form that the popup covers.
    platform_.stage.setFocus(nullptr);
    if (contract::GameClip* game = gameMc()) {
        game->pausevar = true;
        storeData1(game->sharedobj.data);
    }
}

void Host::continueFun() {
    pausePopup_.hide();
    if (contract::GameClip* game = gameMc()) game->soundreset();
}

platform::ObjectPtr Host::Game(int slot) {
    return isSlot(slot) ? progress_.Game(slot) : platform::makeRecord();
}

void Host::storeData1(platform::ObjectPtr data) {
    progress_.storeData1(std::move(data));
}

void Host::MainMenu() {
    platform_.audio.stopAll();
    if (contract::GameClip* game = gameMc()) storeData1(game->sharedobj.data);
    container_.unload();
    timeline_.gotoAndStop("gameselection");
}

void Host::checkRFun() {
    services_.checkRFun();
}

void Host::shared_object(int slot) {
    if (!isSlot(slot)) return;
    if (!layers_.panels.child("socialPopUps")) pictures_.add(layers_.panels, "social.svg", "socialPopUps");
    layers_.panels["socialPopUps"].setVisible(true);
    checkRFun();
    progress_.markCompleted(slot);
}

void Host::rFun() {
    services_.Ratingfun1();
}

void Host::walkthroughFun(int slot) {
    if (isSlot(slot)) walkthrough_.walkthroughFun(slot);
}

}  // namespace host
