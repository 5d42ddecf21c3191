// A layer: what is rasterised and composed as one. It is a single picture, which may move and fade as a raster, or a
// plate: a run of still pictures.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/display/draw_list.h"
#include "platform/display/raster_cache.h"

namespace platform {

class Layer {
public:
    // The strokes must outlive their layers.
    static std::vector<Layer> of(const std::vector<Stroke>& strokes, const Rect& target);

    const Rect& bounds() const { return bounds_; }
    // Equal for layers that put the same pixels in the same place.
    std::uint64_t look() const { return look_; }
    RasterCache::Key rasterKey() const { return rasterKey_; }

    // Puts the layer's raster into the cache. Of a plate that is there in an earlier state, only the change is drawn.
    const Raster& rasterise(RasterCache& cache) const;
    const Raster* findStandIn(RasterCache& cache) const;
    void compose(cairo_t* painter, const Raster& raster, bool standIn) const;

private:
    Layer(std::span<const Stroke> strokes, const Rect& target);
    void measurePlate();
    void measureSprite(const Rect& target);
    void paint(const Raster& raster, const Rect& region) const;
    bool isPlate() const { return strokes_.front().still; }

    std::span<const Stroke> strokes_;
    Rect bounds_;
    Rect rasterBounds_;
    bool whole_ = false;
    std::uint64_t look_ = 0;
    RasterCache::Key rasterKey_ = 0;
};

}  // namespace platform
