// Turns the stage into pixels, redrawing only what changed, from a bounded cache of rasters.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/display/geometry.h"

namespace platform {

class Stage;

// Pixels that someone else owns, each 0x..RRGGBB.
struct Canvas {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  // in bytes

    bool operator==(const Canvas&) const = default;
};

class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Stretches the stage over the canvas, which must still hold what the last call drew unless it is a different
    // one. Returns the pixels that changed: none while nothing moves.
    Rect render(const Stage& stage, const Canvas& canvas);
    // Makes the next `render` draw everything.
    void invalidate();
    // Does one small piece of work that can wait, sharpening what has stopped moving, or the stage's idle work.
    // Call `render` after it. False when nothing is left to do, so that the caller can sleep.
    bool useIdleTime(Stage& stage);

private:
    class Compositor;
    std::unique_ptr<Compositor> compositor_;
};

bool writePng(const Canvas& canvas, const std::filesystem::path& file);

}  // namespace platform
