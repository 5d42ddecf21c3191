// A clip's time: frames, labels and frame scripts, timers and tweens.
#include <cmath>
#include <utility>

#include "platform/display/clip.h"
#include "platform/display/figure.h"
#include "platform/display/stage.h"

namespace platform {

// Moves a clip along its timeline and runs its timers. The play timer, go and reenterFrame lead to
// enterFrame, which adds and drops drawn children, dresses the new ones, runs the frame's scripts
// and then starts the children. Frames count from 1, and labels or scripts beyond the end lengthen
// the clip. entries_ counts the frames entered: zero means not started, and a changed count tells
// enterFrame that a script has already sent the clip elsewhere.
void Clip::setLabel(std::string label, int frame) {
    if (removed_) return;
    labels_.emplace_back(std::move(label), frame);
    length_ = std::max(length_, frame);
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    for (const auto& [name, frame] : labels_) {
        if (name == label) return frame;
    }
    return std::nullopt;
}

// Picks the label with the highest frame not past the current one: with labels on 1, 5 and 10,
// frame 7 gives the one on 5.
std::string Clip::currentLabel() const {
    const std::pair<std::string, int>* nearest = nullptr;
    for (const auto& label : labels_) {
        if (label.second <= frame_ && (!nearest || label.second > nearest->second)) nearest = &label;
    }
    return nearest ? nearest->first : std::string();
}

void Clip::addFrameScript(int frame, Action script) {
    if (removed_) return;
    scripts_.emplace(frame, std::move(script));
    length_ = std::max(length_, frame);
}

// Brings the drawn children from `previousFrame` (0: none exist yet) to the current frame.
void Clip::placeChildren(int previousFrame, std::vector<Clip*>& created) {
    if (!figure_) return;
    // children() is a copy, because remove() takes the node out of children_ during the loop.
    for (Clip* node : children()) {
        if (node->order_ == addedByCode) continue;
        if (!node->figure_->standsOn(frame_)) {
            node->remove();
        } else if (node->isPart()) {
            node->frame_ = frame_;
            node->placeChildren(previousFrame, created);
        }
    }
    for (std::size_t order = 0; order < figure_->children.size(); ++order) {
        const auto& figure = figure_->children[order];
        // Going from frame 3 to 5, a figure standing on both keeps its clip and state, while one
        // standing on 5 alone gets a new clip. A clip that code removed is not made again while
        // its figure goes on standing.
        const bool stoodBefore = previousFrame > 0 && figure->standsOn(previousFrame);
        if (figure->standsOn(frame_) && !stoodBefore) created.push_back(&create(figure, order));
    }
    for (const auto& node : children_) {
        if (node->order_ == addedByCode || node->figure_->motion.empty()) continue;
        const Motion::Pose pose = node->figure_->motion.at(frame_);
        node->motion_ = pose.matrix;
        node->motionAlpha_ = pose.alpha;
    }
}

void Clip::enterFrame(int frame) {
    const long entry = ++entries_;
    if (const int previous = std::exchange(frame_, frame); previous != frame) {
        std::vector<Clip*> created;
        placeChildren(previous, created);
        for (Clip* clip : created) clip->dress();
        ++stage_.revision_;
    }
    for (auto script = scripts_.lower_bound(frame); script != scripts_.end() && script->first == frame; ++script) {
        // A script may go to another frame, which enters this method again: entry 4 then finds
        // entries_ at 5 and leaves its remaining scripts unrun.
        if (removed_ || entries_ != entry) return;
        script->second();
    }
    start();
}

void Clip::start() {
    if (removed_) return;
    if (entries_ == 0) {
        // Unless told earlier to play or stop, a clip plays if it has frame scripts. This comes
        // before enterFrame so that a script's own stop() has the last word.
        setPlaying(playing_.value_or(!scripts_.empty()));
        enterFrame(frame_);
        return;
    }
    for (Clip* node : children()) node->start();
}

void Clip::setPlaying(bool playing) {
    if (removed_) return;
    playing_ = playing;
    if (!playing) {
        cancel(std::exchange(playTimer_, 0));
    } else if (playTimer_ == 0 && length_ > 1) {
        // At a rate of 24 a frame lasts 41667 microseconds. After the last frame the timer goes
        // back to 1.
        playTimer_ = stage_.schedule(*this, Stage::Micros(std::lround(1e6 / rate_)),
                                     loopsForEver_ ? Stage::Pace::Loop : Stage::Pace::Animation,
                                     [this] { enterFrame(frame_ < length_ ? frame_ + 1 : 1); });
    }
}

void Clip::setLoopsForEver(bool loops) {
    if (loopsForEver_ == loops) return;
    loopsForEver_ = loops;
    // A clip that is playing goes on at the new pace.
    if (playing()) {
        // setPlaying schedules nothing while playTimer_ is set, so the id must go to zero first.
        cancel(std::exchange(playTimer_, 0));
        setPlaying(true);
    }
}

void Clip::play() {
    setPlaying(true);
}

void Clip::stop() {
    setPlaying(false);
}

void Clip::go(int frame, bool playing) {
    if (removed_) return;
    setPlaying(playing);
    frame = std::clamp(frame, 1, std::max(length_, 1));
    // Going to the current frame does not rerun its scripts; reenterFrame does.
    if (frame != frame_ || entries_ == 0) enterFrame(frame);
}

void Clip::gotoAndStop(int frame) {
    go(frame, false);
}

void Clip::gotoAndPlay(int frame) {
    go(frame, true);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const auto frame = frameOf(label)) go(*frame, false);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (const auto frame = frameOf(label)) go(*frame, true);
}

void Clip::reenterFrame() {
    if (!removed_) enterFrame(frame_);
}

TimerId Clip::after(Millis delay, Action action) {
    return stage_.schedule(*this, delay, Stage::Pace::Once, std::move(action));
}

TimerId Clip::every(Millis period, Action action) {
    return stage_.schedule(*this, std::max(period, Millis(1)), Stage::Pace::Interval, std::move(action));
}

void Clip::cancel(TimerId timer) {
    stage_.cancel(timer);
}

void Clip::whenIdle(Action action) {
    if (!removed_) stage_.idleWork_.emplace_back(this, std::move(action));
}

void Clip::tween(Tween tween) {
    cancel(tweenTimer_);
    const auto step = [this, tween = std::move(tween), began = stage_.now_, from = position(), fromScale = scale_,
                       fromAlpha = alpha_] {
        const std::chrono::duration<double> elapsed = stage_.now_ - began;
        const double progress = elapsed >= tween.duration ? 1 : elapsed / tween.duration;
        const auto between = [&](double start, double end) {
            return std::lerp(start, end, eased(tween.ease, progress));
        };
        // An axis without a goal keeps its present value, so other code may move it meanwhile.
        setPosition({tween.x ? between(from.x, *tween.x) : position().x,  //
                     tween.y ? between(from.y, *tween.y) : position().y});
        if (tween.scale) setScale(between(fromScale, *tween.scale));
        if (tween.alpha) setAlpha(between(fromAlpha, *tween.alpha));
        if (progress < 1) return;
        // Cancelled before done runs, since done may start another tween, whose timer would
        // otherwise be cancelled here.
        cancel(tweenTimer_);
        if (tween.done) tween.done();
    };
    tweenTimer_ = stage_.schedule(*this, Stage::displayTick, Stage::Pace::Animation, step);
}

}  // namespace platform
