// A rating prompt without a store: it remembers the rated version in a file of its own.
#pragma once

#include "host/pictures.h"
#include "host/services/services.h"

namespace host {

class HouseRating : public RatingService {
public:
    HouseRating(const platform::Platform& platform, const contract::Settings& settings, Pictures& pictures,
                Clip& dialogs);

    bool isSupported() override { return true; }
    // It never prompts by itself, so it needs no texts for that.
    void create(const std::string&, const std::string&, const std::string&) override {}
    void setAutomaticPrompting(bool) override {}
    bool isCurrentVersionRated() override;
    void showPrompt(const std::string& title, const std::string& message) override;
    void openRatingPage() override;

private:
    void rate(Clip& prompt, int stars);

    platform::Platform platform_;
    const contract::Settings& settings_;
    Pictures& pictures_;
    Clip& dialogs_;
};

}  // namespace host
