// Parses a `data-motion` attribute, with its stock motions and eases, and computes the pose on each frame.
#include "platform/display/motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "platform/display/art.h"
#include "platform/display/notation.h"

namespace platform {
namespace {

// A property's index here is its place in the values of Motion::at, both in the starting pose and
// where they are unpacked. A change to this list must be made in those two places as well.
constexpr std::array<std::string_view, 8> properties{"x", "y", "rotate", "skewx", "skewy", "sx", "sy", "alpha"};

struct NamedEase {
    std::string_view name;
    Ease ease;
};
constexpr std::array<NamedEase, 6> eases{{{"smooth", Ease::Smooth},
                                          {"linear", Ease::Linear},
                                          {"in", Ease::QuadIn},
                                          {"out", Ease::QuadOut},
                                          {"back", Ease::Back},
                                          {"bounce", Ease::Bounce}}};

struct StockMotion {
    std::string_view name;
    std::string_view before;  // the pose until the step begins
    std::string_view words;
};
constexpr std::array<StockMotion, 8> stock{{
    {"appear", "alpha=0", "alpha=1"},
    {"vanish", "", "alpha=0"},
    {"swing", "", "sx=.16 skewy=5"},
    {"lift", "", "sy=.16"},
    {"turn", "", "rotate=90"},
    {"slide", "", "y=12 scale=1.1 out"},
    {"drop", "alpha=0 y=-10 scale=1.5", "alpha=1 y=0 scale=1 out"},
    {"shake", "", "rotate=4 times=4"},
}};

std::size_t propertyNamed(std::string_view name) {
    const auto* found = std::ranges::find(properties, name);
    if (found == properties.end()) throw ArtError("no motion knows \"" + std::string(name) + "\"");
    return static_cast<std::size_t>(found - properties.begin());
}

}  // namespace

// Motion::at depends on this order and stops at the first change still to come. The sort is
// stable, so steps that begin on the same frame apply as they were written.
Motion::Motion(std::string_view steps, Point pivot) : pivot_(pivot) {
    for (const std::string_view step : split(steps, ";")) addStep(step);
    std::ranges::stable_sort(changes_, {}, &Change::first);
}

// The first word gives the frames. Stock names are replaced by their words in place, so words
// written after one override it: "drop linear" moves evenly instead of easing out.
void Motion::addStep(std::string_view step) {
    const auto words = split(step);
    if (words.empty()) return;
    const FrameRange frames = parseFrameRange(words[0]);
    std::vector<std::string_view> expanded;
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto* motion = std::ranges::find(stock, words[i], &StockMotion::name);
        if (motion == stock.end()) {
            expanded.push_back(words[i]);
            continue;
        }
        // Frames 0 to 0 are over by frame 1, so this pose holds from the start until the step's
        // own change takes over.
        addChanges(0, 0, split(motion->before));
        std::ranges::copy(split(motion->words), std::back_inserter(expanded));
    }
    addChanges(frames.first, frames.last, expanded);
}

// Collects the whole step before it adds a change, so an ease or `times` applies to all its
// properties, wherever it stands among the words. Of two values for one property, the last counts.
void Motion::addChanges(int first, int last, const std::vector<std::string_view>& words) {
    std::map<std::size_t, double> targets;
    Ease ease = Ease::Smooth;
    int times = 0;
    for (const std::string_view word : words) {
        if (const auto* named = std::ranges::find(eases, word, &NamedEase::name); named != eases.end()) {
            ease = named->ease;
            continue;
        }
        const auto sides = split(word, "=");
        if (sides.size() != 2) throw ArtError("no motion knows \"" + std::string(word) + "\"");
        const double value = parseNumber(sides[1]);
        if (sides[0] == "times") {
            times = static_cast<int>(value);
        } else if (sides[0] == "scale") {
            targets[propertyNamed("sx")] = targets[propertyNamed("sy")] = value;
        } else {
            targets[propertyNamed(sides[0])] = value;
        }
    }
    for (const auto& [property, target] : targets) changes_.push_back({first, last, property, target, ease, times});
}

// Looks at every change, since they are sorted by where they begin and the last to begin need not
// be the last to end.
int Motion::lastFrame() const {
    return empty() ? 1 : std::ranges::max(changes_, {}, &Change::last).last;
}

Motion::Pose Motion::at(int frame) const {
    // The pose at rest: no shift, turn or skew, with both scales and alpha at 1.
    std::array<double, properties.size()> values{0, 0, 0, 0, 0, 1, 1, 1};
    for (const Change& change : changes_) {
        if (frame < change.first) break;
        // A change from frame 10 to 20 is half done on frame 15. One that begins and ends on the
        // same frame takes the first branch, which avoids a division by zero.
        double progress = frame >= change.last ? 1 : double(frame - change.first) / (change.last - change.first);
        // Goes to the target and back `times` times, and so ends where it began. With 4 times, a
        // progress of 0.125 is at the target and 0.25 is back at the start.
        if (change.times > 0) progress = 1 - std::abs(1 - 2 * std::fmod(progress * change.times, 1.0));
        // Starts from the value that earlier changes have left, so steps chain: x to 10 and then x
        // to 30 runs from 10 to 30.
        values[change.property] = std::lerp(values[change.property], change.target, eased(change.ease, progress));
    }
    const auto [x, y, rotate, skewX, skewY, scaleX, scaleY, alpha] = values;
    // Read from the right: the pivot moves to the origin, then come skew, scale and turn, and last
    // the way back with the shift added. The shift is therefore neither scaled nor turned.
    return {Matrix::translation(x + pivot_.x, y + pivot_.y) * Matrix::rotation(rotate) *
                Matrix::scaling(scaleX, scaleY) * Matrix::skewing(skewX, skewY) *
                Matrix::translation(-pivot_.x, -pivot_.y),
            std::clamp(alpha, 0.0, 1.0)};
}

}  // namespace platform
