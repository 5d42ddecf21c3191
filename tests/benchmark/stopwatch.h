// Times every event of a play together with the drawing that follows it, as the window's loop would run them.
#pragma once

#include <set>
#include <vector>

#include "tests/playtest/app.h"
#include "tests/playtest/spectator.h"

namespace benchmark {

class Timings {
public:
    void add(double millis, const std::string& where) { all_.emplace(millis, where); }
    // The time that this share of them does not exceed; NaN when there are none.
    double percentile(double share) const;
    std::string slowestPlace() const { return all_.empty() ? "" : all_.rbegin()->second; }
    std::size_t count() const { return all_.size(); }

private:
    std::multiset<std::pair<double, std::string>> all_;
};

class Stopwatch : public playtest::Spectator {
public:
    struct Results {
        Timings moduleLoads;
        Timings newScenes;
        Timings scenesJustLeft;
        Timings frames;
        Timings idleWork;
    };

    explicit Stopwatch(playtest::App& app) : app_(app) {}

    void watch(const playtest::Happening& happening, const std::function<void()>& happen) override;
    const Results& results() const { return results_; }

private:
    void noteSceneChange(const std::string& from, double millis);
    void useIdleTime();

    playtest::App& app_;
    Results results_;
    std::set<std::string> seen_;
    std::string justLeft_;
};

}  // namespace benchmark
