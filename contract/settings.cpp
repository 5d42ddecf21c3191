// Finds the games' links among the build's settings.
#include "contract/settings.h"

namespace contract {

std::string storeLink(std::string_view name) {
    const Settings settings = buildSettings();
    if (name == "store") return settings._urlStr;
    if (name == "social") return settings.socialPages.front();
    for (int link = 1; link <= gameLinkCount; ++link) {
        if (name == "game" + std::to_string(link)) return settings.gameLinks[link];
    }
    return {};
}

}  // namespace contract
