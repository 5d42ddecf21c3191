// playtest: proves that a game can be finished. docs/walkthrough.md tells how it is used.
#include <iostream>

#include "tests/playtest/menus.h"
#include "tests/playtest/player.h"
#include "tests/playtest/spectators.h"

namespace {

using namespace playtest;

struct Options {
    int slot = 0;
    bool restart = false;
    // Optional, because 0 is a seed like any other and cannot stand for "no wandering".
    std::optional<unsigned> seed{};
    std::filesystem::path shots{};
    std::string name{};  // tells this run's screenshot from those of the others
};

Options parseOptions(const std::vector<std::string>& words) {
    const auto isNumber = [](const std::string& word) {
        // At most nine digits, so the largest number is 999999999, which `std::stoi` can hold in a
        // 32-bit int without throwing. Signs and empty words are refused.
        return !word.empty() && word.size() < 10 && word.find_first_not_of("0123456789") == std::string_view::npos;
    };
    // Each form must match in full. Whatever does not, such as `3 --wander` without a seed or a
    // word too many, falls through to the usage error.
    if (!words.empty() && isNumber(words[0])) {
        const int slot = std::stoi(words[0]);
        const std::string option = words.size() > 1 ? words[1] : "";
        if (words.size() == 1) return {slot};
        if (words.size() == 2 && option == "--restart") return {.slot = slot, .restart = true, .name = "-restart"};
        if (words.size() == 3 && option == "--shots") return {.slot = slot, .shots = words[2]};
        if (words.size() == 3 && option == "--wander" && isNumber(words[2])) {
            // With seed 7 the name becomes "-wander7", which ends up in the name of the
            // screenshot.
            return {.slot = slot, .seed = std::stoi(words[2]), .name = "-wander" + words[2]};
        }
    }
    throw std::runtime_error("Usage: playtest SLOT [--restart | --wander SEED | --shots DIR]");
}

// `parseOptions` sets at most one of these options, so the order of the tests decides nothing. A
// wandering run gets the plain base class, and a run without options the Onlooker.
std::unique_ptr<Spectator> spectatorFor(const Options& options, App& app) {
    if (options.restart) return std::make_unique<Interrupter>(app);
    if (options.seed) return std::make_unique<Spectator>();
    if (!options.shots.empty()) return std::make_unique<Photographer>(app, options.shots);
    return std::make_unique<Onlooker>(app);
}

void play(const Options& options) {
    const walkthrough::Walkthrough solution = walkthroughOf(options.slot);
    App app(options.slot);
    const std::unique_ptr<Spectator> spectator = spectatorFor(options, app);
    try {
        // The tour comes before the game proper and inside the try block, so getting stuck in a
        // panel is also caught and photographed. These hands live only as long as the if
        // statement.
        if (Hands hands(app, *spectator); !options.shots.empty()) tourThePanels(hands);
        Player(app, *spectator, options.seed).play(solution);
    } catch (const Stuck& stuck) {
        // Slot 3 played with `--restart` gives "stuck-3-restart.png".
        const auto picture = support::buildFolder() / ("stuck-" + std::to_string(options.slot) + options.name + ".png");
        std::cerr << solution.title << ": " << stuck.what() << '\n';
        app.device().screenshot(picture);
        // Thrown on so that `main` prints where the picture is and returns 1. Runtime errors other
        // than `Stuck` pass by this handler and get no screenshot.
        throw std::runtime_error("The screen is saved as " + picture.string());
    }
    std::cout << solution.title << " was played to its end, in " << app.runs() << " run(s) of the app.\n";
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Skips the program's own name. A bad command line raises its usage text here too, and so
        // ends with exit code 1.
        play(parseOptions({argv + 1, argv + argc}));
    } catch (const std::runtime_error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
