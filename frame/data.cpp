// Resets and restores the game's state, keeps its flags, and blocks and frees the mouse.
#include "frame/data.h"

#include <algorithm>

namespace frame {

Data::Data(const Game& game, platform::Clip& gameClip, std::function<void()> onBlock)
    : stageIns(gameClip), game_(game), onBlock_(std::move(onBlock)) {
    resets();
}

void Data::resets() {
    volumse = 1;
    bgsoundon = false;
    effctsound = false;
    langvar = 1;
    timeCount = 0;
    currentlabel = game_.settings.firstScene;
    flags_.clear();
    counters = game_.counters;
}

void Data::sharedfun(const platform::Object& save) {
    const std::string label = save.get("labelname").text().value_or("");
    currentlabel = game_.scene(label) ? label : game_.settings.firstScene;
    timeCount = std::max(save.get("timeCount").integer().value_or(0), 0);
    for (const auto& [name, start] : game_.counters) {
        if (const auto* text = std::get_if<std::string>(&start)) {
            counters[name] = save.get(name).text().value_or(*text);
        } else {
            counters[name] = save.get(name).integer().value_or(std::get<int>(start));
        }
    }
    for (const std::string& name : game_.allFlags()) setFlag(name, save.get(name).boolean().value_or(false));
}

bool Data::allSet(const Flags& names) const {
    return std::ranges::all_of(names, [this](const std::string& name) { return flag(name); });
}

void Data::setFlag(const std::string& name, bool value) {
    if (value) {
        flags_.insert(name);
    } else {
        flags_.erase(name);
    }
}

void Data::enablefalse(platform::Clip* blocker) {
    blocker_.emplace(blocker);
    // A clip can be removed by its holder's frame change, and then never lifts its block: the block ends with it.
    if (blocker && blocker != &stageIns) {
        stageIns.on(platform::On::Frame, "liftOrphanedBlock", [this] { liftOrphanedBlock(); });
    }
    applyBlock();
}

void Data::enabletrue() {
    blocker_.reset();
    stageIns.off(platform::On::Frame, "liftOrphanedBlock");
    applyBlock();
}

void Data::liftOrphanedBlock() {
    if (blocker_ && !blocker_->get()) enabletrue();
}

void Data::handOverBlock(const platform::Clip& clip) {
    if (blocker_ && blocker_->get() == &clip) {
        blocker_.emplace(&stageIns);
        stageIns.off(platform::On::Frame, "liftOrphanedBlock");
    }
}

void Data::latch(bool held) {
    latches_ += held ? 1 : -1;
    applyBlock();
}

void Data::applyBlock() {
    const bool blocked = blocker_ || latches_ > 0;
    stageIns.setMouseEnabled(!blocked);
    if (blocked) onBlock_();
}

}  // namespace frame
