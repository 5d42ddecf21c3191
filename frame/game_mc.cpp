// The game clip's save object, and its dealings with the launcher.
#include "frame/game_mc.h"

#include "frame/module_root.h"

namespace frame {

const Game& GameMc::game() const {
    return root_.game;
}

void GameMc::call() {
    sharedobj.data = root_.bbj;
    if (hasSaveMark()) {
        data_.sharedfun(*sharedobj.data);
    } else {
        data_.resets();
        sharedobj.data = platform::makeRecord();
    }
    control("continuebtn").setVisible(hasSaveMark());
    scenes_.prepare();
}

void GameMc::clean() {
    sharedobj.data = platform::makeRecord();
    root_.parentContainer->storeData1(sharedobj.data);
}

bool GameMc::hasSaveMark() const {
    return sharedobj.data->get("saved").text().has_value();
}

void GameMc::writeSaveMark() const {
    sharedobj.data->set("saved", "saved");
}

void GameMc::write(const std::string& flag, bool value) {
    data_.setFlag(flag, value);
    sharedobj.data->set(flag, value);
}

void GameMc::writeCounter(const std::string& name, const Count& value) {
    data_.counters[name] = value;
    std::visit([&](const auto& count) { sharedobj.data->set(name, count); }, value);
}

void GameMc::startAnew(std::string_view screen) {
    data_.resets();
    sharedobj.clear();
    clip_.gotoAndStop(screen);
}

void GameMc::soundreset() {
    pausevar = sount && clock_.pausePanelOpen();
    if (sount && !pausevar) soundmc_.Soundinit();
}

void GameMc::removel() {
    soundmc_.release();
    clock_.release();
    itemUse_.release();
    bar_.release();
    scenes_.release();
}

void GameMc::rFun() const {
    if (Mc_root) Mc_root->rFun();
}

void GameMc::checkRFun() const {
    if (Mc_root) Mc_root->checkRFun();
}

void GameMc::shared_object() const {
    if (Mc_root) Mc_root->shared_object(root_.WalkThrough_url_no);
}

}  // namespace frame
