// Owning handles for Cairo and GLib objects, and geometry in Cairo's terms.
#pragma once

#include <cairo.h>

#include "platform/display/geometry.h"
#include "platform/handle.h"

namespace platform {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Painter = Handle<cairo_t, cairo_destroy>;

// Multiplies onto the painter's current matrix, so a parent's transform goes before its child's. A
// point maps to x' = a*x + c*y + e and y' = b*x + d*y + f.
inline void transform(cairo_t* painter, const Matrix& m) {
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_transform(painter, &matrix);
}

inline void trace(cairo_t* painter, const Polygon& polygon) {
    cairo_new_path(painter);
    // Without a current point, Cairo treats the first line as a move.
    for (const Point point : polygon) cairo_line_to(painter, point.x, point.y);
    cairo_close_path(painter);
}

// Narrows the clip already in force; only restoring a saved state widens it again. An empty
// polygon hides everything.
inline void clipTo(cairo_t* painter, const Polygon& polygon) {
    trace(painter, polygon);
    cairo_clip(painter);
}

// Takes 0xRRGGBB: 0xFF8000 becomes 1.0, about 0.5 and 0.
inline void setColour(cairo_t* painter, unsigned colour) {
    cairo_set_source_rgb(painter, (colour >> 16 & 255) / 255.0, (colour >> 8 & 255) / 255.0, (colour & 255) / 255.0);
}

}  // namespace platform
