// Walks the clip tree with what each clip inherits from above, and puts the lifted clips last, over all the rest.
#include "platform/display/draw_list.h"

#include <cmath>

#include "platform/display/figure.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"

namespace platform {
namespace {

// An upright rectangle is moved onto whole pixels, where masking costs nothing and leaves no seam.
Polygon snapped(Polygon mask) {
    // The comparisons are exact, so a turned mask comes back unchanged.
    if (mask.size() != 4 || mask[0].y != mask[1].y || mask[1].x != mask[2].x || mask[2].y != mask[3].y) return mask;
    for (Point& corner : mask) corner = {std::round(corner.x), std::round(corner.y)};
    return mask;
}

}  // namespace

// The constructor does the whole walk, depth first, and finish only joins the two lists. Setting
// is passed by value, so what one clip changes reaches its descendants but not its siblings.
class DrawListBuilder {
public:
    DrawListBuilder(const Stage& stage, const Rect& target) : hovered_(stage.hovered()), target_(target) {
        add(stage.root(), {.matrix = Matrix::fitting(Stage::area, target), .limit = target}, strokes_);
    }

    // Callable on an rvalue only, because it moves the strokes out and leaves the builder spent.
    std::vector<Stroke> finish() && {
        std::ranges::move(lifted_, std::back_inserter(strokes_));
        return std::move(strokes_);
    }

private:
    // What a clip inherits from those above it.
    struct Setting {
        Matrix matrix;
        Rect limit;
        double alpha = 1;
        bool still = false;
        bool keyframed = false;
        // Points to a list in the calling add, which stays alive while the descendants are
        // visited; null means no masks.
        const std::vector<Polygon>* masks = nullptr;
    };

    bool isSeen(const Clip& clip) const {
        if (!clip.visible_) return false;
        // A hoverOnly figure is seen while the hovered clip is its holder or lies inside it.
        return !clip.figure_ || !clip.figure_->hoverOnly || (hovered_ && hovered_->isWithin(clip.holder()));
    }

    void add(Clip& clip, Setting setting, std::vector<Stroke>& outer) {
        setting.matrix = setting.matrix * clip.toParent();
        setting.alpha *= clip.alpha_ * clip.motionAlpha_;
        // A clip's own value overrides the inherited one in either direction, whereas keyframed,
        // once true, holds for everything below.
        setting.still = clip.still_.value_or(setting.still);
        setting.keyframed = setting.keyframed || (clip.figure_ && !clip.figure_->motion.empty());
        // Returning here leaves out the whole subtree. Alpha multiplies on the way down, so 0.5
        // within 0.5 gives 0.25, and zero hides all descendants.
        if (!isSeen(clip) || setting.alpha <= 0 || !setting.matrix.invertible()) return;
        // A lifted clip escapes the masks and limit from above but keeps their matrix and alpha.
        // Its own mask is added afterwards and still applies.
        if (clip.lifted_) {
            setting.masks = nullptr;
            setting.limit = target_;
        }
        std::vector<Polygon> masks;
        if (clip.mask_) {
            if (setting.masks) masks = *setting.masks;
            masks.push_back(snapped(setting.matrix.apply(*clip.mask_)));
            setting.masks = &masks;
            setting.limit = setting.limit.intersected(boundsOf(masks.back()).roundedOut());
        }
        // The chosen list is handed down as outer, so the descendants of a lifted clip are lifted
        // with it.
        std::vector<Stroke>& strokes = clip.lifted_ ? lifted_ : outer;
        addPicture(clip, setting, strokes);
        for (const auto& node : clip.children_) add(*node, setting, strokes);
    }

    static void addPicture(Clip& clip, const Setting& setting, std::vector<Stroke>& strokes) {
        const auto& picture = clip.picture();
        if (!picture || picture->bounds().empty()) return;
        const Rect bounds = picture->footprint(setting.matrix).intersected(setting.limit);
        if (bounds.empty()) return;
        strokes.push_back({picture, setting.matrix, setting.alpha,
                           setting.masks ? *setting.masks : std::vector<Polygon>(), bounds, setting.still,
                           setting.keyframed, &clip});
    }

    const Clip* hovered_;
    Rect target_;
    std::vector<Stroke> strokes_;
    std::vector<Stroke> lifted_;
};

std::vector<Stroke> drawList(const Stage& stage, const Rect& target) {
    return DrawListBuilder(stage, target).finish();
}

}  // namespace platform
