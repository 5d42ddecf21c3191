// One game on a virtual device, under a launcher that only keeps the save object and notes what it is asked.
#pragma once

#include <string>
#include <vector>

#include "frame/module_root.h"
#include "tests/support/virtual_device.h"

namespace support {

class NotingHost final : public contract::HostRoot {
public:
    void responseFun() override {}
    platform::ObjectPtr Game(int /*slot*/) override { return save; }
    void storeData1(platform::ObjectPtr data) override {
        save = std::move(data);
        calls.emplace_back("storeData1");
    }
    void MainMenu() override { calls.emplace_back("MainMenu"); }
    void checkRFun() override { calls.emplace_back("checkRFun"); }
    void shared_object(int slot) override { calls.push_back("shared_object " + std::to_string(slot)); }
    void rFun() override { calls.emplace_back("rFun"); }
    void walkthroughFun(int slot) override { calls.push_back("walkthroughFun " + std::to_string(slot)); }

    platform::ObjectPtr save;
    std::vector<std::string> calls;
};

// A save object of a game that was left in that scene with those flags set.
inline platform::ObjectPtr savedAt(const char* scene, const frame::Flags& flags) {
    platform::ObjectPtr save = platform::makeRecord();
    save->set("saved", "saved");
    save->set("labelname", scene);
    for (const std::string& flag : flags) save->set(flag, true);
    return save;
}

class GameRig {
public:
    static constexpr int slot = 7;

    // Opens the game on its title screen.
    GameRig(frame::Game tables, const platform::Assets& assets, platform::ObjectPtr save = platform::makeRecord(),
            const std::string& language = "english")
        : root(slot, std::move(tables), assets, device.platform(), device.stage().root()) {
        host.save = std::move(save);
        root.getAccess(host, language);
    }

    // Throws when there is no such clip.
    platform::Clip& operator[](std::string_view name) const {
        platform::Clip* found = game.clip().find(name);
        if (!found) throw std::runtime_error("there is no clip " + std::string(name) + " in " + label());
        return *found;
    }
    void tap(std::string_view name) { device.tap((*this)[name]); }
    std::string label() const { return game.clip().currentLabel(); }

    // From the title screen into the first scene, or the resume scene if there is a saved game.
    void play() {
        if (game.hasSaveMark()) {
            tap("continuebtn");
        } else {
            tap("playbtn");
            tap("backbtn");
        }
        device.wait(205);
    }

    VirtualDevice device;
    NotingHost host;
    frame::ModuleRoot root;
    frame::GameMc& game = root.gameMc();
};

}  // namespace support
