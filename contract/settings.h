// The settings that are supplied with the build; cmake/Settings.cmake describes each.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace contract {

inline constexpr int slotCount = 25;
inline constexpr int gameLinkCount = 5;

// An empty text is a setting that was not given. Tables by slot or link number leave index 0 empty.
struct Settings {
    std::string version;

    std::string timeServer;
    std::string moduleServer;
    std::array<std::string, slotCount + 1> moduleDigests;
    std::array<std::string, slotCount + 1> arrWalkthroughUrl;

    std::string promotionPage;
    std::string _urlStr;  // the store page
    std::array<std::string, 3> socialPages;
    std::array<std::string, gameLinkCount + 1> gameLinks;

    std::string _subStr;     // the share's title
    std::string _dist;       // its description
    std::string _image_url;  // its picture

    std::string banerads;         // the banner's ad unit
    std::string Rewaredvideoads;  // the rewarded video's
    std::string pushApplication;
    std::string pushSender;
    std::string socialApplication;
};

Settings buildSettings();

// The address of a link that games show: "game1" to "game5", "social" or "store". Empty when it is not set.
std::string storeLink(std::string_view name);

}  // namespace contract
