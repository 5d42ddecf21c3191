// Makes a series of items, and finds a game's flags and scenes.
#include "frame/game.h"

#include <algorithm>

namespace frame {

std::map<int, Item> itemSeries(int first, int last, const std::string& displayName, const std::string& flagStem) {
    std::map<int, Item> items;
    for (const int picture : numbers(first, last)) {
        // Flags count from 1 wherever the pictures start: with `first` 5, picture 7 gets the stem
        // and 3.
        items[picture] = {displayName, flagStem + std::to_string(picture - first + 1)};
    }
    return items;
}

// Restoring a save reads just these flags back, so a flag missing from the tables is lost when a
// game is continued.
Flags Game::allFlags() const {
    Flags all = flags;
    for (const auto& [picture, item] : items) all.push_back(item.takenFlag);
    return all;
}

const Scene* Game::scene(std::string_view label) const {
    const auto found = std::ranges::find(scenes, label, &Scene::label);
    return found == scenes.end() ? nullptr : &*found;
}

}  // namespace frame
