// The progress record: everything that lasts from one run to the next, and the one file that holds it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "contract/settings.h"
#include "platform/data/value.h"
#include "platform/platform.h"

namespace host {

inline constexpr std::string_view progressFile = "Mistrelwood.conf";

constexpr bool isSlot(int number) {
    return number >= 1 && number <= contract::slotCount;
}

// Every operation that changes something also writes the file.
class Progress {
public:
    Progress(platform::Storage& storage, platform::System& system);

    // Reads the file and gives the first-run bonus; once, at start-up.
    void read();
    // Files `data`, unless it is null, under the slot `ssst`, and writes the whole record.
    void storeData1(platform::ObjectPtr data = {});

    // The slot of the tile chosen last.
    int ssst() const { return ssst_; }
    void chooseSlot(int slot) { ssst_ = slot; }
    platform::ObjectPtr Game(int slot) const { return saveObjects_.at(slot); }
    bool completed(int slot) const;
    void markCompleted(int slot);
    bool isWalkthroughEnabled(int slot) const { return walkthroughEnabled_.at(slot); }
    void enableWalkthrough(int slot);
    // One write for the price and the access, so that no crash takes the coins without giving the page.
    void buyWalkthrough(int slot, std::int32_t price);

    std::int32_t totalCoins() const { return totalCoins_; }
    void addCoins(std::int32_t amount);

    std::int32_t numLastGiftOpenTime() const { return numLastGiftOpenTime_; }
    void noteGiftOpening(std::int32_t serverSeconds);
    bool isGiftBoxAvaiable() const { return isGiftBoxAvaiable_; }
    void refillGiftBox();
    // One write for both changes, so that no crash can pay the box twice or not at all.
    void payGiftBox(std::int32_t amount);

    bool isFacebookAvaiable() const { return isFacebookAvaiable_; }
    bool isTwitterAvaiable() const { return isTwitterAvaiable_; }
    void payShare(std::int32_t amount);

private:
    platform::ObjectPtr readRecord();
    void retriveDatas1();
    // Gives access to the slot's walkthrough without a store.
    void grantWalkthrough(int slot);
    void write();

    platform::Storage& storage_;
    platform::System& system_;
    // A file that could not be read is never written over: someone may still rescue it.
    bool damagedFileInTheWay_ = false;

    // The record itself. It also carries keys that mean nothing here, and keys that were not restored.
    platform::ObjectPtr sharedobj3_;
    platform::ObjectPtr completed_;
    std::array<platform::ObjectPtr, contract::slotCount + 1> saveObjects_;
    std::array<bool, contract::slotCount + 1> walkthroughEnabled_{};
    int ssst_ = 0;
    std::int32_t totalCoins_ = 0;
    std::int32_t numLastGiftOpenTime_ = 0;
    bool isGiftBoxAvaiable_ = true;
    bool isFacebookAvaiable_ = true;
    bool isTwitterAvaiable_ = true;
};

}  // namespace host
