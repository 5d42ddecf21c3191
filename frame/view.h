// How a drawing becomes a scene: its cameras, and which of its things are seen and live in each.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/clip.h"

namespace frame {

struct Camera {
    std::string scene;
    platform::Rect rect;
};

// In the order of the drawing, so its main view comes first.
std::vector<Camera> camerasOf(const platform::Figure& drawing);

class View {
public:
    // Throws ArtError when the drawing has no camera for the scene.
    View(std::shared_ptr<const platform::Figure> drawing, std::string_view scene);

    // Places the drawing in `parent` so that the camera fills `window`; its clips have not yet run their frame 1.
    platform::Clip& placeIn(platform::Clip& parent, const platform::Rect& window) const;
    bool shows(const platform::Clip& clip) const;
    bool isLive(const platform::Clip& clip) const;

private:
    const Camera* camera(std::string_view scene) const;

    std::shared_ptr<const platform::Figure> drawing_;
    std::vector<Camera> cameras_;
    std::string scene_;
};

}  // namespace frame
