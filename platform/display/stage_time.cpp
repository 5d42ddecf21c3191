// The stage's clock: timers, and the work that is put off until an event is over.
#include <algorithm>
#include <utility>

#include "platform/display/stage.h"

namespace platform {

// Keeps the stage's own time and runs what falls due. Timers are sorted by due time and then by
// id; advanceTo sets the clock to each due time in turn, runs that timer and finishes the event
// before it looks at the next. finishEvent repeats until no removed clip and no deferred action is
// left. Input restarts a one-shot idle timer that belongs to the root.
Stage::Stage() : root_(new Clip(*this, nullptr, nullptr)), nobody_(new Clip(*this, nullptr, nullptr)) {
    nobody_->markRemoved();
    nobody_->visible_ = false;
}

Stage::~Stage() = default;

Millis Stage::now() const {
    return std::chrono::floor<Millis>(now_);
}

TimerId Stage::schedule(const Clip& owner, Micros period, Pace pace, Action action) {
    // Ids start at 1, so 0 stands for no timer, and cancel ignores it.
    if (owner.removed()) return 0;
    const TimerId id = ++lastTimer_;
    timers_.emplace(std::pair(now_ + period, id),
                    Timer{&owner, period, pace, std::make_shared<Action>(std::move(action))});
    return id;
}

void Stage::cancel(TimerId id) {
    if (id != 0) std::erase_if(timers_, [&](const auto& entry) { return entry.first.second == id; });
}

void Stage::runNextTimer() {
    auto entry = timers_.extract(timers_.begin());
    now_ = entry.key().first;
    // The action may cancel its own timer.
    const std::shared_ptr<Action> action = entry.mapped().action;
    // A repeating timer goes back under its own id before its action runs, so that the action can
    // cancel it. It counts from its due time, not from the time asked for: a period of 16,667
    // gives 33,334 next, however late the call.
    if (entry.mapped().pace != Pace::Once) {
        entry.key().first += entry.mapped().period;
        timers_.insert(std::move(entry));
    }
    (*action)();
}

void Stage::advanceTo(Millis time) {
    while (!timers_.empty() && timers_.begin()->first.first <= time) {
        runNextTimer();
        finishEvent();
    }
    // The clock never goes back, even when an earlier time is asked for.
    now_ = std::max<Micros>(now_, time);
}

std::optional<Millis> Stage::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    // Rounded up, because a timer due at 16,667 microseconds would not yet run at 16 milliseconds,
    // only at 17.
    return std::chrono::ceil<Millis>(timers_.begin()->first.first);
}

bool Stage::busy() const {
    return std::ranges::any_of(timers_, [&](const auto& entry) {
        const Pace pace = entry.second.pace;
        return pace != Pace::Interval && pace != Pace::Loop && entry.first.second != idleTimer_;
    });
}

bool Stage::moving() const {
    return drag_.clip.get() ||
           std::ranges::any_of(timers_, [](const auto& entry) { return entry.second.pace == Pace::Animation; });
}

void Stage::retire(std::unique_ptr<Clip> clip) {
    // Timers and idle work hold bare pointers to their owners, so they must go while the removed
    // clips still exist.
    std::erase_if(timers_, [](const auto& entry) { return entry.second.owner->removed(); });
    std::erase_if(idleWork_, [](const auto& work) { return work.first->removed(); });
    removed_.push_back(std::move(clip));
    ++revision_;
}

void Stage::defer(Action action) {
    deferred_.push_back(std::move(action));
}

void Stage::finishEvent() {
    do {
        updateHover();
        // Both lists are emptied before they are worked through, so whatever is added meanwhile
        // lands in a fresh list and gets another round.
        std::exchange(removed_, {}).clear();
        for (const Action& action : std::exchange(deferred_, {})) action();
    } while (!removed_.empty() || !deferred_.empty());
}

bool Stage::doIdleWork() {
    if (idleWork_.empty() || moving()) return false;
    // Taken off the queue before it runs, so the action may queue more work.
    const Action action = std::move(idleWork_.front().second);
    idleWork_.pop_front();
    action();
    return true;
}

void Stage::onIdle(Millis threshold, Action action) {
    idleThreshold_ = threshold;
    idleAction_ = std::move(action);
    noteInput();
}

void Stage::noteInput() {
    cancel(idleTimer_);
    if (idleAction_) idleTimer_ = schedule(*root_, idleThreshold_, Pace::Once, idleAction_);
}

}  // namespace platform
