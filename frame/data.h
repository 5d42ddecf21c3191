// The state of one running game, and its mouse block.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "frame/game.h"
#include "platform/data/value.h"

namespace frame {

class Data {
public:
    // `onBlock` runs whenever the game stops taking input.
    Data(const Game& game, platform::Clip& gameClip, std::function<void()> onBlock);

    // Everything back to its start value; the save object is left alone.
    void resets();
    // Restores from a save object, which is outside input: whatever in it is of the wrong kind counts as absent.
    void sharedfun(const platform::Object& save);

    bool flag(std::string_view name) const { return flags_.contains(name); }
    bool allSet(const Flags& names) const;
    void setFlag(const std::string& name, bool value);

    // The mouse block has no count: one `enabletrue` lifts every `enablefalse`.
    void enablefalse(platform::Clip* blocker);
    void enabletrue();
    // Lifts a block whose clip is gone, and so can no longer lift it.
    void liftOrphanedBlock();
    // Keeps the block through the next scene change, if this clip set it.
    void handOverBlock(const platform::Clip& clip);
    // Holds input apart from the block, so that no clip's `enabletrue` can end a pick-up flight's hold.
    void latch(bool held);

    platform::Clip& stageIns;
    double volumse = 1;
    bool bgsoundon = false;
    bool effctsound = false;
    std::int32_t timeCount = 0;
    std::string currentlabel;
    int langvar = 1;
    std::map<std::string, Count, std::less<>> counters;

private:
    void applyBlock();

    const Game& game_;
    std::set<std::string, std::less<>> flags_;  // those that are set
    std::function<void()> onBlock_;
    std::optional<platform::ClipRef> blocker_;
    int latches_ = 0;
};

}  // namespace frame
