// One slot of the inventory bar. Frame N of its clip shows item N.
#pragma once

#include <string>

#include "platform/display/art.h"
#include "platform/display/clip.h"

namespace frame {

// Adds the drawing of an item, around the origin of `parent`.
void drawItem(platform::Clip& parent, platform::Art& art, int picture);

// Valid for as long as the play screen is shown.
struct containermc {
    platform::Clip& clip;
    platform::Point home;
    bool placed = false;
    std::string strName{};  // the item name: "i" and the picture number

    int picture() const { return clip.currentFrame(); }
    void fill(platform::Art& art, int item, bool shown);
    void empty();
};

}  // namespace frame
