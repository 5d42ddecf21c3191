// The real app on a virtual device, which can be closed and started anew, and what can be read of its state.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/data/value.h"
#include "tests/host/host_rig.h"
#include "tools/walkthrough/walkthrough.h"

namespace playtest {

using platform::Clip;
using platform::Point;

// The game cannot be played on as the walkthrough says.
class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class App {
public:
    // Starts the app with no progress.
    explicit App(int slot) : slot_(slot) {}

    // Closes the window, and starts again with nothing but the progress file.
    void restart();

    int slot() const { return slot_; }
    int runs() const { return runs_; }
    support::VirtualDevice& device() const { return rig_.device(); }
    platform::Stage& stage() const { return device().stage(); }
    // Null while no game is loaded.
    Clip* gameMc() const;
    // The label of the game's screen or scene; empty while no game is loaded.
    std::string label() const;
    bool inScene() const;
    bool ended() const { return label() == "cong"; }

    // The clips that are shown and have this path: names or classes, apart by dots, each at any depth in the last.
    std::vector<Clip*> shown(std::string_view path) const;
    bool reached(const walkthrough::Goal& goal) const;
    // Differs whenever the save object does, its clock aside.
    // The save object as text, without the seconds played and the keys of a running countdown.
    std::string savedState() const;
    void leaveOutOfState(std::vector<std::string> keys) { countdownKeys_ = std::move(keys); }
    bool completedInFile() const;

private:
    platform::ObjectPtr saveObject() const;

    int slot_;
    int runs_ = 1;
    support::HostRig rig_;
    std::vector<std::string> countdownKeys_;
};

}  // namespace playtest
