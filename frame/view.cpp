// Finds a drawing's cameras, fits and masks a scene to its window, and tells which clips it shows and brings to life.
#include "frame/view.h"

#include "platform/display/art.h"
#include "platform/display/figure.h"

namespace frame {
namespace {

using platform::Clip;
using platform::Figure;
using platform::Matrix;

// Placements multiply on the way down, so each rectangle ends up in the coordinates of the whole
// drawing, however deep its camera lies. A figure comes before its children, and that order
// matters: `isLive` falls back on the first camera.
void findCameras(const Figure& figure, const Matrix& outer, std::vector<Camera>& cameras) {
    const Matrix matrix = outer * figure.placement;
    if (const auto scene = figure.attribute("camera")) {
        cameras.push_back({std::string(*scene), matrix.apply(boundsOf(figure.outline))});
    }
    for (const auto& child : figure.children) findCameras(*child, matrix, cameras);
}

// Compares whole words, so "zoom3" is not found in a list that has just "zoom32".
bool lists(std::string_view scenes, std::string_view scene) {
    const auto words = platform::split(scenes);
    return std::ranges::find(words, scene) != words.end();
}

}  // namespace

std::vector<Camera> camerasOf(const Figure& drawing) {
    std::vector<Camera> cameras;
    findCameras(drawing, {}, cameras);
    return cameras;
}

// The cameras are read from `drawing_`, as the parameter has been moved from by then; `drawing_`
// must be initialised first.
View::View(std::shared_ptr<const Figure> drawing, std::string_view scene)
    : drawing_(std::move(drawing)), cameras_(camerasOf(*drawing_)), scene_(scene) {
    // `placeIn` dereferences the camera and `isLive` takes the first one, both without a test.
    // This check lets them.
    if (!camera(scene_)) throw platform::ArtError("the drawing has no camera \"" + scene_ + "\"");
}

const Camera* View::camera(std::string_view scene) const {
    const auto found = std::ranges::find(cameras_, scene, &Camera::scene);
    return found == cameras_.end() ? nullptr : &*found;
}

Clip& View::placeIn(Clip& parent, const platform::Rect& window) const {
    Clip& scene = parent.place(drawing_);
    const platform::Rect& seen = camera(scene_)->rect;
    scene.setPlacement(Matrix::fitting(seen, window));
    // The mask is the camera's rectangle in the drawing's own coordinates, so neighbouring scenes
    // on the same drawing stay hidden.
    scene.setMask(cornersOf(seen));
    scene.setStill(true);
    return scene;
}

// Without "only" a clip shows in all scenes, and "except" wins over it. With only "zoom3 zoom4"
// and except "zoom4", the clip shows in zoom3 alone.
bool View::shows(const Clip& clip) const {
    const auto only = clip.attribute("only");
    return (!only || lists(*only, scene_)) && !lists(clip.attribute("except").value_or(""), scene_);
}

bool View::isLive(const Clip& clip) const {
    // A hidden ancestor makes the clip dead, whatever the rules below say.
    for (const Clip* node = &clip; node; node = node->parent()) {
        if (!shows(*node)) return false;
    }
    // The nearest clip on the way up that has a say decides: a "live" list, or a group named after
    // a camera.
    for (const Clip* node = &clip; node; node = node->parent()) {
        // A clip's own name is passed over, because a hotspot may be named after the scene it
        // leads to. "main2" inside the group "main1" is live in main1.
        if (node != &clip && camera(node->name())) return node->name() == scene_;
        if (const auto scenes = node->attribute("live")) return lists(*scenes, scene_);
    }
    // Whatever no group or list claims belongs to the drawing's first camera.
    return cameras_.front().scene == scene_;
}

}  // namespace frame
