// Splits words, and parses numbers, transforms, colours and frame ranges.
#include "platform/display/notation.h"

#include <charconv>
#include <string>

#include "platform/display/art.h"

namespace platform {
namespace {

// Turns attribute text into numbers, matrices, colours and frame ranges, with split as the shared
// first step. Numbers in transforms and frame ranges both go through parseNumbers. No state is
// kept between calls. What a function refuses goes to reject, which throws an ArtError quoting the
// text and does not return, so no value is needed after it.
[[noreturn]] void reject(std::string_view what, std::string_view text) {
    throw ArtError("\"" + std::string(text) + "\" is not " + std::string(what));
}

Matrix transformStep(std::string_view name, const std::vector<double>& v) {
    const std::size_t count = v.size();
    if (name == "translate" && count >= 1) return Matrix::translation(v[0], count > 1 ? v[1] : 0);
    // With one value, back() is also v[0], so "scale(2)" scales both axes by 2.
    if (name == "scale" && count >= 1) return Matrix::scaling(v[0], v.back());
    if (name == "rotate" && count == 1) return Matrix::rotation(v[0]);
    if (name == "rotate" && count == 3) {
        // The rightmost factor acts first: the centre moves to the origin, the turn happens there,
        // and the centre moves back.
        return Matrix::translation(v[1], v[2]) * Matrix::rotation(v[0]) * Matrix::translation(-v[1], -v[2]);
    }
    if (name == "skewX" && count == 1) return Matrix::skewing(v[0], 0);
    if (name == "skewY" && count == 1) return Matrix::skewing(0, v[0]);
    if (name == "matrix" && count == 6) return {v[0], v[1], v[2], v[3], v[4], v[5]};
    reject("a transform with the right number of values", name);
}

}  // namespace

// The pieces are views into `text`, so they must not outlive its characters.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos; substr cuts the huge length to what remains, and the
        // next search returns npos, ending the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double parseNumber(std::string_view text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != 1) reject("a number", text);
    return numbers[0];
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    // from_chars accepts no leading plus, so "+" separates, while a minus is left in the word to
    // start the next number.
    for (const std::string_view word : split(text, " \t\n,+")) {
        const char* const end = word.data() + word.size();
        // One word can hold several numbers: "10-5" gives 10, then -5. In "5px" the second round
        // fails at "p".
        for (const char* at = word.data(); at != end;) {
            const auto [next, error] = std::from_chars(at, end, numbers.emplace_back());
            if (error != std::errc()) reject("made of numbers", text);
            at = next;
        }
    }
    return numbers;
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix;
    for (const std::string_view step : split(text, ")")) {
        const std::size_t open = step.find('(');
        const auto name = split(step.substr(0, open), " \t\n,");
        // Blanks after the last ")" form a piece without a name or a bracket, so this test has to
        // precede the next one.
        if (name.empty()) continue;
        if (open == std::string_view::npos) reject("a transform", text);
        // Steps multiply from left to right, so the last one written is the first to act on a
        // point.
        matrix = matrix * transformStep(name[0], parseNumbers(step.substr(open + 1)));
    }
    return matrix;
}

unsigned parseColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7)) reject("a plain colour", text);
    std::string digits;
    // The short form doubles each digit: "#fa0" becomes "ffaa00".
    for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
    unsigned colour = 0;
    const char* const end = digits.data() + digits.size();
    // Stopping before the end means that a character was no hex digit.
    if (std::from_chars(digits.data(), end, colour, 16).ptr != end) reject("a plain colour", text);
    return colour;
}

FrameRange parseFrameRange(std::string_view text) {
    const auto ends = split(text, "-");
    if (ends.empty() || ends.size() > 2) reject("a range of frames", text);
    // "5" yields one piece, used as both ends; "17-" does too, but its trailing dash sets `open`,
    // giving 17 to 17 and onwards.
    const FrameRange range{static_cast<int>(parseNumber(ends.front())), static_cast<int>(parseNumber(ends.back())),
                           text.ends_with('-')};
    if (range.last < range.first) reject("a range of frames", text);
    return range;
}

}  // namespace platform
