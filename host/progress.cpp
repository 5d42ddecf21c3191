// Reads, restores and stores the progress record.
#include "host/progress.h"

#include <string>

#include "platform/data/amf3.h"
#include "platform/io/storage.h"

namespace host {
namespace {

// Keeps the lasting state twice: as plain members for quick reading, and as keys of one record
// that is written whole as AMF3. Reading replaces the fresh record with the stored one and copies
// its keys into the members. A change then sets the member and its key, and ends in `storeData1`,
// which adds the coin total and calls `write`. Operations that also pay or charge leave that store
// to `addCoins`, so that both changes reach the file together.
constexpr std::int32_t firstRunBonus = 50;

std::string gameKey(int slot) {
    return "Game" + std::to_string(slot);
}

std::string walkthroughKey(int slot) {
    return "isWalkthroughEnabled_level_id_" + std::to_string(slot);
}

}  // namespace

// Each slot starts with an empty record, so `Game` has something to return before any file is
// read.
Progress::Progress(platform::Storage& storage, platform::System& system)
    : storage_(storage), system_(system), sharedobj3_(platform::makeRecord()), completed_(platform::makeRecord()) {
    sharedobj3_->set("data", platform::makeRecord());
    for (auto& saveObject : saveObjects_) saveObject = platform::makeRecord();
}

void Progress::read() {
    // Without a readable record the fresh one from the constructor stays in use.
    if (auto record = readRecord()) {
        sharedobj3_ = std::move(record);
        // A record without an integer "tcoin" is kept, but the members stay at their defaults.
        if (sharedobj3_->get("tcoin").integer()) retriveDatas1();
        storeData1();
    }
    // The presence of the key counts, not its value. It is set before the coins are added, so one
    // write holds both: a first run goes from 0 to 50 coins, and the next run finds the key.
    if (!sharedobj3_->get("isCoinAdded").boolean().has_value()) {
        sharedobj3_->set("isCoinAdded", true);
        addCoins(firstRunBonus);
    }
}

platform::ObjectPtr Progress::readRecord() {
    using Status = platform::Storage::Status;
    const auto file = storage_.read(progressFile);
    const auto value = file.status == Status::Read ? platform::readAmf3(file.bytes) : std::nullopt;
    auto record = value ? value->record() : nullptr;
    // A missing file is no damage. One that exists but cannot be read, decoded or taken as a
    // record is, and `write` must then move it aside first.
    damagedFileInTheWay_ = !record && file.status != Status::Missing;
    return record;
}

void Progress::retriveDatas1() {
    const platform::Object& record = *sharedobj3_;
    totalCoins_ = record.get("tcoin").integer().value_or(0);
    numLastGiftOpenTime_ = record.get("numLastGiftOpenTime").integer().value_or(0);
    isTwitterAvaiable_ = record.get("isTwitterAvaiable").boolean().value_or(true);
    isFacebookAvaiable_ = record.get("isFacebookAvaiable").boolean().value_or(true);
    isGiftBoxAvaiable_ = record.get("isGiftBoxAvaiable").boolean().value_or(true);
    if (auto completed = record.get("completed").record()) completed_ = std::move(completed);
    // Slots count from 1, which is why the arrays have one element more than there are slots.
    for (int slot = 1; slot <= contract::slotCount; ++slot) {
        walkthroughEnabled_[slot] = record.get(walkthroughKey(slot)).boolean().value_or(false);
        if (auto saveObject = record.get(gameKey(slot)).record()) saveObjects_[slot] = std::move(saveObject);
    }
}

void Progress::storeData1(platform::ObjectPtr data) {
    // Until a tile is chosen `ssst_` is 0, which is no slot: the data is then dropped, but the
    // rest is still written.
    if (data && isSlot(ssst_)) {
        // The copy has to come first, because the next line moves `data` away.
        saveObjects_[ssst_] = data;
        sharedobj3_->set(gameKey(ssst_), std::move(data));
    }
    sharedobj3_->set("tcoin", totalCoins_);
    write();
}

void Progress::write() {
    // If the move fails, the flag stays set, nothing is written, and the next store tries again.
    if (damagedFileInTheWay_ && storage_.moveAside(progressFile)) damagedFileInTheWay_ = false;
    const std::string error = damagedFileInTheWay_ ? "the damaged file cannot be moved aside"
                                                   : storage_.write(progressFile, platform::writeAmf3(sharedobj3_));
    if (!error.empty()) system_.log("Progress was not saved: " + error);
}

bool Progress::completed(int slot) const {
    return completed_->get(gameKey(slot)).boolean().value_or(false);
}

void Progress::markCompleted(int slot) {
    completed_->set(gameKey(slot), true);
    // `completed_` may still be the constructor's own record, which is not part of the saved one
    // until it is set here.
    sharedobj3_->set("completed", completed_);
    storeData1();
}

void Progress::enableWalkthrough(int slot) {
    grantWalkthrough(slot);
    storeData1();
}

void Progress::buyWalkthrough(int slot, std::int32_t price) {
    grantWalkthrough(slot);
    // The balance is not compared with the price here. With 50 coins and a price of 30, the single
    // store writes 20 coins and the access.
    addCoins(-price);
}

void Progress::grantWalkthrough(int slot) {
    // `at` throws for a number outside the array, before the record is touched.
    walkthroughEnabled_.at(slot) = true;
    sharedobj3_->set(walkthroughKey(slot), true);
}

void Progress::addCoins(std::int32_t amount) {
    totalCoins_ = platform::saturatingAdd(totalCoins_, amount);
    storeData1();
}

void Progress::noteGiftOpening(std::int32_t serverSeconds) {
    numLastGiftOpenTime_ = serverSeconds;
    sharedobj3_->set("numLastGiftOpenTime", serverSeconds);
    storeData1();
}

void Progress::refillGiftBox() {
    isGiftBoxAvaiable_ = true;
    sharedobj3_->set("isGiftBoxAvaiable", true);
    storeData1();
}

void Progress::payGiftBox(std::int32_t amount) {
    isGiftBoxAvaiable_ = false;
    sharedobj3_->set("isGiftBoxAvaiable", false);
    addCoins(amount);
}

void Progress::payShare(std::int32_t amount) {
    isFacebookAvaiable_ = false;
    sharedobj3_->set("isFacebookAvaiable", false);
    addCoins(amount);
}

}  // namespace host
