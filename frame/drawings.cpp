#include "frame/drawings.h"

#include <set>

namespace frame {

Drawings::Drawings(const platform::Assets& assets, platform::Art& art) : art_(art) {
    // A search of the text, because reading every drawing would take far longer than a game may take to open.
    constexpr std::string_view folder = "art/";
    constexpr std::string_view marker = "data-camera=\"";
    for (const auto& [name, text] : assets) {
        if (!name.starts_with(folder)) continue;
        for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at)) {
            at += marker.size();
            files_.emplace(text.substr(at, text.find('"', at) - at), name.substr(folder.size()));
        }
    }
}

std::shared_ptr<const platform::Figure> Drawings::showing(const std::string& scene) {
    const auto file = files_.find(scene);
    if (file == files_.end()) throw platform::ArtError("no drawing has a camera \"" + scene + "\"");
    return art_.figure(file->second);
}

void Drawings::readAhead(platform::Clip& owner) const {
    std::set<std::string> files;
    for (const auto& [scene, file] : files_) {
        if (files.insert(file).second) owner.whenIdle([&art = art_, &file = file] { art.figure(file); });
    }
}

}  // namespace frame
