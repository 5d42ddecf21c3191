// The machine's services, with answers that a test sets and requests that it can read back.
#pragma once

#include <chrono>
#include <optional>
#include <random>
#include <vector>

#include "platform/platform.h"

namespace support {

class RecordingSystem : public platform::System {
public:
    explicit RecordingSystem(std::function<std::chrono::milliseconds()> now);

    std::int64_t epochMillis() override { return epochAtStart_ + now_().count(); }
    double random() override;
    void openUrl(const std::string& url) override { openedUrls_.push_back(url); }
    std::filesystem::path appFolder() override { return appFolder_; }
    void log(std::string_view line) override { logLines_.emplace_back(line); }
    void onBackground(std::function<void()> handler) override { background_ = std::move(handler); }
    void exit() override { exited_ = true; }

    // The device clock runs on from here with the virtual one.
    void setEpochMillis(std::int64_t millis) { epochAtStart_ = millis - now_().count(); }
    // From now on `random` gives this number. Until then it gives the same sequence in every run.
    void setRandom(double number) { fixedRandom_ = number; }
    // It is the build folder, with the real game modules, unless it is set.
    void setAppFolder(std::filesystem::path folder) { appFolder_ = std::move(folder); }
    void sendToBackground() const;

    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::string>& logLines() const { return logLines_; }
    bool exited() const { return exited_; }

private:
    std::function<std::chrono::milliseconds()> now_;
    std::int64_t epochAtStart_ = 1'700'000'000'000;
    std::mt19937 generator_;
    std::optional<double> fixedRandom_;
    std::filesystem::path appFolder_;
    std::function<void()> background_;
    std::vector<std::string> openedUrls_;
    std::vector<std::string> logLines_;
    bool exited_ = false;
};

}  // namespace support
