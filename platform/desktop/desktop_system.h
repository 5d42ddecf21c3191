// The desktop's clock, chance, browser, folders and log, and whether the app goes on.
#pragma once

#include <random>

#include "platform/platform.h"

namespace platform {

class DesktopSystem : public System {
public:
    explicit DesktopSystem(std::string appName) : appName_(std::move(appName)) {}

    std::int64_t epochMillis() override;
    double random() override { return std::uniform_real_distribution<>()(generator_); }
    void openUrl(const std::string& url) override;
    std::filesystem::path appFolder() override;
    void log(std::string_view line) override;
    void onBackground(std::function<void()> handler) override { background_ = std::move(handler); }
    void exit() override { exited_ = true; }

    // Makes the folder if need be. Throws DesktopError.
    std::filesystem::path privateFolder() const;
    void sendToBackground() const;
    bool exited() const { return exited_; }

private:
    std::string appName_;
    std::mt19937 generator_{std::random_device()()};
    std::function<void()> background_;
    bool exited_ = false;
};

}  // namespace platform
