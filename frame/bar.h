// The inventory bar: its slots, their entries in the save object, scrolling, the hover label and the pick-up flight.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "frame/containermc.h"

namespace frame {

class GameMc;

class Bar {
public:
    static constexpr int inventaryitemcount = 66;

    explicit Bar(GameMc& game) : game_(game) {}

    // Puts the empty slots on the play screen and binds its scroll bar.
    void setUp();
    // Rebuilds the bar from the save object.
    void hideinventary();
    void release();
    // The play screen is gone, and the slots with it.
    void forgetSlots() { slots_.clear(); }

    std::vector<containermc>& slots() { return slots_; }
    // The slot that holds the item; null when it is not in the bar.
    containermc* slotOf(int picture);
    // From the tap on, although the taken flag is set only when the item lands.
    bool isTaken(int picture) const;

    // Flies the item from the pointer into the first free slot, and sets its taken flag when it lands.
    void clickFunction(int picture, const std::string& takenFlag);
    // Removes the item and closes the gap.
    void visiblefalse(int picture);
    // Shows a hidden item again.
    void visibletrue(int picture);

private:
    platform::Clip& column() const;
    void ScrollbarContentExampleView();
    void update(double fraction);
    containermc* checkEmpyplace();
    void OncompleteFunction(int picture, platform::Clip& flight, const std::string& takenFlag);
    // Without a picture, the flight is only cut short.
    void OncompleteFunction1(platform::Clip& flight, int picture = 0);
    void rearrange();
    void restore() const;
    // Lights each arrow of the scroll bar while items lie out of sight its way, and dims it otherwise.
    void showWhatLiesBeyond() const;
    void writeEntry(const containermc& slot) const;
    // The item's display name.
    const std::string& strInventoryObject(int picture) const;
    void mouseOver(const containermc& slot) const;
    void mouseOut() const;

    GameMc& game_;
    std::vector<containermc> slots_;
    std::set<int> flying_;
    double nums = 0;  // the scroll offset that was last asked for
};

}  // namespace frame
