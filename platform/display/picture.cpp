// Records a drawing enlarged, replays it at any transform, and tells which of its points are opaque.
#include "platform/display/picture.h"

#include <algorithm>
#include <atomic>

namespace platform {
namespace {

// Cairo keeps paths in steps of 1/256, which a close-up would show; so pictures are recorded enlarged.
constexpr double enlargement = 4;

std::uint64_t nextId() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

Picture::Picture(const std::function<void(cairo_t*)>& draw)
    : id_(nextId()), recording_(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr)) {
    const Painter painter(cairo_create(recording_.get()));
    cairo_scale(painter.get(), enlargement, enlargement);
    draw(painter.get());
    Rect ink;
    cairo_recording_surface_ink_extents(recording_.get(), &ink.x, &ink.y, &ink.width, &ink.height);
    bounds_ = Matrix::scaling(1 / enlargement, 1 / enlargement).apply(ink);
}

void Picture::paint(cairo_t* painter, const Matrix& matrix, double alpha) const {
    if (bounds_.empty() || !matrix.invertible()) return;
    const std::scoped_lock lock(replaying_);
    cairo_save(painter);
    // The replay goes through a buffer as large as the clip region.
    clipTo(painter, cornersOf(footprint(matrix)));
    Matrix replay = matrix * Matrix::scaling(1 / enlargement, 1 / enlargement);
    // Cairo replays a pure scaling in those steps of 1/256 too, which is out by many pixels; any shear avoids that.
    if (replay.b == 0 && replay.c == 0) replay.b = 1e-9;
    transform(painter, replay);
    cairo_set_source_surface(painter, recording_.get(), 0, 0);
    cairo_paint_with_alpha(painter, alpha);
    cairo_restore(painter);
}

Surface Picture::rasterise(const Matrix& matrix, const Rect& area) const {
    Surface raster(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(area.width), static_cast<int>(area.height)));
    const Painter painter(cairo_create(raster.get()));
    cairo_translate(painter.get(), -area.x, -area.y);
    paint(painter.get(), matrix);
    cairo_surface_flush(raster.get());
    return raster;
}

double Picture::opacityAt(Point point) const {
    const Surface pixel(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    paint(Painter(cairo_create(pixel.get())).get(),
          Matrix::fitting(Rect{point.x, point.y, 0, 0}.grown(0.1), {0, 0, 1, 1}));
    cairo_surface_flush(pixel.get());
    return *cairo_image_surface_get_data(pixel.get()) / 255.0;
}

bool Picture::covers(Point point) const {
    if (!bounds_.contains(point)) return false;
    if (!coverage_.surface) {
        const auto pixels = [](double length) { return static_cast<int>(std::clamp(length, 96.0, 1280.0)); };
        const int width = pixels(bounds_.width);
        const int height = pixels(bounds_.height);
        coverage_.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_A8, width + 1, height + 1));
        coverage_.fromPicture = Matrix::fitting(bounds_, {0, 0, double(width), double(height)});
        paint(Painter(cairo_create(coverage_.surface.get())).get(), coverage_.fromPicture);
        cairo_surface_flush(coverage_.surface.get());
    }
    const Point pixel = coverage_.fromPicture.apply(point);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(coverage_.surface.get());
    const unsigned char* rows = cairo_image_surface_get_data(coverage_.surface.get());
    return rows[static_cast<int>(pixel.y) * stride + static_cast<int>(pixel.x)] >= 128;
}

}  // namespace platform
