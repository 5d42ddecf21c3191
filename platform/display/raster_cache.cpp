// Keeps rasters with their last use, finds stand-ins and reusable plates, and drops the oldest to make room.
#include "platform/display/raster_cache.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Holds rasters under their keys, stamps them with the frame of their last use and evicts by that
// stamp. A frame starts with beginFrame, which sets the budget and advances the counter; find and
// insert then mark entries as current, and makeRoom spares those. Pointers and references handed
// out last until their entry is removed.
std::size_t Raster::bytes() const {
    constexpr std::size_t bookkeeping = 8192;  // also keeps the number of tiny rasters within bounds
    return bookkeeping + static_cast<std::size_t>(cairo_image_surface_get_stride(surface.get())) *
                             static_cast<std::size_t>(cairo_image_surface_get_height(surface.get()));
}

void RasterCache::beginFrame(std::size_t budget) {
    budget_ = budget;
    ++frame_;
    // An unset weak_ptr counts as expired too, so an entry needs a living picture to get past this
    // line.
    std::erase_if(rasters_, [](const auto& entry) { return entry.second.picture.expired(); });
}

const Raster* RasterCache::find(Key key) {
    const auto found = rasters_.find(key);
    if (found == rasters_.end()) return nullptr;
    found->second.lastUse = frame_;
    return &found->second;
}

const Raster* RasterCache::findStandIn(const std::shared_ptr<const Picture>& picture, const Matrix& matrix) {
    constexpr double greatestStretch = 1.6;
    constexpr double greatestShrink = 0.4;
    for (auto& [key, raster] : rasters_) {
        if (!raster.whole || raster.picture.lock() != picture) continue;
        // Leads from the cached raster's pixels to the wanted pose. A raster made at scale 2 and
        // wanted at 3 stretches by 1.5 and passes; at 4 it stretches by 2 and does not.
        const Matrix change = matrix * raster.fromPicture.inverted();
        const double stretch = std::max(std::hypot(change.a, change.b), std::hypot(change.c, change.d));
        // The first match wins, not the closest. Going through `find` stamps it as used.
        if (stretch < greatestStretch && stretch > greatestShrink) return find(key);
    }
    return nullptr;
}

std::optional<Raster> RasterCache::takePlate(const Rect& bounds, const Trace& first) {
    const auto found = std::ranges::find_if(rasters_, [&](const auto& entry) {
        const Raster& raster = entry.second;
        return raster.bounds == bounds && !raster.traces.empty() && raster.traces.front().look == first.look;
    });
    if (found == rasters_.end()) return std::nullopt;
    // Extracting hands the raster over to the caller, so the cache no longer counts its bytes.
    return std::move(rasters_.extract(found).mapped());
}

const Raster& RasterCache::insert(Key key, Raster raster) {
    raster.lastUse = frame_;
    return rasters_.insert_or_assign(key, std::move(raster)).first->second;
}

void RasterCache::makeRoom(std::size_t bytes) {
    for (const auto& entry : rasters_) bytes += entry.second.bytes();
    while (bytes > budget_ && !rasters_.empty()) {
        const auto oldest = std::ranges::min_element(rasters_, {}, [](auto& entry) { return entry.second.lastUse; });
        // If even the oldest is in use this frame, so are the rest; the total may then stay above
        // the budget.
        if (oldest->second.lastUse == frame_) break;
        bytes -= oldest->second.bytes();
        rasters_.erase(oldest);
    }
}

}  // namespace platform
