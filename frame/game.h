// Everything that makes one game out of the frame: a few tables. The drawings and sounds come beside them as assets.
#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "frame/answers.h"
#include "frame/behaviour.h"
#include "frame/rule.h"
#include "frame/settings.h"

namespace frame {

// A room or close-up: play can be resumed there.
struct Scene {
    int frame;
    std::string label;
    std::string back{};    // where the back arrow leads
    std::string clue{};    // the flag that entering sets
    Hook onEntry{};        // after the scene's clips have run their frame 1
    bool recorded = true;  // false: a room on a frame without a script, which records nothing and has no back arrow
};

struct Item {
    std::string displayName;
    std::string takenFlag;
};

// Items of one name, with the taken flags <stem>1, <stem>2, ….
std::map<int, Item> itemSeries(int first, int last, const std::string& displayName, const std::string& flagStem);

// The value of a state counter.
using Count = std::variant<int, std::string>;

struct Game {
    Settings settings{};
    std::map<int, Item> items{};                           // by picture number
    Flags flags{};                                         // besides the taken flags
    std::map<std::string, Count, std::less<>> counters{};  // with their start values
    // What a continued game whose save lacks the counter restores, where that is not its start value.
    std::map<std::string, Count, std::less<>> countersWhenAbsent{};
    // Counters that are numbers, kept in the save object as decimal text.
    std::set<std::string, std::less<>> countersAsText{};
    std::vector<Scene> scenes{};
    // Frames that are never resumed at (inner views, flag-only views), and second labels of scene frames.
    std::map<std::string, int> otherLabels{};
    Answers answers{};
    std::vector<Rule> rules{};
    Library clips{};

    Flags allFlags() const;
    const Scene* scene(std::string_view label) const;
};

}  // namespace frame
