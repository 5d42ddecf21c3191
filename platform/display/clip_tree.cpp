// A clip's place in the tree: making, finding and removing children.
#include "platform/display/clip.h"
#include "platform/display/figure.h"
#include "platform/display/stage.h"

namespace platform {

// Builds, searches and takes apart the clip tree. A parent owns its children through children_,
// ordered bottom to top, and parent_ points back without owning. create makes a clip with its
// drawn children, place also dresses it, and add with a figure starts it as well. remove marks the
// whole subtree and hands it to the stage. A ClipRef shares the clip's self_ cell, which is nulled
// on removal or destruction.
ClipRef::ClipRef(Clip* clip) : target_(clip ? clip->self_ : nullptr) {}

Clip::Clip(Stage& stage, Clip* parent, std::shared_ptr<const Figure> figure)
    : stage_(stage), parent_(parent), figure_(std::move(figure)), self_(std::make_shared<Clip*>(this)) {
    if (!figure_) return;
    name_ = attribute("name").value_or("");
    className_ = attribute("clip").value_or("");
    length_ = figure_->length;
    placement_ = figure_->placement;
    mask_ = figure_->mask;
    picture_ = figure_->picture;
    if (figure_->text) text_ = figure_->text->initialText;
    if (const auto rate = attribute("rate")) rate_ = parseNumber(*rate);
    // Runs after length_ is set, because setLabel can only raise it: "intro=5" puts the label
    // intro on frame 5 and makes the clip at least 5 frames long.
    for (const std::string_view label : split(attribute("labels").value_or(""))) {
        const auto sides = split(label, "=");
        setLabel(std::string(sides.front()), static_cast<int>(parseNumber(sides.back())));
    }
}

Clip::~Clip() {
    *self_ = nullptr;
}

std::optional<std::string_view> Clip::attribute(std::string_view key) const {
    return figure_ ? figure_->attribute(key) : std::nullopt;
}

bool Clip::isPart() const {
    return figure_ && !figure_->timeline;
}

// The nearest ancestor that is not a part, which is the clip whose timeline this one stands on.
Clip& Clip::holder() const {
    if (!parent_) return *stage_.nobody_;
    return parent_->isPart() ? parent_->holder() : *parent_;
}

bool Clip::isWithin(const Clip& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

// Looks through parts as if their children were its own, but not into clips with their own
// timeline; find searches the whole subtree.
Clip* Clip::child(std::string_view name) const {
    for (const auto& node : children_) {
        if (node->name_ == name && !name.empty()) return node.get();
        if (Clip* inside = node->isPart() ? node->child(name) : nullptr) return inside;
    }
    return nullptr;
}

Clip& Clip::operator[](std::string_view name) const {
    Clip* found = child(name);
    return found ? *found : *stage_.nobody_;
}

Clip* Clip::find(std::string_view nameOrClass) const {
    for (const auto& node : children_) {
        if (node->name_ == nameOrClass || node->className_ == nameOrClass) return node.get();
        if (Clip* inside = node->find(nameOrClass)) return inside;
    }
    return nullptr;
}

// A snapshot, so callers can add or remove children while they loop over it.
std::vector<Clip*> Clip::children() const {
    std::vector<Clip*> nodes;
    nodes.reserve(children_.size());
    for (const auto& node : children_) nodes.push_back(node.get());
    return nodes;
}

void Clip::visit(const std::function<void(Clip&)>& visitor) {
    if (removed_) return;
    visitor(*this);
    for (Clip* node : children()) node->visit(visitor);
}

Clip& Clip::create(std::shared_ptr<const Figure> figure, std::size_t order) {
    if (removed_) return *stage_.nobody_;
    std::unique_ptr<Clip> owned(new Clip(stage_, this, std::move(figure)));
    Clip& clip = *owned;
    clip.order_ = order;
    // Inserted before the first higher order, so 1 goes between 0 and 2, and clips of equal order
    // stay in the order they were made.
    const auto above = std::ranges::find_if(children_, [&](const auto& node) { return node->order_ > order; });
    children_.insert(above, std::move(owned));
    // A part needs the frame before placeChildren, which asks what stands on frame_.
    if (clip.isPart()) clip.frame_ = frame_;
    std::vector<Clip*> created;
    // The list is dropped, because dressing this clip reaches everything below it.
    clip.placeChildren(0, created);
    ++stage_.revision_;
    return clip;
}

void Clip::dress() {
    // Whatever a dresser itself brings into being is dressed then and there, so the list is taken first.
    std::vector<Clip*> clips;
    visit([&](Clip& clip) {
        // The clip itself is dressed in any case, those below it only if their figure has
        // attributes.
        if (clip.figure_ && (&clip == this || !clip.figure_->attributes.empty())) clips.push_back(&clip);
    });
    for (Clip* clip : clips) {
        // The search starts at the parent, so a clip's own dresser serves its descendants and not
        // the clip itself. The nearest dresser above wins.
        const Clip* tailor = clip->parent_;
        while (tailor && !tailor->dresser_) tailor = tailor->parent_;
        if (tailor && !clip->removed_) tailor->dresser_(*clip);
    }
}

Clip& Clip::add(std::string name) {
    Clip& clip = create(nullptr, addedByCode);
    if (clip.removed_) return clip;
    clip.name_ = std::move(name);
    return clip;
}

Clip& Clip::add(std::shared_ptr<const Figure> figure) {
    Clip& clip = place(std::move(figure));
    // Started after dressing, so the dresser can add labels and scripts before the first frame
    // runs.
    clip.start();
    return clip;
}

Clip& Clip::place(std::shared_ptr<const Figure> figure) {
    Clip& clip = create(std::move(figure), addedByCode);
    clip.dress();
    return clip;
}

void Clip::setDresser(std::function<void(Clip&)> dresser) {
    if (!removed_) dresser_ = std::move(dresser);
}

void Clip::markRemoved() {
    removed_ = true;
    *self_ = nullptr;
    for (const auto& node : children_) node->markRemoved();
}

void Clip::remove() {
    if (removed_ || !parent_) return;
    auto& siblings = parent_->children_;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get);
    // Ownership leaves the list before the erase, which would otherwise destroy the clip in the
    // middle of its own method.
    std::unique_ptr<Clip> owned = std::move(*entry);
    siblings.erase(entry);
    parent_ = nullptr;
    markRemoved();
    stage_.retire(std::move(owned));
}

void Clip::removeChildren() {
    while (!removed_ && !children_.empty()) children_.back()->remove();
}

void Clip::bringToFront() {
    if (removed_ || !parent_) return;
    auto& siblings = parent_->children_;
    const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Clip>::get);
    // Bringing the second of 1, 2, 3, 4 to the front gives 1, 3, 4, 2; the others keep their
    // order.
    std::rotate(entry, entry + 1, siblings.end());
    ++stage_.revision_;
}

}  // namespace platform
