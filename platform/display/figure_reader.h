// Reads a drawing into figures: an element with `data-` attributes, or with such an element inside it, becomes a figure
// of its own, and each run of plain elements between them becomes one picture.
#pragma once

#include <memory>
#include <string_view>

#include "platform/data/assets.h"
#include "platform/display/figure.h"

namespace platform {

// The whole file when `id` is empty. Throws ArtError.
std::shared_ptr<const Figure> readFigure(const Assets& assets, std::string_view file, std::string_view id);
// The whole file with the shapes that it draws left out, though not those that clip: reading it lays out the text as
// reading all of it would, and loads the same fonts, which stay loaded. Throws ArtError.
std::shared_ptr<const Figure> readTextOnly(const Assets& assets, std::string_view file);

}  // namespace platform
