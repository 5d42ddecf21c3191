// Draws the changed parts of the stage onto the canvas, from cached rasters, or from stand-ins while things move.
#include "platform/display/renderer.h"

#include <utility>

#include "platform/display/layer.h"
#include "platform/display/stage.h"
#include "platform/display/workers.h"

namespace platform {
namespace {

// The cache holds as many bytes as this many canvases: enough for a close-up and the room it was entered from.
constexpr double cachedCanvases = 3.4;

Surface surfaceOver(const Canvas& canvas) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.pixels),
                                                       CAIRO_FORMAT_RGB24, canvas.width, canvas.height, canvas.stride));
}

}  // namespace

class Renderer::Compositor {
public:
    Rect render(const Stage& stage, const Canvas& canvas) {
        const Rect target{0, 0, double(canvas.width), double(canvas.height)};
        if (canvas.width != canvas_.width || canvas.height != canvas_.height) cache_.clear();
        if (std::exchange(canvas_, canvas) != canvas) invalidate();
        if (std::exchange(revision_, stage.revision()) == stage.revision() && owed_.empty()) return {};

        const std::vector<Stroke> strokes = drawList(stage, target);
        const std::vector<Layer> layers = Layer::of(strokes, target);
        std::vector<Trace> traces;
        traces.reserve(layers.size());
        for (const Layer& layer : layers) traces.push_back({layer.look(), layer.bounds()});
        const Rect dirty = difference(traces_, traces).united(std::exchange(owed_, {})).intersected(target);
        traces_ = std::move(traces);

        // An animation's last frame is as hurried as the others, although nothing moves any more.
        const bool hurried = std::exchange(wasMoving_, stage.moving()) || stage.moving();
        if (!dirty.empty()) compose(layers, dirty, hurried);
        return dirty;
    }

    void invalidate() { owed_ = {0, 0, double(canvas_.width), double(canvas_.height)}; }

    bool sharpen(const Stage& stage) {
        if (stage.moving()) return false;
        wasMoving_ = false;
        owed_ = owed_.united(std::exchange(blurred_, {}));
        return !owed_.empty();
    }

private:
    void compose(const std::vector<Layer>& layers, const Rect& dirty, bool hurried) {
        const Surface surface = surfaceOver(canvas_);
        const Painter painter(cairo_create(surface.get()));
        clipTo(painter.get(), cornersOf(dirty));
        cairo_paint(painter.get());
        cache_.beginFrame(static_cast<std::size_t>(cachedCanvases * canvas_.stride * canvas_.height));
        // All that is on the stage counts as used before anything has to make room.
        for (const Layer& layer : layers) cache_.find(layer.rasterKey());
        for (const Layer& layer : layers) {
            if (!layer.bounds().overlaps(dirty)) continue;
            const Raster* exact = cache_.find(layer.rasterKey());
            if (const Raster* standIn = !exact && hurried ? layer.findStandIn(cache_) : nullptr) {
                layer.compose(painter.get(), *standIn, true);
                blurred_ = blurred_.united(layer.bounds());
            } else {
                layer.compose(painter.get(), exact ? *exact : layer.rasterise(cache_, workers_), false);
            }
        }
    }

    RasterCache cache_;
    Workers workers_{Workers::sparedCores()};
    Canvas canvas_;
    std::vector<Trace> traces_;
    long revision_ = 0;
    Rect owed_;     // to be drawn although the stage has not changed there
    Rect blurred_;  // drawn from stand-ins
    bool wasMoving_ = false;
};

Renderer::Renderer() : compositor_(std::make_unique<Compositor>()) {}

Renderer::~Renderer() = default;

Rect Renderer::render(const Stage& stage, const Canvas& canvas) {
    return compositor_->render(stage, canvas);
}

void Renderer::invalidate() {
    compositor_->invalidate();
}

bool Renderer::useIdleTime(Stage& stage) {
    return compositor_->sharpen(stage) || stage.doIdleWork();
}

bool writePng(const Canvas& canvas, const std::filesystem::path& file) {
    return cairo_surface_write_to_png(surfaceOver(canvas).get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
