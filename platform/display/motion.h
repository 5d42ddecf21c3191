// Keyframed motion: the steps of a `data-motion` attribute, and the pose that they give on each frame.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/easing.h"
#include "platform/display/geometry.h"

namespace platform {

class Motion {
public:
    struct Pose {
        Matrix matrix;
        double alpha = 1;
    };

    Motion() = default;
    // Throws ArtError.
    Motion(std::string_view steps, Point pivot);

    bool empty() const { return changes_.empty(); }
    int lastFrame() const;
    Pose at(int frame) const;

private:
    // One value's way to its target.
    struct Change {
        int first;
        int last;
        std::size_t property;
        double target;
        Ease ease;
        int times;
    };

    void addStep(std::string_view step);
    void addChanges(int first, int last, const std::vector<std::string_view>& words);

    std::vector<Change> changes_;
    Point pivot_;
};

}  // namespace platform
