// Groups strokes into layers, hashes their looks, and rasterises and composes each.
#include "platform/display/layer.h"

#include <algorithm>
#include <cmath>

#include "platform/display/picture.h"
#include "platform/display/workers.h"

namespace platform {
namespace {

constexpr int bandCount = 4;

// Each value is mixed into the result of those before it, so the order of the calls counts as much
// as the values.
class Hash {
public:
    Hash& add(std::uint64_t value) {
        hash_ = (hash_ ^ value) * 0x9E3779B97F4A7C15;
        // A multiplication carries differences only towards the higher bits; the shift brings them
        // back down to the lower ones.
        hash_ ^= hash_ >> 29;
        return *this;
    }
    // Numbers that differ by less than can be seen count as equal.
    Hash& add(std::initializer_list<double> numbers, double precision) {
        // Rounds to the nearest multiple of the precision: at 1/16, both 3.01 and 3.02 become 48.
        for (const double number : numbers) add(static_cast<std::uint64_t>(std::llround(number / precision)));
        return *this;
    }
    Hash& add(const Picture& picture, const Matrix& m) {
        // The linear part needs the finer step because it is multiplied by the picture's
        // coordinates: 1e-5 over 1000 units already shifts a point by 0.01.
        return add(picture.id()).add({m.a, m.b, m.c, m.d}, 1e-5).add({m.e, m.f}, 1.0 / 16);
    }
    Hash& add(const Stroke& stroke) {
        add(*stroke.picture, stroke.matrix).add({stroke.alpha}, 1.0 / 256);
        for (const Polygon& mask : stroke.masks) {
            for (const Point corner : mask) add({corner.x, corner.y}, 1.0 / 16);
        }
        return *this;
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 1;
};

void applyMasks(cairo_t* painter, const Stroke& stroke) {
    for (const Polygon& mask : stroke.masks) clipTo(painter, mask);
}

}  // namespace

// Layers come out in the order of the strokes, which is the order of painting. A run of still
// strokes therefore ends at the first one that isn't still, even if more follow.
std::vector<Layer> Layer::of(const std::vector<Stroke>& strokes, const Rect& target) {
    // Rounded up so that the bands start on whole pixels and together cover the target: a height
    // of 1081 gives bands of 271, which reach to 1084.
    const double bandHeight = std::ceil(target.height / bandCount);
    std::vector<Layer> layers;
    for (auto first = strokes.begin(); first != strokes.end();) {
        const bool isBackdrop = !first->keyframed && first->bounds.area() > target.area() / 3;
        if (!first->still && !isBackdrop) {
            layers.push_back(Layer(*first++, target));
            continue;
        }
        // A backdrop that isn't still is a run of its own, cut into bands like the others.
        const auto end = first->still ? std::ranges::find(first, strokes.end(), false, &Stroke::still) : first + 1;
        for (int band = 0; band < bandCount; ++band) {
            Layer plate({first, end}, {0, band * bandHeight, target.width, bandHeight});
            // A band that no stroke touches is dropped. Without traces it would pass for a single
            // picture, and the methods below would take the front of an empty list.
            if (plate.isPlate()) layers.push_back(std::move(plate));
        }
        first = end;
    }
    return layers;
}

Layer::Layer(std::span<const Stroke> run, const Rect& band) {
    Hash look;
    // A stroke that spans several bands has the same look in each, so the band's position has to
    // tell the plates apart.
    look.add({band.y}, 1);
    for (const Stroke& stroke : run) {
        if (!stroke.bounds.overlaps(band)) continue;
        strokes_.push_back(&stroke);
        traces_.push_back({Hash().add(stroke).value(), stroke.bounds.intersected(band)});
        look.add(traces_.back().look);
        bounds_ = bounds_.united(traces_.back().bounds);
    }
    rasterBounds_ = bounds_;
    // A plate has its place, masks and alpha drawn into it, so one hash serves for both.
    rasterKey_ = look_ = look.value();
}

Layer::Layer(const Stroke& stroke, const Rect& target)
    : strokes_{&stroke}, bounds_(stroke.bounds), look_(Hash().add(stroke).value()) {
    const Rect all = stroke.picture->footprint(stroke.matrix);
    // The whole picture is kept when it is at most a quarter larger than the target: for 1000 by
    // 800, up to 1,000,000 pixels. Beyond that the raster covers only the stroke's bounds.
    whole_ = all.area() <= 1.25 * target.area();
    rasterBounds_ = whole_ ? all : bounds_;
    // Relative to the raster's corner, so that a picture keeps its raster when it moves by whole pixels.
    rasterKey_ = Hash()
                     .add(*stroke.picture, Matrix::translation(-rasterBounds_.x, -rasterBounds_.y) * stroke.matrix)
                     .add({rasterBounds_.width, rasterBounds_.height}, 1)
                     .value();
}

// Starts from an earlier plate if the cache gives one, or else from a new surface, paints what is
// needed and hands the raster to the cache, which returns the reference.
const Raster& Layer::rasterise(RasterCache& cache, Workers& workers) const {
    std::optional<Raster> raster = isPlate() ? cache.takePlate(rasterBounds_, traces_.front()) : std::nullopt;
    if (!raster) {
        // Asks for the room before the surface is created, at four bytes a pixel: 300 by 200 needs
        // 240,000 bytes.
        cache.makeRoom(static_cast<std::size_t>(rasterBounds_.area()) * sizeof(std::uint32_t));
        raster = Raster{
            .surface = Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(rasterBounds_.width),
                                                          static_cast<int>(rasterBounds_.height))),
            .fromPicture = Matrix::translation(-rasterBounds_.x, -rasterBounds_.y) * strokes_.front()->matrix,
            .picture = strokes_.front()->picture,
            .whole = whole_,
            .bounds = rasterBounds_,
            .traces = {}};
    }
    paint(*raster, isPlate() ? difference(raster->traces, traces_) : rasterBounds_, workers);
    // Only after painting: the difference above compares the raster's old traces with the new
    // ones, and would find no change if they were replaced first.
    raster->traces = traces_;
    return cache.insert(rasterKey_, std::move(*raster));
}

// Redraws the region from nothing, with every stroke that reaches into it, since a changed stroke
// may lie under or over unchanged ones.
void Layer::paint(const Raster& raster, const Rect& region, Workers& workers) const {
    const Painter painter(cairo_create(raster.surface.get()));
    cairo_translate(painter.get(), -rasterBounds_.x, -rasterBounds_.y);
    // Keeps the clearing and drawing inside the region, so the rest of a reused plate survives.
    clipTo(painter.get(), cornersOf(region));
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(painter.get());
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_OVER);

    struct Piece {
        const Stroke* stroke;
        Rect area;
        Surface raster;
    };
    std::vector<Piece> pieces;
    for (const Stroke* stroke : strokes_) {
        // A plate holds only what shows; a single picture's raster holds all of it, for when it moves or is unmasked.
        const Rect shown = isPlate() ? stroke->bounds : stroke->picture->footprint(stroke->matrix);
        const Rect area = shown.intersected(region).roundedOut();
        if (!area.empty()) pieces.push_back({stroke, area, {}});
    }
    // Enough to keep every thread busy, and few enough that the pieces waiting to be put in take little memory.
    constexpr std::size_t ahead = 4;
    // The first function fills only its own piece, so pieces can be made side by side. The second
    // uses the one shared painter and has to follow the order of the strokes, as later ones cover
    // earlier ones.
    workers.inOrder(
        pieces.size(), ahead,
        [&](std::size_t index) {
            Piece& piece = pieces[index];
            piece.raster = piece.stroke->picture->rasterise(piece.stroke->matrix, piece.area);
        },
        [&](std::size_t index) {
            Piece& piece = pieces[index];
            cairo_save(painter.get());
            // Masks and alpha are drawn into a plate here. For a single picture compose applies
            // them, so that one raster serves while it fades or its mask changes.
            if (isPlate()) applyMasks(painter.get(), *piece.stroke);
            cairo_set_source_surface(painter.get(), piece.raster.get(), piece.area.x, piece.area.y);
            cairo_paint_with_alpha(painter.get(), isPlate() ? piece.stroke->alpha : 1);
            cairo_restore(painter.get());
            piece.raster.reset();
        });
}

const Raster* Layer::findStandIn(RasterCache& cache) const {
    return isPlate() ? nullptr : cache.findStandIn(strokes_.front()->picture, strokes_.front()->matrix);
}

void Layer::compose(cairo_t* painter, const Raster& raster, bool standIn) const {
    const Stroke& stroke = *strokes_.front();
    cairo_save(painter);
    // Clips before the transform below, because the bounds and masks are in the target's
    // coordinates.
    clipTo(painter, cornersOf(bounds_));
    if (!isPlate()) applyMasks(painter, stroke);
    transform(painter, standIn ? stroke.matrix * raster.fromPicture.inverted()
                               : Matrix::translation(rasterBounds_.x, rasterBounds_.y));
    cairo_set_source_surface(painter, raster.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(painter), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(painter, isPlate() ? 1 : stroke.alpha);
    cairo_restore(painter);
}

}  // namespace platform
