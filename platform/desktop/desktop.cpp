// The event loop, which sleeps until there is input or the stage has something due.
#include "platform/desktop/desktop.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "platform/desktop/desktop_system.h"
#include "platform/desktop/input.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/window.h"
#include "platform/io/http.h"
#include "platform/io/storage.h"

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

constexpr Millis httpPollPeriod{10};
// A SIGTERM that arrives just before the loop falls asleep does not wake it.
constexpr Millis longestSleep{1000};
// Before a sleep at least this long, what was freed since the last one goes back to the system.
constexpr Millis sleepWorthATrim{100};

// The renderer's helper threads allocate only while they draw; in one arena, that memory serves every thread.
struct OneMemoryArena {
    OneMemoryArena() { mallopt(M_ARENA_MAX, 1); }
};

bool sendsToBackground(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return event.type == SDL_QUIT;
    return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED;
}

}  // namespace

class Desktop::Loop {
public:
    explicit Loop(const Options& options)
        : window_(options.name), icon_(options.icon), system_(options.name), storage_(system_.privateFolder()) {}

    const Platform& platform() const { return platform_; }

    void run() {
        stage_.finishEvent();
        window_.show(stage_);
        // Neither is worth keeping the first picture waiting.
        window_.setIcon(std::exchange(icon_, {}));
        mixer_.open();

        origin_ = Clock::now() - stage_.now();
        while (!system_.exited()) {
            handleEvents();
            http_.poll();
            stage_.finishEvent();
            window_.show(stage_);
            rest();
        }
    }

private:
    Millis now() const { return std::chrono::duration_cast<Millis>(Clock::now() - origin_); }

    void handleEvents() {
        stage_.advanceTo(now());
        SDL_Event event;
        while (!system_.exited() && SDL_PollEvent(&event)) handle(event);
    }

    // SDL turns both the closing of the window and SIGTERM into its quit event.
    void handle(const SDL_Event& event) {
        trimDue_ = true;
        if (event.type == SDL_WINDOWEVENT) window_.notice(event.window);
        deliverInput(event, window_, stage_);
        if (sendsToBackground(event)) {
            stage_.pointerLeave();
            system_.sendToBackground();
            stage_.finishEvent();
        }
        if (event.type == SDL_QUIT) system_.exit();
    }

    void rest() {
        Millis spare = http_.busy() ? httpPollPeriod : longestSleep;
        if (const std::optional<Millis> due = stage_.nextDue()) spare = std::min(spare, *due - now());
        if (system_.exited() || spare <= Millis(0)) return;
        if (window_.useIdleTime(stage_)) {
            trimDue_ = true;
            return;
        }
        // Scenes, drawings and sounds come and go; without this the freed memory between them stays the app's.
        if (spare >= sleepWorthATrim && std::exchange(trimDue_, false)) malloc_trim(0);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(spare.count()));
    }

    OneMemoryArena arena_;  // before any thread starts
    Window window_;
    std::shared_ptr<const Figure> icon_;
    Mixer mixer_;
    DesktopSystem system_;
    Storage storage_;
    Http http_;
    Stage stage_;
    Platform platform_{stage_, mixer_, storage_, http_, system_};
    Clock::time_point origin_;
    bool trimDue_ = false;  // there was input or idle work since the last trim
};

Desktop::Desktop(const Options& options) : loop_(std::make_unique<Loop>(options)) {}

Desktop::~Desktop() = default;

const Platform& Desktop::platform() const {
    return loop_->platform();
}

void Desktop::run() {
    loop_->run();
}

}  // namespace platform
