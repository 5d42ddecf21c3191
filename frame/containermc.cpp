// Draws an item into a slot, and fills and empties the slot.
#include "frame/containermc.h"

#include <algorithm>

namespace frame {

void drawItem(platform::Clip& parent, platform::Art& art, int picture) {
    parent.add(art.figure("items.svg", "item" + std::to_string(picture)));
}

void containermc::fill(platform::Art& art, int item, bool shown) {
    placed = true;
    strName = "i" + std::to_string(item);
    clip.setTotalFrames(std::max(clip.totalFrames(), item));
    clip.gotoAndStop(item);
    clip["oc"].removeChildren();
    drawItem(clip["oc"], art, item);
    clip.setVisible(shown);
}

void containermc::empty() {
    placed = false;
    clip.setVisible(false);
}

}  // namespace frame
