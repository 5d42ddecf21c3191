// Turns a drawing into the pixels of a window's icon.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

struct Figure;

// `size` rows of `size` pixels, each 0xAARRGGBB and not premultiplied.
std::vector<std::uint32_t> iconOf(const std::shared_ptr<const Figure>& drawing, int size);

}  // namespace platform
