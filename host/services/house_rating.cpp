// Shows the five stars and keeps the version that got them.
#include "host/services/house_rating.h"

#include "platform/io/storage.h"

namespace host {
namespace {

// Asks for one to five stars and stores the app's version, not the number of stars, as the mark
// that it was rated. A tap on a star lights the row, writes the file, and after a short wait
// removes the prompt and opens the rating page.
constexpr std::string_view ratedFile = "RatedVersion.txt";
constexpr int starCount = 5;
constexpr int litFrame = 2;
constexpr platform::Millis timeToSeeTheStars{500};

Clip& star(const Clip& prompt, int number) {
    return prompt["star" + std::to_string(number)];
}

}  // namespace

HouseRating::HouseRating(const platform::Platform& platform, const contract::Settings& settings, Pictures& pictures,
                         Clip& dialogs)
    : platform_(platform), settings_(settings), pictures_(pictures), dialogs_(dialogs) {}

bool HouseRating::isCurrentVersionRated() {
    const auto file = platform_.storage.read(ratedFile);
    // The match is exact, so a file holding "1.2" no longer counts once the version is "1.3". A
    // missing or unreadable file means not rated.
    return file.status == platform::Storage::Status::Read && file.bytes == settings_.version;
}

void HouseRating::showPrompt(const std::string& title, const std::string& message) {
    if (dialogs_.child("ratingPrompt")) return;
    Clip& prompt = pictures_.add(dialogs_, "rating.svg", "ratingPrompt");
    prompt["title"].setText(title);
    prompt["message"].setText(message);
    prompt["later"].on(On::Click, "later", [&prompt] { prompt.remove(); });
    for (int stars = 1; stars <= starCount; ++stars) {
        star(prompt, stars).on(On::Click, "rate", [this, &prompt, stars] { rate(prompt, stars); });
    }
}

void HouseRating::rate(Clip& prompt, int stars) {
    // Star 3 lights stars 1 to 3.
    for (int number = 1; number <= stars; ++number) star(prompt, number).gotoAndStop(litFrame);
    // Blocks the stars and the later button during the wait, so the prompt is neither rated twice
    // nor removed early.
    prompt.setMouseChildren(false);
    const std::string error = platform_.storage.write(ratedFile, settings_.version);
    // A failed write is only logged; the rating page still opens.
    if (!error.empty()) platform_.system.log("The rating was not saved: " + error);
    prompt.after(timeToSeeTheStars, [this, &prompt] {
        prompt.remove();
        openRatingPage();
    });
}

void HouseRating::openRatingPage() {
    if (!settings_._urlStr.empty()) platform_.system.openUrl(settings_._urlStr);
}

}  // namespace host
