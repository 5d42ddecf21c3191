// Walks the clip tree from the top down to find what takes a point, through masks, areas and pictures.
#include "platform/display/picker.h"

#include "platform/display/figure.h"
#include "platform/display/picture.h"

namespace platform {

// The point in the clip's own coordinates, unless the clip shows nothing there.
std::optional<Point> Picker::enter(const Clip& clip, Point point) {
    if (!clip.visible_) return std::nullopt;
    const Matrix matrix = clip.toParent();
    if (!matrix.invertible()) return std::nullopt;
    point = matrix.inverted().apply(point);
    if (clip.mask_ && !polygonContains(*clip.mask_, point)) return std::nullopt;
    return point;
}

bool Picker::covers(const Clip& clip, Point point, bool areasOnly) {
    if (clip.figure_ && clip.figure_->isArea) return polygonContains(clip.figure_->outline, point);
    if (clip.editable()) return clip.figure_->text->box().contains(point);
    if (!areasOnly && clip.picture() && clip.picture()->bounds().contains(point)) return true;
    return std::ranges::any_of(clip.children_, [&](const auto& node) {
        if (areasOnly && !node->isPart()) return false;
        const auto inside = enter(*node, point);
        return inside && covers(*node, *inside, node->isPart() ? areasOnly : node->hasArea());
    });
}

Clip* Picker::pick(Clip& clip, Point point) {
    const auto inside = clip.mouseEnabled_ ? enter(clip, point) : std::nullopt;
    if (!inside) return nullptr;
    for (auto node = clip.children_.rbegin(); clip.mouseChildren_ && node != clip.children_.rend(); ++node) {
        if (Clip* picked = pick(**node, *inside)) return picked;
    }
    return clip.takesInput() && covers(clip, *inside, clip.hasArea()) ? &clip : nullptr;
}

}  // namespace platform
