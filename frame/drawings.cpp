// Finds each scene's drawing by a search of the art, forgets the far drawings and reads the near ones when idle.
#include "frame/drawings.h"

#include <set>

namespace frame {

Drawings::Drawings(const platform::Assets& assets, platform::Art& art, const std::vector<Scene>& scenes)
    : art_(art), scenes_(scenes) {
    // A search of the text, because reading every drawing would take far longer than a game may take to open.
    constexpr std::string_view folder = "art/";
    constexpr std::string_view marker = "data-camera=\"";
    for (const auto& [name, text] : assets) {
        if (!name.starts_with(folder)) continue;
        for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, at)) {
            at += marker.size();
            const auto [entry, isNew] =
                files_.emplace(text.substr(at, text.find('"', at) - at), name.substr(folder.size()));
            if (!isNew) throw platform::ArtError("\"" + entry->first + "\" is a camera in two drawings");
        }
    }
}

const std::string& Drawings::fileOf(const std::string& scene) const {
    const auto file = files_.find(scene);
    if (file == files_.end()) throw platform::ArtError("no drawing has a camera \"" + scene + "\"");
    return file->second;
}

std::shared_ptr<const platform::Figure> Drawings::showing(const std::string& scene) {
    return art_.figure(fileOf(scene));
}

void Drawings::keepNear(const std::string& scene, platform::Clip& owner, const std::vector<std::string>& openable,
                        const std::vector<std::string>& ahead) {
    const std::string& here = fileOf(scene);
    std::set<std::string> near{here};
    for (const std::string& view : openable) near.insert(fileOf(view));
    for (const Scene& other : scenes_) {
        if (other.back.empty()) continue;
        if (fileOf(other.back) == here) near.insert(fileOf(other.label));
        if (fileOf(other.label) == here) near.insert(fileOf(other.back));
    }
    for (const auto& [label, file] : files_) {
        if (!near.contains(file)) art_.forget(file);
    }
    for (const std::string& file : near) readWhenIdle(file, owner);
    for (const std::string& view : ahead) {
        // A door may lead to a frame that no drawing shows, such as the end of the game.
        const auto file = files_.find(view);
        if (file == files_.end() || near.contains(file->second)) continue;
        owner.whenIdle([&art = art_, file = file->second] { art.prepareText(file); });
    }
}

void Drawings::readSoon(const std::string& scene, platform::Clip& owner) {
    readWhenIdle(fileOf(scene), owner);
}

void Drawings::readWhenIdle(const std::string& file, platform::Clip& owner) {
    owner.whenIdle([&art = art_, file] { art.figure(file); });
}

}  // namespace frame
