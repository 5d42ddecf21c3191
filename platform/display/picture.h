// A picture: recorded vector drawing that can be replayed at any size.
#pragma once

#include <cstdint>
#include <functional>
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
    void paint(cairo_t* painter, const Matrix& matrix, double alpha = 1) const;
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
};

}  // namespace platform
