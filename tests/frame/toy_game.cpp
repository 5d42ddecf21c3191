// Fills the toy game's tables, opens it new or saved, and taps, drops and reads its items, flags and sounds.
#include "tests/frame/toy_game.h"

namespace support {

// The drawing supplies the clips and these tables supply the rest, so a test changes the tables
// before it opens the game. The second and third scenes go back to "main1", and the third also
// names the flag "clue".
ToyGame::ToyGame() {
    tables.items = frame::itemSeries(1, 7, "Thing", "taken");
    tables.flags = {"used", "used2", "gate", "solved", "clue", "hit1", "hit2", "hit3"};
    tables.scenes = {{22, "main1"}, {23, "zoom1", "main1"}, {24, "zoom2", "main1", "clue"}};
    tables.otherLabels = {{"iner1", 30}};
    tables.clips["shelf"] = frame::pickUps({{1, "pt1"}, {2, "pt2"}});
}

GameRig& ToyGame::open() {
    return rig.emplace(tables, toyAssets(), save);
}

GameRig& ToyGame::playAnew() {
    // A fresh record keeps anything stored earlier in the same test out of the new game.
    save = platform::makeRecord();
    open().play();
    // The result is dropped on purpose: it clears the sounds of opening, so the test's first call
    // to heard() returns later ones only.
    heard();
    return *rig;
}

GameRig& ToyGame::playIn(const std::string& scene, const std::vector<int>& items) {
    save->set("saved", "saved");
    save->set("labelname", scene);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Keys count from 1 while the vector counts from 0. Items {3, 5} become inven1 with 3 and
        // "i3", and inven2 with 5 and "i5".
        save->set("inven" + std::to_string(i + 1),
                  platform::makeList({true, true, items[i], "i" + std::to_string(items[i])}));
    }
    open().play();
    heard();
    return *rig;
}

void ToyGame::comeAgain() {
    // The label has to be read before the back arrow changes the scene; the way back is a clip
    // that bears the scene's name.
    const std::string scene = rig->label();
    tap("downbtn");
    tap(scene);
    heard();
}

void ToyGame::tap(std::string_view name, int times) {
    // By its place, so that a tap can also land on something that does not take it.
    const platform::Point point = rig->device.pointOn(clip(name)).value_or(clip(name).stageBounds().centre());
    // The point is worked out once, so later taps land on the same place even if the first one
    // moves or hides the clip.
    for (int i = 0; i < times; ++i) rig->device.tap(point);
}

void ToyGame::drop(int slotNumber, const platform::Clip& target) {
    rig->device.drag(slot(slotNumber), target.stageBounds().centre());
}

std::vector<int> ToyGame::shownItems() {
    std::vector<int> items;
    for (int number = 1; number <= 66; ++number) {
        if (slot(number).visible()) items.push_back(slot(number).currentFrame());
    }
    return items;
}

std::vector<int> ToyGame::storedItems() {
    std::vector<int> items;
    for (const std::string& key : frame::numbered("inven", 1, 66)) {
        const platform::Value entry = rig->host.save->get(key);
        if (!entry.list() || entry.list()->empty()) continue;
        items.push_back(entry.list()->at(2).integer().value_or(0));
        EXPECT_EQ(entry.list()->at(1).boolean(), true);
        EXPECT_EQ(entry.list()->at(3).text(), "i" + std::to_string(items.back()));
        // Entries must fill the keys without a gap: the second item found has to be under inven2.
        EXPECT_EQ(key, "inven" + std::to_string(items.size()));
    }
    return items;
}

bool ToyGame::flag(const std::string& name) {
    const bool set = rig->game.data().flag(name);
    // A flag that the save object lacks counts as not set.
    EXPECT_EQ(rig->host.save->get(name).boolean().value_or(false), set) << name;
    return set;
}

std::vector<std::string> ToyGame::heard() {
    std::vector<std::string> names = rig->device.audio().playedNames();
    rig->device.audio().forget();
    return names;
}

}  // namespace support
