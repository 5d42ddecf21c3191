// Rasters by key, of which those that were used longest ago go when memory is short.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/display/cairo_handles.h"
#include "platform/display/trace.h"

namespace platform {

class Picture;

struct Raster {
    Surface surface;
    Matrix fromPicture;                    // for the raster of a single picture
    std::weak_ptr<const Picture> picture;  // the raster is of no more use once this is gone
    bool whole = false;                    // it holds all of that picture, so it can stand in for it in any pose
    Rect bounds;
    std::vector<Trace> traces;  // of a plate's pictures
    long lastUse = 0;

    std::size_t bytes() const;
};

class RasterCache {
public:
    using Key = std::uint64_t;

    void beginFrame(std::size_t budget);
    const Raster* find(Key key);
    // A raster from which the picture can be drawn with this matrix without looking coarse.
    const Raster* findStandIn(const std::shared_ptr<const Picture>& picture, const Matrix& matrix);
    // Takes out an earlier state of the plate that has these bounds and begins with this picture, if there is one.
    std::optional<Raster> takePlate(const Rect& bounds, const Trace& first);
    const Raster& insert(Key key, Raster raster);
    // Drops what this frame has not used, until that many more bytes fit the budget.
    void makeRoom(std::size_t bytes);
    void clear() { rasters_.clear(); }

private:
    std::unordered_map<Key, Raster> rasters_;
    std::size_t budget_ = 0;
    long frame_ = 0;
};

}  // namespace platform
