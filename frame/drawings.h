// Knows which of a game's drawings each scene is a camera on, and keeps those at hand that the player is near.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "frame/game.h"
#include "platform/display/art.h"

namespace frame {

class Drawings {
public:
    // Throws ArtError when two drawings have the same camera.
    Drawings(const platform::Assets& assets, platform::Art& art, const std::vector<Scene>& scenes);

    // Throws ArtError when no drawing has that camera.
    std::shared_ptr<const platform::Figure> showing(const std::string& scene);
    // Has the scene's drawing and its neighbours read in `owner`'s idle time, so that no tap has to wait for one, and
    // forgets the others. `openable` are the inner views that the items in the bar open from anywhere. `ahead` are
    // further scenes that a tap may lead to, such as the rooms next door: holding all of them would take too much
    // memory, so only their text is laid out, which makes reading them later much quicker.
    void keepNear(const std::string& scene, platform::Clip& owner, const std::vector<std::string>& openable,
                  const std::vector<std::string>& ahead = {});
    // Has a scene's drawing read in `owner`'s idle time.
    void readSoon(const std::string& scene, platform::Clip& owner);

private:
    const std::string& fileOf(const std::string& scene) const;
    void readWhenIdle(const std::string& file, platform::Clip& owner);

    platform::Art& art_;
    const std::vector<Scene>& scenes_;
    std::map<std::string, std::string> files_;  // by scene
};

}  // namespace frame
