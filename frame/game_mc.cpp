// The game clip's save object, and its dealings with the launcher.
#include "frame/game_mc.h"

#include <utility>

#include "frame/module_root.h"

namespace frame {

const Game& GameMc::game() const {
    return root_.game;
}

// Looks on the screen first, so a clip there hides one of the same name in the overlay.
platform::Clip& GameMc::control(std::string_view name) const {
    platform::Clip& screen = clip_["screen"];
    if (platform::Clip* own = screen.child(name)) return *own;
    if (platform::Clip* overlaid = screen["overlay"].child(name)) return *overlaid;
    return screen[name];
}

void GameMc::call() {
    // Must come first, since `hasSaveMark` reads the object attached here.
    sharedobj.data = root_.bbj;
    if (hasSaveMark()) {
        data_.sharedfun(*sharedobj.data);
    } else {
        data_.resets();
        // An object without the mark is replaced by a new record, so stray values in it never
        // reach the new game.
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
    // Any text counts as the mark; a value of another kind counts as no saved game.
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
    if (const int* number = std::get_if<int>(&value); number && game().countersAsText.contains(name)) {
        // A count of 5 is saved as "5", which `sharedfun` turns back into a number.
        sharedobj.data->set(name, std::to_string(*number));
    } else {
        std::visit([&](const auto& count) { sharedobj.data->set(name, count); }, value);
    }
}

void GameMc::startAnew(std::string_view screen) {
    // State and save are cleared before the frame changes, so the new screen already finds the
    // start values.
    data_.resets();
    sharedobj.clear();
    clip_.gotoAndStop(screen);
}

void GameMc::soundreset() {
    // Worked out afresh from the panel: outside play it becomes false, and during play it is true
    // just while the panel is open. The resume hook runs in either case.
    pausevar = sount && clock_.pausePanelOpen();
    if (sount && !pausevar) soundmc_.Soundinit();
    if (const Hook& resume = settings().hooks.resume) resume(*this);
}

void GameMc::removel() {
    soundmc_.release();
    clock_.release();
    itemUse_.release();
    bar_.release();
    scenes_.release();
    for (auto& [name, countdown] : countdowns_) countdown.stop();
    // The set is emptied before the timers are cancelled, so the loop runs over a copy that
    // nothing else changes.
    for (const platform::TimerId timer : std::exchange(timers_, {})) clip_.cancel(timer);
    if (const Hook& removel = settings().hooks.removel) removel(*this);
}

platform::TimerId GameMc::every(int millis, Pause pause, std::function<void()> tick) {
    const platform::TimerId timer = clip_.every(platform::Millis(millis), [this, pause, tick = std::move(tick)] {
        // The timer itself runs on during a pause, and skipped turns are not made up: a 500 ms
        // timer loses about four in two seconds.
        if (pause == Pause::Ignored || !pausevar) tick();
    });
    timers_.insert(timer);
    return timer;
}

platform::TimerId GameMc::after(int millis, std::function<void()> action) {
    // The id is known only once the clip's `after` has returned, so the callback shares a place
    // that is filled in then.
    auto timer = std::make_shared<platform::TimerId>();
    *timer = clip_.after(platform::Millis(millis), [this, timer, action = std::move(action)] {
        // Removed before the action runs, so a `cancel` of this id from within the action does
        // nothing.
        timers_.erase(*timer);
        action();
    });
    timers_.insert(*timer);
    return *timer;
}

Countdown& GameMc::countdown(const std::string& name) {
    // Made on first use and then reused, so a running countdown is found again; a name that the
    // settings lack throws `std::out_of_range`.
    return countdowns_.try_emplace(name, *this, settings().countdowns.at(name)).first->second;
}

void GameMc::cancel(platform::TimerId timer) {
    // Ids not in the set are ignored, such as those of fired one-shot timers or the 0 that an idle
    // countdown passes.
    if (timers_.erase(timer) > 0) clip_.cancel(timer);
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
