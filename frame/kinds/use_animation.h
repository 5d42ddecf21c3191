// A one-shot animation that shows what an action did, and keeps showing its end state.
#pragma once

#include "frame/kinds/animation.h"

namespace frame {

// A rule or another clip plays it from frame 2; once the flag is set it shows its last frame.
Behaviour useAnimation(const std::string& flag, const Animation& animation);
// It plays by itself for as long as the flag is clear, and, with `startsWhen`, only once those flags are all set.
Behaviour firstViewAnimation(const std::string& flag, const Animation& animation, const Flags& startsWhen = {});

struct AnimationStage {
    std::string flag;  // set once the stage is done
    Animation animation;
};

enum class FirstStage { Waits, PlaysByItself };

// One clip that is used several times in a row. The stages stop at "a", "b", "c", … and the later ones start at "a1",
// "b1", ….
// One that plays its first stage by itself may wait, still, until the `startsWhen` flags are set.
Behaviour stages(const std::vector<AnimationStage>& all, FirstStage first = FirstStage::Waits,
                 const Flags& startsWhen = {});

}  // namespace frame
