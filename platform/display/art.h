// A set of SVG drawings, read on demand into figures from which clips are made. docs/art.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/data/assets.h"

namespace platform {

struct Figure;

// A drawing that is missing or malformed: a mistake in the project, which its tests catch.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Art {
public:
    // The drawings are the assets "art/<file>".
    explicit Art(Assets assets);

    bool has(std::string_view file) const;
    // The whole drawing, or its element `id` (which may stand in <defs>). Throws ArtError.
    std::shared_ptr<const Figure> figure(std::string_view file, std::string_view id = {});
    // Has the fonts that a drawing's text needs loaded, for a fraction of the memory that reading it would hold, so
    // that reading it later takes less time. Once for each file, and not for one that has been read whole. Throws
    // ArtError.
    void prepareText(std::string_view file);
    // Drops what was read of a drawing; clips made from it keep what they show.
    void forget(std::string_view file);

private:
    Assets assets_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<const Figure>> figures_;  // by file and id
    std::set<std::string, std::less<>> textPrepared_;  // files whose fonts are loaded, by a whole read or prepareText
};

}  // namespace platform
