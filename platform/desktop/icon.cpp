// The renderer's pixels are opaque, so the drawing is rendered on black and on white: what differs is see-through.
#include "platform/desktop/icon.h"

#include <algorithm>

#include "platform/display/renderer.h"
#include "platform/display/stage.h"

namespace platform {

namespace {

std::vector<std::uint32_t> renderOn(unsigned backdrop, const std::shared_ptr<const Figure>& drawing, int size) {
    Stage stage;
    stage.root().add().fillPolygon(cornersOf(Stage::area), backdrop);
    Clip& frame = stage.root().add();
    frame.add(drawing);
    // The drawing has to be in the frame by now, because its bounds decide the fit.
    frame.setPlacement(Matrix::fitting(frame.localBounds(), Stage::area));
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    Renderer().render(stage, {pixels.data(), size, size, size * static_cast<int>(sizeof(std::uint32_t))});
    return pixels;
}

// Blue alone yields the alpha. A half-clear red is 0x800000 on black and 0xFF7F7F on white: alpha
// is 255 + 0 - 127 = 128, and red becomes 128 * 255 / 128 = 255.
std::uint32_t withAlpha(std::uint32_t onBlack, std::uint32_t onWhite) {
    const std::uint32_t alpha = std::min(255U, 255 + (onBlack & 255) - (onWhite & 255));
    std::uint32_t pixel = alpha << 24;
    // Black adds nothing to a colour, so dividing by alpha undoes the blending. The floor of 1
    // avoids dividing by zero where the drawing is fully clear.
    for (const int shift : {0, 8, 16})
        pixel |= std::min(255U, (onBlack >> shift & 255) * 255 / std::max(alpha, 1U)) << shift;
    return pixel;
}

}  // namespace

std::vector<std::uint32_t> iconOf(const std::shared_ptr<const Figure>& drawing, int size) {
    std::vector<std::uint32_t> pixels = renderOn(0x000000, drawing, size);
    // The order matters: withAlpha takes the pixel on black first. The results overwrite that
    // first rendering.
    std::ranges::transform(pixels, renderOn(0xFFFFFF, drawing, size), pixels.begin(), withAlpha);
    return pixels;
}

}  // namespace platform
