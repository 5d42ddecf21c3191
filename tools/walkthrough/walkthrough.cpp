// Reads a walkthrough file, line by line.
#include "tools/walkthrough/walkthrough.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <numeric>
#include <sstream>

namespace walkthrough {

namespace {

// Parses the walkthrough text into chapters, steps and moves. parse hands each line to parseLine,
// which judges it by its indentation and first characters and adds to the last chapter or step, so
// the order of the lines is what ties moves to steps. A move is cut into place, actions and goal,
// and each action is matched against the table of forms below. Anything malformed throws Error, to
// which parse adds the line number and read the file name.
struct Form {
    Verb verb;
    std::string_view pattern;
};

// The first word chooses the form, so it must be unique in the table. The words in capitals are
// slots that readInto fills; other words, such as "on" and "with", must stand as written. NUMBERS
// works only at the end, where it takes one or more words.
constexpr auto forms = std::to_array<Form>({
    {Verb::Look, "look"},
    {Verb::Return, "return"},
    {Verb::Take, "take CLIP"},
    {Verb::Tap, "tap CLIP"},
    {Verb::KeepTapping, "keep-tapping CLIP"},
    {Verb::Use, "use ITEMS on CLIP"},
    {Verb::Fill, "fill CLIP with ITEMS"},
    {Verb::Dials, "dials CLIP NUMBERS"},
    {Verb::Rotors, "rotors CLIP NUMBERS"},
    {Verb::Tiles, "tiles CLIP NUMBERS"},
    {Verb::Order, "order CLIP NUMBERS"},
    {Verb::Type, "type CLIP TEXT"},
    {Verb::Enter, "enter"},
    {Verb::Click, "click ITEMS"},
    {Verb::Press, "press KEY"},
});

using Pieces = std::vector<std::string_view>;

// Text that is empty or all blanks gives an empty view: min caps the prefix at the size, and npos
// + 1 is 0. Dropping the carriage return lets files with Windows line ends parse alike.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// The pieces between the separators, trimmed and none empty. What stands in double quotes is never split.
Pieces split(std::string_view text, std::string_view separator, bool heedQuotes = true) {
    Pieces pieces;
    bool quoted = false;
    // Runs one past the last character, so that the end closes the final piece, even inside an
    // open quote. `at < start` skips the rest of a separator just found: in "a => b" it is found
    // at 2, start becomes 4, and 3 is passed over.
    for (std::size_t start = 0, at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] == '"' && heedQuotes) quoted = !quoted;
        if (at < text.size() && (quoted || at < start || !text.substr(at).starts_with(separator))) continue;
        if (const auto piece = trimmed(text.substr(start, at - start)); !piece.empty()) pieces.push_back(piece);
        start = std::min(at + separator.size(), text.size());
    }
    return pieces;
}

int parseNumber(std::string_view word) {
    constexpr int limit = 1000;
    int number = 0;
    const char* end = std::from_chars(word.data(), word.data() + word.size(), number).ptr;
    // An empty word, or one too large for int, leaves the number at 0 and so fails the range
    // check. Comparing the end turns away words like "5x".
    if (end != word.data() + word.size() || number < 1 || number > limit) {
        throw Error("\"" + std::string(word) + "\" is not a number from 1 up");
    }
    return number;
}

// "1-3,5" gives 1, 2, 3, 5. Without a dash the one number is both first and last. Each end goes
// through parseNumber, so "3-" throws.
std::vector<int> parseItems(std::string_view word) {
    std::vector<int> items;
    for (const std::string_view range : split(word, ",")) {
        const std::size_t dash = range.find('-');
        const int last = parseNumber(dash == std::string_view::npos ? range : range.substr(dash + 1));
        for (int item = parseNumber(range.substr(0, dash)); item <= last; ++item) items.push_back(item);
    }
    return items;
}

bool isKey(std::string_view word) {
    constexpr auto named = std::to_array<std::string_view>({"Left", "Right", "Up", "Down", "Enter"});
    // The cast matters because isalnum is undefined for a negative char.
    return std::ranges::count(named, word) > 0 ||
           (word.size() == 1 && std::isalnum(static_cast<unsigned char>(word[0])));
}

// Whether the words have the form; they are read into `action` on the way.
bool readInto(Action& action, const Pieces& words, const Pieces& pattern) {
    const bool open = pattern.back() == "NUMBERS";
    if (words.size() < pattern.size() || (words.size() > pattern.size() && !open)) return false;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string_view word = words[at];
        // Words beyond the pattern reuse its last entry: in "dials door 3 1 4" the words 3, 1 and
        // 4 are all read as NUMBERS.
        const std::string_view wanted = pattern[std::min(at, pattern.size() - 1)];
        if (wanted == "CLIP") {
            action.clip = word;
        } else if (wanted == "ITEMS") {
            action.numbers = parseItems(word);
        } else if (wanted == "NUMBERS") {
            // The length test keeps a single quote mark from serving as both the opening and the
            // closing one.
            action.numbers.push_back(parseNumber(word));
        } else if (wanted == "TEXT" && word.size() >= 2 && word.starts_with('"') && word.ends_with('"')) {
            action.text = word.substr(1, word.size() - 2);
        } else if (wanted == "KEY" && isKey(word)) {
            action.text = word;
        } else if (word != wanted) {
            return false;
        }
    }
    return true;
}

// For three places 2 3 1 passes, while 1 1 3 and 1 2 4 fail. exchangesFor needs this to reach its
// end.
bool namesEveryPlaceOnce(const std::vector<int>& places) {
    std::vector<int> all(places.size());
    std::iota(all.begin(), all.end(), 1);
    return std::is_permutation(all.begin(), all.end(), places.begin());
}

Action parseAction(std::string_view text) {
    // Never empty, because split hands parseMove only pieces with something in them, so front() is
    // valid.
    const Pieces words = split(text, " ");
    for (const Form& form : forms) {
        const Pieces pattern = split(form.pattern, " ");
        if (pattern.front() != words.front()) continue;
        Action action{form.verb};
        if (!readInto(action, words, pattern)) throw Error("expected \"" + std::string(form.pattern) + "\"");
        if (form.verb == Verb::Tiles && !namesEveryPlaceOnce(action.numbers)) throw Error("each place must stand once");
        return action;
    }
    throw Error("\"" + std::string(words.front()) + "\" is no action");
}

Place parsePlace(std::string_view text) {
    const Pieces words = split(text, " ");
    if (words.size() == 2 && words[0] == "item") return {.item = parseNumber(words[1])};
    if (words.size() != 1) throw Error("a place is a scene or \"item N\"");
    return {.scene = std::string(words[0])};
}

// "door=open" has a key and a value; "door" alone is a flag, and its value stays unset.
Goal parseGoal(std::string_view text) {
    const Pieces sides = split(text, "=");
    if (sides.empty() || sides.size() > 2 || sides[0].find(' ') != std::string_view::npos)
        throw Error("a goal is one flag or value");
    Goal goal{std::string(sides[0])};
    if (sides.size() == 2) goal.value = sides[1];
    return goal;
}

// In "hall: take lamp; use 2 on door => door=open" the arrow is cut first, so that its equals sign
// never reaches parseGoal. The first colon then ends the place, and semicolons part the actions.
Move parseMove(std::string_view text, int line) {
    const Pieces sides = split(text, "=>");
    const std::size_t colon = sides.empty() ? std::string_view::npos : sides[0].find(':');
    if (colon == std::string_view::npos || sides.size() > 2) throw Error("a move is \"place: action; action => goal\"");
    Move move{line, std::string(text), parsePlace(sides[0].substr(0, colon))};
    for (const auto action : split(sides[0].substr(colon + 1), ";")) move.actions.push_back(parseAction(action));
    // Callers may use actions.front() on a parsed move thanks to this check.
    if (move.actions.empty()) throw Error("the move has no action");
    if (sides.size() == 2) move.goal = parseGoal(sides[1]);
    const auto looks = [](const Action& action) { return action.verb == Verb::Look; };
    // Only a move made up entirely of looks may go without a goal.
    if (!move.goal && !std::all_of(move.actions.begin(), move.actions.end(), looks))
        throw Error("the move needs a goal");
    return move;
}

Step parseStep(std::string_view text) {
    // Quotes are not heeded in this prose, so an unpaired one cannot hide a bar.
    const Pieces cells = split(text, "|", false);
    if (cells.size() != 3) throw Error("a step is \"where | what to do | what it achieves\"");
    return {std::string(cells[0]), std::string(cells[1]), std::string(cells[2])};
}

// `inParagraph` carries over from one call to the next. It is cleared at each line and set again
// only by paragraph text, so a blank line, a comment or a heading ends the paragraph.
void parseLine(Walkthrough& walkthrough, std::string_view line, int number, bool& inParagraph) {
    const std::string_view text = trimmed(line);
    Chapter& chapter = walkthrough.chapters.back();
    const bool continues = std::exchange(inParagraph, false);
    if (text.empty() || text.starts_with("//")) return;
    // The first characters differ only if the line is indented, which makes it a move or a
    // countdown for the step above. A new chapter has no steps yet, so it cannot start with one.
    if (line.front() != text.front()) {
        if (chapter.steps.empty()) throw Error("a move needs a step above it");
        if (text.starts_with("countdown ")) {
            for (const std::string_view key : split(text.substr(10), " "))
                chapter.steps.back().countdown.emplace_back(key);
            return;
        }
        chapter.steps.back().moves.push_back(parseMove(text, number));
    } else if (text.starts_with("## ")) {
        // May move the chapters in memory, so `chapter` must not be used after this.
        walkthrough.chapters.push_back({std::string(text.substr(3))});
    } else if (text.starts_with("# ")) {
        walkthrough.title = text.substr(2);
    } else if (text.find('|') != std::string_view::npos) {
        chapter.steps.push_back(parseStep(text));
    } else {
        if (!continues) chapter.paragraphs.emplace_back();
        chapter.paragraphs.back().append(continues ? " " : "").append(text);
        inParagraph = true;
    }
}

}  // namespace

Walkthrough parse(std::string_view text) {
    // Starts with the untitled introduction, so parseLine has a last chapter from the first line
    // on.
    Walkthrough walkthrough{"", {Chapter()}};
    std::istringstream lines{std::string(text)};
    int number = 0;
    bool inParagraph = false;
    for (std::string line; std::getline(lines, line);) {
        try {
            parseLine(walkthrough, line, ++number, inParagraph);
        } catch (const Error& error) {
            throw Error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    if (walkthrough.title.empty()) throw Error("there is no line with \"# \" and the game's name");
    return walkthrough;
}

Walkthrough read(const std::filesystem::path& file) {
    std::ostringstream text;
    try {
        // Inserting no characters sets the fail bit, so an empty file is reported like one that
        // cannot be opened. Thrown inside the try, the message also gets the file name.
        if (!(text << std::ifstream(file).rdbuf())) throw Error("the file cannot be read");
        return parse(text.str());
    } catch (const Error& error) {
        throw Error(file.string() + ", " + error.what());
    }
}

// Takes a copy, since the loop reorders it. The places must be a permutation of 1 to n: a repeated
// number could keep the inner loop running for ever.
std::vector<std::pair<int, int>> exchangesFor(std::vector<int> places) {
    // Entry p says where the tile that now stands on place p belongs; each exchange sends one tile home.
    std::vector<std::pair<int, int>> exchanges;
    for (int place = 1; std::cmp_less_equal(place, places.size()); ++place) {
        // With 2 3 1, place 1 holds a tile for place 2: exchange 1 and 2, leaving 3 2 1. Now it
        // holds the one for 3: exchange 1 and 3, leaving 1 2 3. Places 2 and 3 then need nothing.
        for (int& home = places[place - 1]; home != place; std::swap(home, places[home - 1])) {
            exchanges.emplace_back(place, home);
        }
    }
    return exchanges;
}

}  // namespace walkthrough
