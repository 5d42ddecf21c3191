// A game of one small drawing (toy/art/room.svg), whose tables each test fills as it needs.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "frame/kinds.h"
#include "tests/frame/game_rig.h"

namespace support {

platform::Assets toyAssets();

class ToyGame : public testing::Test {
protected:
    ToyGame();

    // Opens the game as the tables stand, on its title screen.
    GameRig& open();
    // Opens it and starts a new game.
    GameRig& playAnew();
    // Opens it and continues a game in that scene, with those items in the bar.
    GameRig& playIn(const std::string& scene, const std::vector<int>& items = {});
    // Leaves the scene by the back arrow and comes back.
    void comeAgain();

    platform::Clip& clip(std::string_view name) { return (*rig)[name]; }
    platform::Clip& subject() { return clip("KAnim"); }
    platform::Clip& slot(int number) { return clip("mcContainer")["i" + std::to_string(number)]; }
    void wait(int millis) { rig->device.wait(millis); }
    void tap(std::string_view name, int times = 1);
    void drop(int slotNumber, const platform::Clip& target);

    // The items that are to be seen in the bar, and those that the save object holds.
    std::vector<int> shownItems();
    std::vector<int> storedItems();
    // Whether the flag is set in the game and in the save object, which have to agree.
    bool flag(const std::string& name);
    bool blocked() { return !rig->game.clip().mouseEnabled(); }
    // The sounds that were started since the last call.
    std::vector<std::string> heard();

    frame::Game tables;
    platform::ObjectPtr save = platform::makeRecord();
    std::optional<GameRig> rig;
};

}  // namespace support
