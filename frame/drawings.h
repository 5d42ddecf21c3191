// Knows which of a game's drawings each scene is a camera on.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/art.h"
#include "platform/display/clip.h"

namespace frame {

class Drawings {
public:
    Drawings(const platform::Assets& assets, platform::Art& art);

    // Throws ArtError when no drawing has that camera.
    std::shared_ptr<const platform::Figure> showing(const std::string& scene);
    // Has the drawings read in idle time, so that no tap has to wait for one.
    void readAhead(platform::Clip& owner) const;

private:
    platform::Art& art_;
    std::map<std::string, std::string> files_;  // by scene
};

}  // namespace frame
