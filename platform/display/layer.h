// A layer: what is rasterised and composed as one. It is a single picture, which may move and fade as a raster, or a
// plate: what a run of still pictures, or one large backdrop, puts into a horizontal band. Bands keep the rasters small
// and of much the same size, so that they use memory well as they come and go.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/draw_list.h"
#include "platform/display/raster_cache.h"

namespace platform {

class Workers;

class Layer {
public:
    // The strokes must outlive their layers.
    static std::vector<Layer> of(const std::vector<Stroke>& strokes, const Rect& target);

    const Rect& bounds() const { return bounds_; }
    // Equal for layers that put the same pixels in the same place.
    std::uint64_t look() const { return look_; }
    RasterCache::Key rasterKey() const { return rasterKey_; }

    // Puts the layer's raster into the cache. Of a plate that is there in an earlier state, only the change is drawn.
    // The pictures are rasterised side by side.
    const Raster& rasterise(RasterCache& cache, Workers& workers) const;
    const Raster* findStandIn(RasterCache& cache) const;
    void compose(cairo_t* painter, const Raster& raster, bool standIn) const;

private:
    // A single picture, and a plate.
    Layer(const Stroke& stroke, const Rect& target);
    Layer(std::span<const Stroke> run, const Rect& band);

    void paint(const Raster& raster, const Rect& region, Workers& workers) const;
    bool isPlate() const { return !traces_.empty(); }

    std::vector<const Stroke*> strokes_;
    std::vector<Trace> traces_;  // of a plate's strokes
    Rect bounds_;
    Rect rasterBounds_;
    bool whole_ = false;
    std::uint64_t look_ = 0;
    RasterCache::Key rasterKey_ = 0;
};

}  // namespace platform
