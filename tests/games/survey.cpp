// Enters each scene with growing sets of flags, and notes its live clips and the buttons that are small or covered.
#include "tests/games/survey.h"

#include <algorithm>
#include <cmath>

#include "platform/display/figure.h"

namespace support {
namespace {

using platform::Clip;
using platform::Rect;

constexpr double smallestButton = 44;

void inspectButton(const Clip& button, const Rect& window, SceneSurvey& found) {
    const std::string name = button.holder().className() + "." + button.name();
    const Rect box = button.stageBounds().intersected(window);
    if (std::min(box.width, box.height) < smallestButton) {
        found.complaints.insert(name + " is only " + std::to_string(std::lround(box.width)) + "x" +
                                std::to_string(std::lround(box.height)) + " px");
    }
    const auto points = pointsOver(box, 15);
    const auto reached =
        std::ranges::count_if(points, [&](auto point) { return button.stage().pick(point) == &button; });
    if (box.area() * static_cast<double>(reached) / 225 < smallestButton * smallestButton / 2) {
        found.complaints.insert(name + " is covered");
    }
}

using Counters = std::map<std::string, frame::Count, std::less<>>;

// Enters the scene with just these flags set, and these counters at these values.
void inspect(GameRig& rig, const std::string& label, const frame::Flags& flags, SceneSurvey& found,
             const Counters& counters = {}) {
    frame::GameMc& game = rig.game;
    const auto setUp = [&] {
        // A scene may end the game as it is entered, and the end screen puts the play screen away.
        if (game.control("view").removed()) {
            game.clip().gotoAndStop("game");
            rig.device.wait(10);
        }
        game.data().resets();
        for (const std::string& flag : flags) game.data().setFlag(flag, true);
        for (const auto& [name, value] : counters) game.data().counters[name] = value;
    };
    setUp();
    if (rig.label() == label) game.clip().reenterFrame();
    if (game.control("view").removed()) setUp();
    game.clip().gotoAndStop(label);
    if (rig.label() != label || game.control("view").removed()) return;

    Clip& window = game.control("view");
    window["scene"].visit([&](Clip& clip) {
        if (!clip.figure()->attributes.empty() && game.scenes().isLive(clip)) {
            found.liveClasses.insert(clip.className());
            found.liveNames.insert(clip.name());
        }
    });
    game.data().enabletrue();
    window["scene"].visit([&](Clip& clip) {
        if (!clip.shown() || !(clip.buttonMode() || (clip.editable() && clip.mouseEnabled()))) return;
        found.buttons.insert(clip.name());
        inspectButton(clip, window.stageBounds(), found);
    });
}

// The flags that the scene's live clips know of, in the order in which they come to them.
frame::Flags flagsOf(const frame::Game& game, const SceneSurvey& found) {
    frame::Flags flags;
    for (const std::string& name : found.liveClasses) {
        if (!game.clips.contains(name)) continue;
        for (const frame::Need& need : needsOf(game.clips.at(name))) {
            if (need.kind == frame::Need::Kind::Flag && std::ranges::count(flags, need.name) == 0) {
                flags.push_back(need.name);
            }
        }
    }
    return flags;
}

// The values that each counter is seen with: its start value, its value when a save lacks it, and some small numbers,
// which are what prices and stages count to.
std::vector<Counters> counterStates(const frame::Game& game) {
    constexpr int largest = 12;
    std::vector<Counters> states;
    for (const auto& [name, start] : game.counters) {
        std::vector<frame::Count> values{start};
        if (const auto absent = game.countersWhenAbsent.find(name); absent != game.countersWhenAbsent.end()) {
            values.push_back(absent->second);
        }
        for (int number = 0; number <= largest && std::holds_alternative<int>(start); ++number) {
            values.emplace_back(number);
        }
        for (const frame::Count& value : values) states.push_back({{name, value}});
    }
    return states;
}

}  // namespace

std::vector<frame::Need> needsOf(const frame::Behaviour& behaviour) {
    std::vector<frame::Need> needs;
    for (const auto& [frame, step] : behaviour.steps) needs = frame::joined({needs, step.needs});
    for (const auto& [name, step] : behaviour.operations) needs = frame::joined({needs, step.needs});
    return needs;
}

std::vector<std::string> sceneLabels(const frame::Game& game) {
    std::vector<std::string> labels;
    for (const frame::Scene& scene : game.scenes) labels.push_back(scene.label);
    for (const auto& [label, frame] : game.otherLabels) {
        if (std::ranges::count(game.scenes, frame, &frame::Scene::frame) == 0) labels.push_back(label);
    }
    return labels;
}

std::map<std::string, SceneSurvey> survey(GameRig& rig) {
    std::map<std::string, SceneSurvey> scenes;
    for (const std::string& label : sceneLabels(rig.root.game)) {
        SceneSurvey& found = scenes[label];
        // Later states bring new clips, and those new flags.
        for (std::size_t known = -1; known != found.liveClasses.size();) {
            known = found.liveClasses.size();
            frame::Flags set;
            inspect(rig, label, set, found);
            for (const std::string& flag : flagsOf(rig.root.game, found)) {
                set.push_back(flag);
                inspect(rig, label, set, found);
                inspect(rig, label, {flag}, found);
            }
            for (const Counters& counters : counterStates(rig.root.game)) {
                inspect(rig, label, {}, found, counters);
                inspect(rig, label, set, found, counters);
            }
        }
    }
    return scenes;
}

}  // namespace support
