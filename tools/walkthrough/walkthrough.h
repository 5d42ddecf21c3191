// A game's solution, as steps for people and moves for the test player. docs/walkthrough.md describes the file.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace walkthrough {

enum class Verb {
    Look,
    Return,
    Take,
    Tap,
    KeepTapping,
    Use,
    Fill,
    Dials,
    Rotors,
    Tiles,
    Order,
    Type,
    Enter,
    Click,
    Press
};

struct Action {
    Verb verb = Verb::Look;
    std::string clip{};
    std::vector<int> numbers{};  // items, or an answer
    std::string text{};          // typed, or the name of a key
};

// A scene, or the inner view of an item.
struct Place {
    std::string scene{};
    int item = 0;
};

// A flag that is set, or a counter that has this value.
struct Goal {
    std::string key;
    std::optional<std::string> value{};

    bool isTheEnd() const { return key == "end"; }
};

struct Move {
    int line = 0;
    std::string source;
    Place place{};
    std::vector<Action> actions{};
    std::optional<Goal> goal{};
};

struct Step {
    std::string where;
    std::string what;
    std::string outcome;
    std::vector<Move> moves{};
    // A step played against a countdown: the save keys that count it down. Its moves are one stage.
    std::vector<std::string> countdown{};
};

struct Chapter {
    std::string title{};
    std::vector<std::string> paragraphs{};
    std::vector<Step> steps{};
};

struct Walkthrough {
    std::string title;
    std::vector<Chapter> chapters;  // the first is the introduction, and has no title
};

// The message names the line.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both throw Error.
Walkthrough parse(std::string_view text);
Walkthrough read(const std::filesystem::path& file);

// The pairs of places to exchange so that tile t, which starts on place t, ends on `places[t - 1]`.
std::vector<std::pair<int, int>> exchangesFor(std::vector<int> places);

}  // namespace walkthrough
