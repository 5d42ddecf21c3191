// The building blocks from which every kind of clip, and every clip that only one game has, is made.
#pragma once

#include "frame/behaviour.h"

namespace frame {

// --- The clip's own frames

Step stop();
Step playOn();
// Plays on in a loop by design, for as long as the clip is shown: nothing waits for it to end.
Step loopForEver();
Step playFrom(const Spot& spot);
Step goTo(const Spot& spot);
// The end-state jump: goes there and stops once all the flags are set.
Step jumpWhen(const Flags& flags, const Spot& spot = lastFrame);
// Hides the child, or without a name the clip itself.
Step hide(const std::string& child = {});
Step show(const std::string& child = {});
Step takeInput(bool enabled);
Step handCursor();

// --- The game's state

Step write(const std::string& flag);
// Writes the flag false, in the state and the save object.
Step clearFlag(const std::string& flag);
// The mouse block.
Step block();
Step unblock();
Step sound(const std::string& name);
// Starts or stops the scene loop of that sound, as the scene, its stop flag and the effects switch require.
Step checkLoop(const std::string& name);

// --- Items

struct Offer {
    int item = 0;
    std::string child = "oc";  // empty: the clip itself is tapped
    std::string gate{};        // until this flag is set, the item shows but cannot be taken
    Steps before{};            // run by the tap, before the item flies
    int delay = 0;             // milliseconds between the tap and the flight
    Steps afterwards{};        // run once the item is on its way
};

Step offer(const Offer& offer);
Step offer(int item);
Step removeItem(int item);
// Shows a reusable item in its slot again, or removes it after its last use.
Step returnReusable(int item);

// --- Other clips

// Plays the scene's live clip of that instance name from its frame 2.
Step playByName(const std::string& name);
Step playChild(const std::string& child);
// Plays a child that has no behaviour, such as a button, until it is back on its first frame.
Step playChildOnce(const std::string& child);
// Sends the clip's holder there, unless it has already come further.
Step parentJump(const Spot& spot);
// Sends the holder of the clip's holder there, and stops it.
Step holdersHolderJump(const Spot& spot);
// Sends the scene's live clip of that name, or path such as "CAnim.C1", there; it plays on from there if asked.
Step sendTo(const std::string& path, const Spot& spot, bool plays = false);
// Runs an operation of the holder's behaviour.
Step callHolder(const std::string& operation);
Step gameJump(const std::string& scene);

// --- Putting steps together

Step inOrder(const Steps& steps);
Step when(const Flags& flags, const Steps& steps);
Step unless(const std::string& flag, const Steps& steps);
// Runs the steps unless every one of the flags is set; with no flags, never.
Step unlessAll(const Flags& flags, const Steps& steps);
Step onceTaken(int item, const Steps& steps);
// The wait dies with the clip.
Step after(int millis, const Steps& steps);
// Makes the child (without a name, the clip) a button whose click runs the steps.
Step onClick(const std::string& child, const std::string& handler, const Steps& steps);
// Undoes `onClick`.
Step disarm(const std::string& child, const std::string& handler);
// A button that works once, and only while all the gate flags are set: it writes the flag, then runs the steps.
Step openOnClick(const std::string& child, const std::string& handler, const std::string& flag, const Steps& steps,
                 const Flags& gates = {});

// --- For whoever writes a new block

std::vector<Need> needsOf(Need::Kind kind, const std::vector<std::string>& names);
// Runs `steps` if the condition holds. It looks if any of them does.
Step guarded(std::function<bool(const Thing&)> condition, std::vector<Need> needs, const Steps& steps);

}  // namespace frame
