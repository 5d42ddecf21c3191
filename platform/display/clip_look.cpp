// What a clip shows and where: placement, masks, text, bounds and shape tests.
#include "platform/display/clip.h"
#include "platform/display/figure.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"

namespace platform {

// Keeps a clip's appearance and answers where it lies. The setters go through change, which
// ignores removed clips and equal values and otherwise raises the stage's revision_. Text is
// typeset when picture() is first asked for it, and the text setters drop the old result. Bounds
// and hit tests walk down the tree through toParent, whose matrices toStage chains up to the root.
void Clip::change(auto& property, auto value) {
    if (removed_ || property == value) return;
    property = std::move(value);
    ++stage_.revision_;
}

void Clip::setVisible(bool visible) {
    change(visible_, visible);
}

bool Clip::shown() const {
    return !removed_ && visible_ && (!parent_ || parent_->shown());
}

void Clip::setPosition(Point position) {
    change(placement_.e, position.x);
    change(placement_.f, position.y);
}

void Clip::setPlacement(const Matrix& placement) {
    change(placement_, placement);
}

void Clip::setScale(double scale) {
    change(scale_, scale);
}

void Clip::setRotation(double degrees) {
    change(rotation_, degrees);
}

void Clip::setAlpha(double alpha) {
    change(alpha_, alpha);
}

void Clip::setMask(std::optional<Polygon> mask) {
    change(mask_, std::move(mask));
}

void Clip::fillPolygon(Polygon polygon, unsigned colour) {
    // A new picture never equals the old pointer, so even the same polygon and colour count as a
    // change.
    change(picture_, std::make_shared<const Picture>([&](cairo_t* painter) {
               trace(painter, polygon);
               setColour(painter, colour);
               cairo_fill(painter);
           }));
}

void Clip::setLifted(bool lifted) {
    change(lifted_, lifted);
}

void Clip::setStill(bool still) {
    change(still_, still);
}

void Clip::setText(std::string text) {
    // Must come before change, which moves the new text into text_ and leaves nothing to compare.
    // Pictures that do not come from text are kept.
    if (text != text_ && figure_ && figure_->text) picture_.reset();
    change(text_, std::move(text));
}

void Clip::setTextLanguage(std::string tag) {
    if (tag != textLanguage_ && figure_ && figure_->text) picture_.reset();
    change(textLanguage_, std::move(tag));
}

bool Clip::editable() const {
    return figure_ && figure_->text && figure_->text->inputLength > 0;
}

// The typeset result is kept and depends on text, language and focus, so whatever alters one of
// these must reset picture_.
const std::shared_ptr<const Picture>& Clip::picture() const {
    if (!picture_ && figure_ && figure_->text) {
        picture_ = setType(text_, *figure_->text, textLanguage_, editable() && stage_.focused() == this);
    }
    return picture_;
}

Matrix Clip::toParent() const {
    const Matrix drawn = placement_ * motion_;
    if (rotation_ == 0 && scale_ == 1) return drawn;
    // The rightmost factor acts first, so scale and rotation turn about the clip's own origin:
    // placed at (100, 50) with scale 2, the point (10, 0) lands on (120, 50).
    return drawn * Matrix::rotation(rotation_) * Matrix::scaling(scale_, scale_);
}

Matrix Clip::toStage() const {
    return parent_ ? parent_->toStage() * toParent() : toParent();
}

bool Clip::hasArea() const {
    return (figure_ && figure_->isArea) ||
           std::ranges::any_of(children_, [](const auto& node) { return node->isPart() && node->hasArea(); });
}

void Clip::collectBounds(const Matrix& matrix, bool areasOnly, Rect& bounds) const {
    if (figure_ && figure_->isArea) {
        bounds = bounds.united(boundsOf(matrix.apply(figure_->outline)));
    } else if (!areasOnly && editable()) {
        bounds = bounds.united(matrix.apply(figure_->text->box()));
    } else if (!areasOnly && picture()) {
        bounds = bounds.united(matrix.apply(picture()->bounds()));
    }
    for (const auto& node : children_) {
        if (areasOnly && !node->isPart()) continue;
        // Parts share this clip's choice between areas and pictures. A child with its own timeline
        // chooses afresh, by whether it has an area itself.
        node->collectBounds(matrix * node->toParent(), node->isPart() ? areasOnly : node->hasArea(), bounds);
    }
}

Rect Clip::localBounds() const {
    Rect bounds;
    collectBounds({}, hasArea(), bounds);
    return bounds;
}

// An area answers alone, without asking its children. Visibility plays no role here, and a child
// whose matrix has no inverse, such as one scaled to zero, cannot be hit.
bool Clip::hitTestPoint(Point point) const {
    if (figure_ && figure_->isArea) return polygonContains(figure_->outline, point);
    if (picture() && picture()->covers(point)) return true;
    return std::ranges::any_of(children_, [&](const auto& node) {
        const Matrix matrix = node->toParent();
        return matrix.invertible() && node->hitTestPoint(matrix.inverted().apply(point));
    });
}

Point Clip::pointer() const {
    return toStage().inverted().apply(stage_.pointer());
}

}  // namespace platform
