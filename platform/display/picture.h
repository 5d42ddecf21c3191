// A picture: recorded vector drawing that can be replayed at any size, on any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/display/cairo_handles.h"
#include "platform/display/geometry.h"

namespace platform {

class Picture {
public:
    explicit Picture(const std::function<void(cairo_t*)>& draw);

    // Never used again by another picture, unlike its address.
    std::uint64_t id() const { return id_; }
    const Rect& bounds() const { return bounds_; }
    // The whole pixels that the picture can touch when painted with this matrix.
    Rect footprint(const Matrix& matrix) const { return matrix.apply(bounds_).grown(1).roundedOut(); }
    void paint(cairo_t* painter, const Matrix& matrix, double alpha = 1) const;
    // What `paint` would put within `area` (whole pixels) of a clear target, as a raster of that size.
    Surface rasterise(const Matrix& matrix, const Rect& area) const;
    // From 0 (nothing there) to 1 (opaque).
    double opacityAt(Point point) const;
    // Whether the picture is more opaque than not there; for thousands of questions in a frame.
    bool covers(Point point) const;

private:
    // The picture's opacity, rasterised when it is first asked for.
    struct Coverage {
        Surface surface;
        Matrix fromPicture;
    };

    std::uint64_t id_;
    Surface recording_;
    Rect bounds_;
    mutable Coverage coverage_;
    // Cairo keeps notes on a recording while it replays it, so two threads must not replay one at once.
    mutable std::mutex replaying_;
};

}  // namespace platform
