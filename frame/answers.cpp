// Shows an answer, or one value of it, on the clue that names it.
#include "frame/answers.h"

#include "platform/display/figure.h"

namespace frame {

// The attribute holds an answer's key and, optionally, the number of one share, counted from 1.
// Without that number a text field shows the whole text.
bool showAnswer(platform::Clip& clue, const Answers& answers) {
    const auto words = platform::split(clue.attribute("answer").value_or(""));
    const auto found = words.empty() ? answers.end() : answers.find(words[0]);
    if (found == answers.end()) return false;
    const auto& [values, text] = found->second;
    const bool isText = clue.figure()->text.has_value();
    if (isText && words.size() == 1 && !text.empty()) {
        clue.setText(text);
        return true;
    }

    // "saw 2" gives index 1. A share number of 0 wraps round to the largest size_t, so the range
    // check below rejects it.
    const auto index = static_cast<std::size_t>(words.size() > 1 ? platform::parseNumber(words[1]) : 1) - 1;
    if (index >= std::max(values.size(), text.size())) return false;
    if (isText) {
        clue.setText(text.empty() ? std::to_string(values[index]) : text.substr(index, 1));
        return true;
    }
    // Digit 0 stands on frame 1, so a "7" in the text shows frame 8.
    const int frame = text.empty() ? values[index] : text[index] - '0' + 1;
    clue.setTotalFrames(std::max(frame, clue.totalFrames()));
    clue.gotoAndStop(frame);
    return true;
}

}  // namespace frame
