// Runs one load, from the animation or the progress bar to the game or the retry button.
#include "host/screens/loading_screen.h"

#include <algorithm>

namespace host {
namespace {

// Starts a load in one of two ways: a remote slot loads at once and shows its progress in
// `LoaderBar`, while any other slot first plays `LoaderBar1` and loads from within that animation.
// Both meet in `gameload`, whose result either hands the module to the owner or, after a short
// wait, shows the error and the retry button. A retry calls `gameload` again for the same `slot_`,
// without replaying the animation.
constexpr int loadFrame = 171;
constexpr int lastAnimationFrame = 200;
// Without this wait a retry that fails at once would look like a dead button.
constexpr platform::Millis errorDelay{300};

}  // namespace

LoadingScreen::LoadingScreen(Pictures& pictures, Clip& layer, ModuleLoader& loader, std::function<void(Module)> loaded)
    : pictures_(pictures), layer_(layer), loader_(loader), loaded_(std::move(loaded)) {}

void LoadingScreen::enter(int slot) {
    slot_ = slot;
    pictures_.add(layer_, "loading.svg", "loading");
    // Needs `slot_` and the drawing from the lines above: the slot decides whether `LoaderBar`
    // shows.
    showError(false);
    screen()["LoaderBar1"].setVisible(!isRemote(slot));
    if (isRemote(slot)) {
        gameload();
    } else {
        playLoadingAnimation();
    }
}

void LoadingScreen::playLoadingAnimation() {
    Clip& LoaderBar1 = screen()["LoaderBar1"];
    // The load starts at frame 171, while the animation still runs on to frame 200.
    LoaderBar1.addFrameScript(loadFrame, [this] { gameload(); });
    LoaderBar1.addFrameScript(lastAnimationFrame, [&LoaderBar1] {
        LoaderBar1.stop();
        LoaderBar1.setVisible(false);
    });
    LoaderBar1.gotoAndPlay(2);
}

void LoadingScreen::gameload() {
    // Takes the bar back to its start, which matters on a retry after a partial load.
    mmc()["LoaderBar"].gotoAndStop(1);
    loader_.load(
        slot_, [this](std::size_t loaded, std::size_t total) { progressListener(loaded, total); },
        [this](ModuleLoader::Result result) { loadEnded(std::move(result)); });
}

void LoadingScreen::progressListener(std::size_t loaded, std::size_t total) {
    // An unknown total of 0 counts as 1 to avoid dividing by zero, and the cap below keeps the
    // result at 100. So 512 of 2048 bytes give frame 25, while 300 of 0 give 30000 and end at 100.
    const std::size_t percent = loaded * 100 / std::max<std::size_t>(total, 1);
    mmc()["LoaderBar"].gotoAndStop(static_cast<int>(std::min<std::size_t>(percent, 100)));
}

void LoadingScreen::loadEnded(ModuleLoader::Result result) {
    if (auto* module = std::get_if<Module>(&result)) return loadComple(std::move(*module));
    // The result holds either a module or an error, so the error can be taken here without a
    // check.
    screen().after(errorDelay, [this, error = std::get<LoadError>(result)] { ErrorOnLoading(error); });
}

void LoadingScreen::loadComple(Module module) {
    mmc().setVisible(false);
    loaded_(std::move(module));
}

void LoadingScreen::ErrorOnLoading(LoadError error) {
    // For example, `Damaged` has the value 2 and so shows frame 2 of the text.
    mmc()["txtInfo1"].gotoAndStop(static_cast<int>(error));
    showError(true);
    mmc()["refresBtn"].on(On::Click, "refFun", [this] { refFun(); });
}

void LoadingScreen::refFun() {
    // The loader reports only in later events, so hiding the error below cannot wipe out the
    // outcome of this new load.
    gameload();
    showError(false);
    // The next error binds the button afresh.
    mmc()["refresBtn"].off(On::Click, "refFun");
}

void LoadingScreen::showError(bool shown) {
    mmc()["txtInfo1"].setVisible(shown);
    mmc()["refresBtn"].setVisible(shown);
    mmc()["loadTxt"].setVisible(!shown);
    mmc()["LoaderBar"].setVisible(!shown && isRemote(slot_));
}

}  // namespace host
