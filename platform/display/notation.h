// Reads the small notations that stand in SVG attributes. A malformed one throws ArtError.
#pragma once

#include <string_view>
#include <vector>

#include "platform/display/geometry.h"

namespace platform {

// The pieces of `text` between any of the separators; none is empty.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\n");

double parseNumber(std::string_view text);
// Numbers apart by spaces, commas or only their signs.
std::vector<double> parseNumbers(std::string_view text);
Matrix parseTransform(std::string_view text);
// "#rgb" or "#rrggbb", as 0xRRGGBB.
unsigned parseColour(std::string_view text);

struct FrameRange {
    int first = 1;
    int last = 1;
    bool open = false;  // goes on to the clip's end

    bool contains(int frame) const { return frame >= first && (open || frame <= last); }
};

// "5", "5-9" or "17-".
FrameRange parseFrameRange(std::string_view text);

}  // namespace platform
