// The SVG files of a set of drawings as XML, and the references between their elements.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/data/assets.h"

namespace platform {

// An element, with the file whose ids its references mean.
struct SvgElement {
    pugi::xml_node node;
    std::string_view file;

    std::string_view tag() const { return node.name(); }
    std::string_view value(const char* attribute) const { return node.attribute(attribute).value(); }
    double number(const char* attribute) const;
};

class SvgSources {
public:
    explicit SvgSources(const Assets& assets) : assets_(assets) {}

    // The file's root, or its element `id`. These throw ArtError.
    SvgElement element(std::string_view file, std::string_view id = {});
    // What "#id", "some/file.svg#id" or "url(#id)" means where `from` stands.
    SvgElement follow(const SvgElement& from, std::string_view reference);

private:
    struct File {
        pugi::xml_document document;
        std::unordered_map<std::string_view, pugi::xml_node> ids;
    };

    const Assets& assets_;
    std::map<std::string, File, std::less<>> files_;
};

}  // namespace platform
