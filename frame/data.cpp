// Resets and restores the game's state, keeps its flags, and blocks and frees the mouse.
#include "frame/data.h"

#include <algorithm>
#include <charconv>

namespace frame {
namespace {

// A number that is kept as text: whole and decimal, or nothing.
std::optional<std::int32_t> decimal(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    std::int32_t number = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, number);
    // Text counts only if all of it is one number: "12" gives 12, while "12a" stops early and
    // "99999999999" overflows, so both give nothing.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

Data::Data(const Game& game, platform::Clip& gameClip, std::function<void()> onBlock)
    : stageIns(gameClip), game_(game), onBlock_(std::move(onBlock)) {
    resets();
}

// Leaves the mouse block and the latches as they are, so a reset during a block does not give
// input back.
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
    // A saved label that is no scene of this game falls back to the first scene.
    currentlabel = game_.scene(label) ? label : game_.settings.firstScene;
    timeCount = std::max(save.get("timeCount").integer().value_or(0), 0);
    for (const auto& [name, start] : game_.counters) {
        const auto absent = game_.countersWhenAbsent.find(name);
        // Must hold the same type as the start value: `std::get` below throws on a mismatch, even
        // when the save has the counter, because the argument of `value_or` is evaluated first.
        const Count& missing = absent == game_.countersWhenAbsent.end() ? start : absent->second;
        const platform::Value stored = save.get(name);
        if (std::holds_alternative<std::string>(start)) {
            counters[name] = stored.text().value_or(std::get<std::string>(missing));
        } else {
            // Accepts a number or its decimal text, so 7 and "7" both restore 7; this reads back
            // the counters that are saved as text.
            const std::optional<std::int32_t> number = stored.integer() ? stored.integer() : decimal(stored.text());
            counters[name] = number.value_or(std::get<int>(missing));
        }
    }
    // Flags that the save lacks are set to false, so none of the game's listed flags survives from
    // the state before.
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

// A later call replaces the earlier blocker, so only the newest clip is watched for removal.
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
        // The game clip becomes the blocker, so the watch can go: the block no longer ends when
        // the clip that set it is removed.
        blocker_.emplace(&stageIns);
        stageIns.off(platform::On::Frame, "liftOrphanedBlock");
    }
}

// Unlike the block, latches are counted: each call with true needs one with false, and input stays
// off until the count is back at 0.
void Data::latch(bool held) {
    latches_ += held ? 1 : -1;
    applyBlock();
}

void Data::applyBlock() {
    const bool blocked = blocker_ || latches_ > 0;
    stageIns.setMouseEnabled(!blocked);
    // Runs on each call that ends blocked, not just on the change; lifting the block while a latch
    // is held runs it again.
    if (blocked) onBlock_();
}

}  // namespace frame
