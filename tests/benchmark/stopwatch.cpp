// The times are wall-clock times, as a player waits them: drawing spreads over several threads, whose processor times
// added up would overstate the wait. So whatever else the machine does meanwhile counts too.
#include "tests/benchmark/stopwatch.h"

#include <chrono>
#include <cmath>

namespace benchmark {

using Kind = playtest::Happening::Kind;

namespace {

double timed(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double Timings::percentile(double share) const {
    if (all_.empty()) return std::nan("");
    const auto rank = static_cast<long>(std::ceil(share * static_cast<double>(all_.size())));
    return std::next(all_.begin(), rank - 1)->first;
}

void Stopwatch::watch(const playtest::Happening& happening, const std::function<void()>& happen) {
    const std::string before = app_.label();
    bool drawn = false;
    const double millis = timed([&] {
        happen();
        drawn = !app_.device().render().empty();
    });
    const std::string after = app_.label();
    if (before.empty() && !after.empty()) {
        results_.moduleLoads.add(millis, after);
    } else if (app_.inScene() && after != before) {
        noteSceneChange(before, millis);
    } else if (app_.inScene() && drawn && (happening.kind == Kind::Time || happening.kind == Kind::Drag)) {
        results_.frames.add(millis, after);
    }
    useIdleTime();
}

void Stopwatch::noteSceneChange(const std::string& from, double millis) {
    const std::string scene = app_.label();
    if (seen_.insert(scene).second) results_.newScenes.add(millis, scene);
    if (std::exchange(justLeft_, from) == scene) results_.scenesJustLeft.add(millis, scene);
}

// Each piece of it holds up whatever input comes meanwhile.
void Stopwatch::useIdleTime() {
    for (bool worked = true; worked;) {
        const double millis = timed([&] {
            worked = app_.device().renderer().useIdleTime(app_.stage());
            app_.device().render();
        });
        if (worked) results_.idleWork.add(millis, app_.label());
    }
}

}  // namespace benchmark
