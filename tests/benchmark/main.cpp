// Plays every game that is built, or those that are named, and prints its figures beside their goals.
#include <sys/wait.h>
#include <unistd.h>

#include <iomanip>
#include <iostream>
#include <thread>

#include "tests/benchmark/stopwatch.h"
#include "tests/benchmark/usage.h"
#include "tests/playtest/menus.h"
#include "tests/playtest/player.h"
#include "tests/window/mirror.h"

namespace benchmark {
namespace {

using Clock = std::chrono::steady_clock;

// Measures the start of the app and then each chosen game, and prints every figure as a row, with
// its goal where there is one. `main` passes each measurement to `runApart`, which runs it in a
// forked child; the rows come from the child, and only its exit status comes back. That status
// tells whether the measurement was completed, so a missed goal shows in the table but does not
// change the exit code of the program.
double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void printRow(const std::string& what, double figure, const std::string& unit, std::optional<double> goal,
              const std::string& note = "") {
    std::ostringstream verdict;
    // Compares the unrounded figure, so 8.04 against a goal of 8 prints as 8.0 and still misses.
    // NaN, from an empty set of timings, misses too. A stream of its own keeps the goal free of
    // the fixed decimals used for the figure.
    if (goal) verdict << (figure <= *goal ? "within " : "MISSES ") << *goal;
    std::cout << "  " << std::left << std::setw(52) << what << std::right << std::fixed << std::setprecision(1)
              << std::setw(7) << figure << ' ' << std::left << std::setw(4) << unit << std::setw(12) << verdict.str()
              << note << '\n';
}

void printPercentile(const std::string& what, const Timings& timings, double share, std::optional<double> goal) {
    // A share of 1 is the slowest time, so the row names where it happened. Other rows tell how
    // many times they rest on.
    const std::string note = share == 1 ? timings.slowestPlace() : "of " + std::to_string(timings.count());
    printRow(what, timings.percentile(share), "ms", goal, note);
}

void measureStart() {
    // With nine starts the median is a real one: 0.5 * 9 rounds up to 5, the fifth fastest.
    constexpr int starts = 9;
    support::RealWindow window;
    Timings timings;
    for (int start = 0; start < starts; ++start) {
        const Clock::time_point launch = Clock::now();
        window.open();
        timings.add(millisSince(launch), "");
        window.close();
    }
    printPercentile("start to first picture, median", timings, 0.5, 150);
}

// The goals for drawing are twice as lenient at the larger size.
void measurePlay(int slot, bool large) {
    playtest::App app(slot);
    if (large) app.device().resize(1920, 1080);
    Stopwatch stopwatch(app);
    playtest::Player(app, stopwatch).play(playtest::walkthroughOf(slot));

    const Stopwatch::Results& results = stopwatch.results();
    const double leniency = large ? 2 : 1;
    // Gives a goal at the small size only. At the large size the row shows its figure without a
    // verdict.
    const auto ifSmall = [&](double goal) { return large ? std::nullopt : std::optional(goal); };
    std::cout << (large ? " at 1920x1080\n" : " at 1280x720\n");
    printPercentile("module load to title screen", results.moduleLoads, 0.5, ifSmall(100));
    printPercentile("tap to a scene never seen before, median", results.newScenes, 0.5, 30 * leniency);
    printPercentile("tap to a scene never seen before, worst", results.newScenes, 1, 60 * leniency);
    printPercentile("tap to a scene just left, median", results.scenesJustLeft, 0.5, ifSmall(5));
    printPercentile("tap to a scene just left, worst", results.scenesJustLeft, 1, {});
    printPercentile("a frame of an animation or a drag, 99 %", results.frames, 0.99, 8 * leniency);
    printPercentile("a frame of an animation or a drag, worst", results.frames, 1, {});
    printPercentile("a piece of idle work, worst", results.idleWork, 1, {});
}

void measureLoads(int slot) {
    constexpr int warmUpLoads = 5;
    constexpr int loads = 50;
    playtest::App app(slot);
    playtest::Spectator nobody;
    playtest::Hands hands(app, nobody);
    // Enters and leaves the game that many times, then returns the resident memory of this
    // process, which hosts the game itself.
    const auto load = [&](int times) {
        for (; times > 0; --times) {
            playtest::returnToPlay(hands);
            app.device().renderFully();
            playtest::quitToMenu(hands);
            app.device().renderFully();
            if (app.gameMc()) throw playtest::Stuck("the game cannot be left");
        }
        return residentMegabytes(getpid());
    };
    // Taken after the warm-up, so what the first five loads allocate for good does not count as
    // growth. It needs a statement of its own, because both calls change the same app and their
    // order matters.
    const double before = load(warmUpLoads);
    printRow("growth of memory over 50 loads", load(loads) - before, "MB", {});
}

void measureStillScene(int slot) {
    support::RealWindow window;
    window.open();
    playtest::App twin(slot);
    playtest::Mirror mirror(twin, window);
    playtest::Hands hands(twin, mirror);
    playtest::returnToPlay(hands);
    mirror.awaitSamePicture();

    // The window's app is another process, so its usage is read by process id and the work of the
    // twin in this one stays out.
    const pid_t app = window.app().id();
    const Clock::time_point start = Clock::now();
    const double used = processorMillis(app);
    std::this_thread::sleep_for(std::chrono::seconds(5));
    std::cout << " in a real window\n";
    printRow("processor on a still scene, with clock and music",
             100 * (processorMillis(app) - used) / millisSince(start), "%", 2);
}

void measureMemory(int slot) {
    support::RealWindow window;
    window.open();
    playtest::App twin(slot);
    playtest::Mirror mirror(twin, window);
    playtest::Player(twin, mirror).play(playtest::walkthroughOf(slot));
    mirror.awaitSamePicture();
    // The kernel keeps the peak itself, so one reading at the end covers the whole game. It must
    // come while the window's process still exists.
    printRow("peak memory over a whole game", peakMegabytes(window.app().id()), "MB", 80);
}

// In a process of its own, so that no measurement finds memory or caches as an earlier one left them.
bool runApart(const std::function<void()>& measure) {
    // Text still in the buffer would be copied into the child and printed twice.
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        try {
            measure();
        } catch (const std::runtime_error& error) {
            // `_exit` flushes no streams, so `endl` has to do it here, as the explicit flush does
            // after a success.
            std::cout << "  not measured: " << error.what() << std::endl;
            _exit(1);
        }
        std::cout.flush();
        _exit(0);
    }
    int status = 0;
    // Zero means a normal exit with code 0; a child that a signal killed gives another value. If
    // `fork` failed, there is nothing to wait for and the answer is false.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

bool measureGame(int slot) {
    std::cout << "\nGame " << slot << '\n';
    bool measured = runApart([=] { measurePlay(slot, false); });
    // `&=` does not short-circuit, so a failure does not keep the later measurements from running.
    // For the same reason the last call stands to the left of `&&`.
    measured &= runApart([=] { measureLoads(slot); });
    measured &= runApart([=] { measurePlay(slot, true); });
    measured &= runApart([=] { measureStillScene(slot); });
    return runApart([=] { measureMemory(slot); }) && measured;
}

}  // namespace
}  // namespace benchmark

int main(int argc, char** argv) {
    constexpr int shippedSlots = 15;
    const std::set<std::string> named(argv + 1, argv + argc);
    std::cout << "Times are wall-clock times, from the event to the finished pixels, on an otherwise idle machine.\n\n";
    bool measured = benchmark::runApart(benchmark::measureStart);
    for (int slot = 1; slot <= shippedSlots; ++slot) {
        const std::string number = std::to_string(slot);
        const bool built = std::filesystem::exists(support::buildFolder() / "modules" / (number + ".so"));
        // Without arguments, games that are not built are skipped. A named game is tried in any
        // case, and names are compared as text, so "7" matches but "07" does not.
        if (named.empty() ? built : named.contains(number)) measured &= benchmark::measureGame(slot);
    }
    return measured ? 0 : 1;
}
