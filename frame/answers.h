// A game's answers. Each is written once: its lock checks it and its clues are drawn from it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/display/clip.h"

namespace frame {

struct Answer {
    Answer() = default;
    Answer(std::initializer_list<int> positions) : values(positions) {}
    Answer(const char* typed) : text(typed) {}

    std::vector<int> values;
    std::string text;
};

using Answers = std::map<std::string, Answer, std::less<>>;

// Makes a clip with `data-answer` show its share of the answer. False when there is no such share.
bool showAnswer(platform::Clip& clue, const Answers& answers);

}  // namespace frame
