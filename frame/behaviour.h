// A clip's behaviour as data: its labels, and the steps that run on its frames.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace frame {

class GameMc;

// A clip of a running game. A far view of it is not live: it only shows its state.
struct Thing {
    GameMc& game;
    platform::Clip& clip;
    bool live;
};

// A frame, by number or by label.
struct Spot {
    Spot(int number) : frame(number) {}
    Spot(const char* name) : label(name) {}

    // 0 for a label that the clip lacks.
    int frameIn(const platform::Clip& clip) const;
    // For a label, anywhere in the stretch of frames that it opens.
    bool isShownBy(const platform::Clip& clip) const;

    int frame = 0;
    std::string label;
};

inline constexpr int lastFrame = 9999;

// A name that a step relies on. The content test checks that each one exists.
struct Need {
    enum class Kind {
        Flag,
        Item,
        OfferedItem,
        Sound,
        Scene,
        Answer,
        Label,
        HolderLabel,
        Child,
        Neighbour,  // the instance name of another clip that is live in the same scene
    };

    Kind kind;
    std::string name;
};

using Flags = std::vector<std::string>;

struct Step {
    std::function<void(const Thing&)> action;
    std::vector<Need> needs{};
    bool looks = false;  // it makes the clip look as the flags say, so it runs in far views too

    void run(const Thing& thing) const;
};

using Steps = std::vector<Step>;

struct Behaviour {
    Behaviour& at(int frame, Steps more);
    Behaviour& label(std::string name, int frame);
    // Wherever a clip of that class is seen from afar, this one takes its place.
    Behaviour& standingFor(std::string className);

    std::vector<std::pair<int, Step>> steps;
    std::vector<std::pair<std::string, int>> labels;
    std::map<std::string, Step> operations;  // what its children may ask of it
    std::string standsFor;
    std::string looksLike;  // the class whose look it shares
    bool changes = true;    // false: it looks the same for as long as its scene is shown
};

// A game's clips by class name.
using Library = std::map<std::string, Behaviour, std::less<>>;

Library merged(std::initializer_list<Library (*)()> tables);

// Makes the clip a button: the hand cursor, and a click handler of that name.
void arm(platform::Clip& button, std::string_view handler, platform::Action action);

// Gives the clip the behaviour of its class, if the library has one.
void dress(const Thing& thing, const Library& library);

// "Clue_saw1" to "Clue_saw4" for ("Clue_saw", 1, 4).
std::vector<std::string> numbered(const std::string& stem, int first, int last);
std::vector<int> numbers(int first, int last);

template <class T>
std::vector<T> joined(std::initializer_list<std::vector<T>> lists) {
    std::vector<T> all;
    for (const std::vector<T>& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

}  // namespace frame
