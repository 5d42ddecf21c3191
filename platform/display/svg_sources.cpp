// Loads each SVG file once, indexes its ids, and follows references from one element to another.
#include "platform/display/svg_sources.h"

#include <algorithm>

#include "platform/display/art.h"
#include "platform/display/notation.h"

namespace platform {
namespace {

// Parses an SVG file on first use and finds elements in it by id. follow takes a reference apart
// and passes file and id to element, which loads and indexes the file if it is new. The nodes and
// file names returned point into files_, whose entries stay in place as others are added, so they
// are valid only as long as the SvgSources.
void indexIds(pugi::xml_node node, std::unordered_map<std::string_view, pugi::xml_node>& ids) {
    if (const pugi::xml_attribute id = node.attribute("id"); id && !ids.emplace(id.value(), node).second) {
        throw ArtError(std::string("two elements have the id \"") + id.value() + "\"");
    }
    for (const pugi::xml_node child : node.children()) indexIds(child, ids);
}

}  // namespace

double SvgElement::number(const char* attribute) const {
    // A missing attribute reads as empty text and counts as 0.
    return value(attribute).empty() ? 0 : parseNumber(value(attribute));
}

SvgElement SvgSources::element(std::string_view file, std::string_view id) {
    const auto [entry, isNew] = files_.try_emplace(std::string(file));
    // The name is taken from the map's key because the returned element keeps a view of it, which
    // may outlive the caller's argument.
    const std::string& name = entry->first;
    File& source = entry->second;
    if (isNew) {
        const auto asset = assets_.find("art/" + name);
        if (asset == assets_.end()) throw ArtError("there is no drawing " + name);
        const std::string_view text = asset->second;
        if (const auto result = source.document.load_buffer(text.data(), text.size()); !result) {
            const auto line = std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1;
            throw ArtError(name + ":" + std::to_string(line) + ": " + result.description());
        }
        indexIds(source.document, source.ids);
    }
    if (id.empty()) return {source.document.document_element(), name};
    const auto found = source.ids.find(id);
    if (found == source.ids.end()) throw ArtError(name + " has no id \"" + std::string(id) + "\"");
    return {found->second, name};
}

SvgElement SvgSources::follow(const SvgElement& from, std::string_view reference) {
    // For "url(#a)" the bracket is at 6, so two characters from 4 on are kept: "#a".
    if (reference.starts_with("url(")) reference = reference.substr(4, reference.find(')') - 4);
    const std::size_t hash = reference.find('#');
    if (hash == std::string_view::npos || hash + 1 == reference.size()) {
        throw ArtError("\"" + std::string(reference) + "\" names no id");
    }
    const auto path = split(reference.substr(0, hash), "/");
    // Only the last part of a path counts, so "some/file.svg#id" looks in "file.svg"; a bare "#id"
    // stays in the file it came from.
    return element(path.empty() ? from.file : path.back(), reference.substr(hash + 1));
}

}  // namespace platform
