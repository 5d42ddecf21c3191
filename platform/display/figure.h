// A figure: an element of a drawing as it was read, the unchanging pattern from which clips are made.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/motion.h"
#include "platform/display/notation.h"

namespace platform {

class Picture;

struct TextStyle {
    Point origin;       // on the baseline
    double anchor = 0;  // the share of the width that lies left of the origin
    double size = 16;
    std::string family = "Noto Sans";
    bool bold = false;
    unsigned colour = 0;
    double width = 0;  // 0: as wide as it needs
    int lines = 1;
    int inputLength = 0;  // 0: not editable
    std::string initialText;

    // The place of a field that has a width.
    Rect box() const { return {origin.x - anchor * width, origin.y - 1.35 * size, width, 2 * size}; }
};

struct Figure {
    std::map<std::string, std::string, std::less<>> attributes;  // the `data-` ones, without that prefix
    Matrix placement;
    std::optional<Polygon> mask;
    std::vector<FrameRange> frames;  // none: on every frame
    Motion motion;

    bool timeline = false;  // false: a nameless part, which follows the frames of the clip above it
    bool isArea = false;
    bool hoverOnly = false;
    int length = 1;

    Polygon outline;  // of a rect, circle, ellipse or polygon
    std::shared_ptr<const Picture> picture;
    std::optional<TextStyle> text;
    std::vector<std::shared_ptr<const Figure>> children;

    std::optional<std::string_view> attribute(std::string_view key) const {
        const auto found = attributes.find(key);
        return found == attributes.end() ? std::nullopt : std::optional<std::string_view>(found->second);
    }
    bool standsOn(int frame) const {
        return frames.empty() || std::ranges::any_of(frames, [=](FrameRange range) { return range.contains(frame); });
    }
};

}  // namespace platform
