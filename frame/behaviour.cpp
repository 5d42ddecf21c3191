// Builds behaviours, and dresses each clip with the one that its class names.
#include "frame/behaviour.h"

#include <algorithm>

namespace frame {
namespace {

// The scripts point into the library's steps, so the library must outlive the clip and stay
// unchanged. A far view is stopped, so that it rests on the frame its steps choose.
void attach(const Thing& thing, const Behaviour& behaviour) {
    for (const auto& [name, frame] : behaviour.labels) thing.clip.setLabel(name, frame);
    for (const auto& [frame, step] : behaviour.steps) {
        thing.clip.addFrameScript(frame, [thing, &step = step] { step.run(thing); });
    }
    if (!thing.live) thing.clip.stop();
}

}  // namespace

// A number past the end is clamped: `lastFrame` on a clip of 12 frames gives 12.
int Spot::frameIn(const platform::Clip& clip) const {
    return label.empty() ? std::min(frame, clip.totalFrames()) : clip.frameOf(label).value_or(0);
}

bool Spot::isShownBy(const platform::Clip& clip) const {
    return label.empty() ? clip.currentFrame() == frameIn(clip) : clip.currentLabel() == label;
}

void Step::run(const Thing& thing) const {
    if (thing.live || looks) action(thing);
}

// Appends, so several calls for one frame add up and their steps keep the order in which they were
// given.
Behaviour& Behaviour::at(int frame, Steps more) {
    for (Step& step : more) steps.emplace_back(frame, std::move(step));
    return *this;
}

Behaviour& Behaviour::label(std::string name, int frame) {
    labels.emplace_back(std::move(name), frame);
    return *this;
}

Behaviour& Behaviour::standingFor(std::string className) {
    standsFor = std::move(className);
    return *this;
}

Library merged(std::initializer_list<Library (*)()> tables) {
    Library library;
    // map::merge keeps the entry that is already there, so when two tables name the same class the
    // earlier table wins.
    for (const auto table : tables) library.merge(table());
    return library;
}

void arm(platform::Clip& button, std::string_view handler, platform::Action action) {
    button.setButtonMode(true);
    button.on(platform::On::Click, handler, std::move(action));
}

void dress(const Thing& thing, const Library& library) {
    auto entry = library.find(thing.clip.className());
    if (entry == library.end()) return;
    if (!thing.live) {
        const auto standsIn = [&](const auto& other) { return other.second.standsFor == entry->first; };
        if (const auto twin = std::ranges::find_if(library, standsIn); twin != library.end()) entry = twin;
        thing.clip.setClassName(entry->first);
    }
    const Behaviour& behaviour = entry->second;
    if (const auto original = library.find(behaviour.looksLike); original != library.end()) {
        // Passed as not live, so only the steps that set the look run, even on a live clip. Its
        // sounds, clicks and flags stay out.
        attach({thing.game, thing.clip, false}, original->second);
    }
    attach(thing, behaviour);
    if (thing.live && behaviour.changes) thing.clip.setStill(false);
}

// Both ends are included; a `first` above `last` gives an empty list.
std::vector<std::string> numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (const int number : numbers(first, last)) names.push_back(stem + std::to_string(number));
    return names;
}

std::vector<int> numbers(int first, int last) {
    std::vector<int> all;
    for (int number = first; number <= last; ++number) all.push_back(number);
    return all;
}

}  // namespace frame
