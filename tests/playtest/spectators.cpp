// Drawing, photographing and interrupting a game.
#include "tests/playtest/spectators.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "tests/playtest/bar.h"

namespace playtest {

using platform::Millis;

void Onlooker::see(const std::string& name) {
    if (seen_.insert(name).second) app_.device().render();
}

Photographer::Photographer(App& app, std::filesystem::path folder) : app_(app), folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

// What passes by itself is caught on its way: two screens, and the scene of an ending.
void Photographer::watch(const Happening& /*happening*/, const std::function<void()>& happen) {
    constexpr Millis wellUnderWay{2000};
    const std::string before = app_.label();
    happen();
    const std::string label = app_.label();
    if (label != before) entered_ = app_.stage().now();
    if (app_.inScene() && !lastLooks_.contains(label) && app_.stage().now() - entered_ > wellUnderWay) see(label);
    for (const auto& [screen, animation] : {std::pair("intro", "intro"), std::pair("loading", "LoaderBar1")}) {
        if (lastLooks_.contains(screen)) continue;
        for (const Clip* clip : app_.shown(animation)) {
            if (clip->currentFrame() * 3 > clip->totalFrames() * 2) return see(screen);
        }
    }
}

void Photographer::see(const std::string& name) {
    // Whatever lights up under the pointer would count as a change.
    app_.stage().pointerLeave();
    app_.device().renderFully();
    const std::size_t look = lookOfScreen();
    if (std::exchange(lastLooks_[name], look) == look) return;
    std::ostringstream file;
    file << std::setw(3) << std::setfill('0') << ++count_ << '-' << name << ".png";
    std::string fileName = file.str();
    std::replace(fileName.begin(), fileName.end(), ' ', '-');
    app_.device().screenshot(folder_ / fileName);
}

void Photographer::moveEnded() {
    if (app_.inScene()) see(app_.label());
}

// The bar, the clock and the banner change all the time, so only the scene itself counts.
std::size_t Photographer::lookOfScreen() const {
    const platform::Canvas& canvas = app_.device().canvas();
    const platform::Rect area = app_.inScene() ? sceneArea(app_).grown(-1) : platform::Stage::area;
    std::size_t look = 0;
    for (auto y = static_cast<std::size_t>(area.y); y < static_cast<std::size_t>(area.bottom()); ++y) {
        for (auto x = static_cast<std::size_t>(area.x); x < static_cast<std::size_t>(area.right()); ++x) {
            look = look * 31 + canvas.pixels[y * canvas.width + x];
        }
    }
    return look;
}

void Interrupter::watch(const Happening& happening, const std::function<void()>& happen) {
    // Less than the shortest delay of any game.
    constexpr Millis underWay{60};
    happen();
    if (happening.kind != Happening::Kind::Time) lastInput_ = app_.stage().now();
    if (app_.stage().now() - lastInput_ < underWay || !app_.stage().busy() || !app_.inScene()) return;
    if (statesWithinMoves_.emplace(moves_, std::hash<std::string>()(app_.savedState())).second) throw Interruption();
}

void Interrupter::moveEnded() {
    if (app_.inScene() && statesAfterMoves_.insert(std::hash<std::string>()(app_.savedState())).second) {
        throw Interruption();
    }
    ++moves_;
}

}  // namespace playtest
