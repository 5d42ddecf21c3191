// Writes the page. Bare answers stay folded away, so that looking up one step does not spoil the next lock.
#include "tools/walkthrough/page.h"

#include <array>
#include <sstream>

namespace walkthrough {

namespace {

// Builds the whole page as one string, with this style sheet inside it. pageOf writes the head and
// title, then the chapter links, then the chapters, whose steps in turn write their own answers.
// The helpers share nothing but the output stream, so the order of calls is the order on the page.
// Text from the walkthrough file passes through escaped on its way out, while numbers and this
// constant are written as they are.
constexpr std::string_view style = R"(
body { margin: 0; padding: 2.5rem 1rem; background: #1b2226; color: #33261b;
       font: 1.08rem/1.55 "Noto Serif", Georgia, serif; }
main { max-width: 44rem; margin: auto; padding: 2.5rem clamp(1rem, 6vw, 3.5rem); background: #f6ecd6;
       border: 3px solid #b9852f; border-radius: 14px; box-shadow: 0 1rem 3rem #0009; }
header { text-align: center; }
header p { margin: 0; color: #8a5a1c; font-size: .85rem; letter-spacing: .2em; text-transform: uppercase; }
h1 { margin: .2rem 0 1.4rem; font-size: 2.5rem; line-height: 1.2; }
h2 { margin: 2.4rem 0 1rem; padding-bottom: .3rem; border-bottom: 2px solid #d9bd84; color: #1f5a58; }
nav { display: flex; flex-wrap: wrap; gap: .5rem; justify-content: center; margin-bottom: 1.6rem; }
nav a { padding: .15rem .8rem; border-radius: 1rem; background: #e8d7ae; color: #1f5a58; text-decoration: none; }
nav a:hover { background: #1f5a58; color: #f6ecd6; }
ol { margin: 0; padding: 0; list-style: none; }
li { position: relative; margin-bottom: 1.2rem; padding-left: 3rem; }
li::before { content: counter(list-item); position: absolute; left: 0; width: 2.1rem; border-radius: 50%;
             background: #1f5a58; color: #f6ecd6; font: bold .95rem/2.1rem "Noto Sans", sans-serif; text-align: center; }
h3 { margin: 0; font-size: 1.1rem; }
li p { margin: .1rem 0; }
.outcome { color: #6f5636; font-style: italic; }
summary { width: fit-content; color: #9a3b1e; cursor: pointer; }
kbd { display: inline-block; margin: .15rem; padding: 0 .55rem; border: 1px solid #b9852f; border-radius: 6px;
      background: #fffaf0; font: bold 1rem/1.8 "Noto Sans Mono", monospace; white-space: pre; }
@media print { body { padding: 0; background: none; } main { border: 0; box-shadow: none; } nav { display: none; } }
)";

// `special` and `entities` run in parallel, so a character's index in one finds its replacement in
// the other; keep their order the same. The text is read once and the result never again, so the
// ampersand of a new entity is not escaped a second time.
std::string escaped(std::string_view text) {
    constexpr std::string_view special = "&<>\"";
    constexpr auto entities = std::to_array<std::string_view>({"&amp;", "&lt;", "&gt;", "&quot;"});
    std::string html;
    for (const char letter : text) {
        const std::size_t index = special.find(letter);
        html += index == std::string_view::npos ? std::string_view(&letter, 1) : entities[index];
    }
    return html;
}

// Verbs without a branch here write nothing, and writeStep relies on that to tell whether a step
// has an answer to hide.
void writeAnswer(std::ostream& out, const Action& action) {
    if (action.verb == Verb::Dials || action.verb == Verb::Rotors) {
        out << "<p>Come to the lock afresh. Taps for each " << (action.verb == Verb::Dials ? "dial" : "rotor")
            << ", in order: ";
        // Positions count from 1 and a lock starts on the first, so position 4 takes 3 taps and
        // position 1 takes 0. parseNumber admits nothing below 1, so the count is never negative.
        for (const int position : action.numbers) out << "<kbd>" << position - 1 << "</kbd>";
        out << "</p>";
    } else if (action.verb == Verb::Tiles) {
        out << "<p>Come to the tiles afresh, and exchange those on these places, counted in reading order: ";
        // The exchanges must be made in the order given, since each one starts from what the last
        // left behind. Numbers 2 3 1 print as 1 with 2, then 1 with 3.
        for (const auto& [first, second] : exchangesFor(action.numbers)) {
            out << "<kbd>" << first << " &harr; " << second << "</kbd>";
        }
        out << "</p>";
    } else if (action.verb == Verb::Order) {
        out << "<p>Press them in this order: ";
        for (const int button : action.numbers) out << "<kbd>" << button << "</kbd>";
        out << "</p>";
    } else if (action.verb == Verb::Type) {
        out << "<p>Type <kbd>" << escaped(action.text) << "</kbd></p>";
    }
}

void writeStep(std::ostream& out, const Step& step) {
    out << "<li><h3>" << escaped(step.where) << "</h3><p>" << escaped(step.what) << "</p>";
    // Collected apart from the page, because only after all moves are written is it known whether
    // the fold is needed.
    std::ostringstream answer;
    for (const Move& move : step.moves) {
        for (const Action& action : move.actions) writeAnswer(answer, action);
    }
    if (!answer.str().empty()) out << "<details><summary>Show the answer</summary>" << answer.str() << "</details>";
    out << "<p class=\"outcome\">" << escaped(step.outcome) << "</p></li>\n";
}

void writeContents(std::ostream& out, const std::vector<Chapter>& chapters) {
    out << "<nav>";
    // Skips the introduction at index 0, which has no title. The index in the link must match the
    // heading id that writeChapters gives.
    for (std::size_t index = 1; index < chapters.size(); ++index) {
        out << "<a href=\"#chapter" << index << "\">" << escaped(chapters[index].title) << "</a>";
    }
    out << "</nav>\n";
}

void writeChapters(std::ostream& out, const std::vector<Chapter>& chapters) {
    // Steps are numbered through the whole page: after a chapter with 3 steps the next list starts
    // at 4.
    std::size_t firstStep = 1;
    for (std::size_t index = 0; index < chapters.size(); ++index) {
        const Chapter& chapter = chapters[index];
        if (index > 0) out << "<h2 id=\"chapter" << index << "\">" << escaped(chapter.title) << "</h2>\n";
        for (const std::string& paragraph : chapter.paragraphs) out << "<p>" << escaped(paragraph) << "</p>\n";
        // A chapter of paragraphs alone gets no empty list, and leaves the numbering as it is.
        if (chapter.steps.empty()) continue;
        // The start value also sets the list-item counter, which the style prints in the round
        // badge beside each step.
        out << "<ol start=\"" << firstStep << "\">\n";
        for (const Step& step : chapter.steps) writeStep(out, step);
        out << "</ol>\n";
        firstStep += chapter.steps.size();
    }
}

}  // namespace

std::string pageOf(const Walkthrough& walkthrough) {
    // Escaped once here, since it is used both in the head and in the heading.
    const std::string title = escaped(walkthrough.title);
    std::ostringstream out;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<meta charset=\"utf-8\">\n"
        << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        << "<title>" << title << ": walkthrough</title>\n<style>" << style << "</style>\n<main>\n"
        << "<header><p>Mistrelwood walkthrough</p><h1>" << title << "</h1></header>\n";
    writeContents(out, walkthrough.chapters);
    writeChapters(out, walkthrough.chapters);
    out << "</main>\n</html>\n";
    return out.str();
}

}  // namespace walkthrough
