// The smallest game that keeps the module contract: a row of buttons, a clock and a tune.
// TOY_SLOT and TOY_VERSION_OFFSET make the variants that the tests load.
#include "contract/module.h"
#include "platform/display/stage.h"
#include "platform/io/audio.h"

namespace {

using platform::Clip;

// Plays both parts that the contract asks of a module: the root that is given access to the host,
// and the clip through which the host pauses and resumes it.
class ToyGame : public contract::ModuleRoot, public contract::GameClip {
public:
    ToyGame(const platform::Platform& platform, Clip& container)
        : container_(container), tune_(platform.audio.load("tune", {})) {}

    void getAccess(contract::HostRoot& host, const std::string& language) override {
        host.responseFun();
        // `data` is the host's own record for this slot, so counting a step is visible to the host
        // without a call. `clear` swaps in a new record and must pass it to the host, which would
        // otherwise go on with the old one. The buttons keep a reference to the host, so it has to
        // outlive them.
        sharedobj = {host.Game(TOY_SLOT), [this, &host] { host.storeData1(sharedobj.data = platform::makeRecord()); }};
        sharedobj.data->set("language", language);

        addButton("step", [this] { count("steps"); });
        addButton("clear", sharedobj.clear);
        addButton("rate", [&host] { host.rFun(); });
        addButton("walkthrough", [&host] { host.walkthroughFun(TOY_SLOT); });
        addButton("finish", [&host] {
            host.checkRFun();
            host.shared_object(TOY_SLOT);
        });
        addButton("menu", [this, &host] {
            host.MainMenu();
            // The module's code must still be there for the rest of the event.
            container_.stage().defer([this] { pausevar = true; });
        });
        // The clock keeps ticking during a pause, but `timeCount` stands still while `pausevar` is
        // set.
        container_.every(std::chrono::seconds(1), [this] {
            if (!pausevar) count("timeCount");
        });
        // A new game starts in the same state as a continued one: not paused and with the tune
        // playing.
        soundreset();
    }

    contract::GameClip& gameMc() override { return *this; }

    void soundreset() override {
        pausevar = false;
        tune_->play(platform::Audio::Mode::Music, 1);
    }

private:
    void addButton(const std::string& name, platform::Action action) {
        // The position follows from the number of children: the first clip starts at 0, the next
        // at 100. With a width of 80 this leaves gaps of 20.
        const double left = 100.0 * static_cast<double>(container_.children().size());
        Clip& button = container_.add(name);
        button.fillPolygon(platform::cornersOf({left, 300, 80, 80}), 0x808080);
        button.on(platform::On::Click, name, std::move(action));
    }

    // A missing or non-numeric entry counts as 0, so the first call stores 1.
    void count(std::string_view key) { sharedobj.data->set(key, sharedobj.data->get(key).integer().value_or(0) + 1); }

    Clip& container_;
    std::unique_ptr<platform::Audio::Sound> tune_;
};

std::unique_ptr<contract::ModuleRoot> create(const platform::Platform& platform, Clip& container) {
    return std::make_unique<ToyGame>(platform, container);
}

}  // namespace

// The host finds the module through this object, so its name must stay unmangled and visible
// outside. Written this way, `extern "C"` gives external linkage even to a constant. An offset
// other than 0 yields a module of a different contract version.
extern "C" const contract::ModuleEntry mistrelwoodModule{contract::moduleVersion + TOY_VERSION_OFFSET, TOY_SLOT,
                                                         create};
