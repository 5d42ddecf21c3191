// Builds one SVG document from runs of elements and all they refer to, and records a picture of each run.
#include "platform/display/picture_batch.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

#include "platform/display/art.h"
#include "platform/display/picture.h"

namespace platform {
namespace {

// Collects runs of SVG elements in one new document, then has librsvg draw each run into a Picture
// of its own. `add` copies a run into a layer; whatever its attributes refer to is copied once
// into the definitions, through link, define and copy calling one another. `record` serialises the
// document, loads it and fills in the pointers handed to `add`, so those must stay valid until
// then. Add all runs before calling `record`. This size serves as both document size and viewport,
// so layers are drawn unscaled.
constexpr RsvgRectangle viewport{0, 0, 1280, 720};

// librsvg walks past all siblings on its way to a layer, so the layers are kept in groups of this many.
constexpr std::size_t shelfLength = 16;

bool isShape(const SvgElement& element) {
    constexpr std::array<std::string_view, 7> shapes{"path", "rect",    "circle",  "ellipse",
                                                     "line", "polygon", "polyline"};
    return std::ranges::find(shapes, element.tag()) != shapes.end();
}

// Looks at the direct parent only: a shape in a group inside a clipPath does not count.
bool isClipping(const SvgElement& element) {
    const std::string_view parent = element.node.parent().name();
    return parent == "clipPath" || parent == "mask";
}

[[noreturn]] void fail(GError* error) {
    // Frees the error when the exception leaves, after its message has been used to build the
    // ArtError.
    const Handle<GError, g_error_free> owned(error);
    throw ArtError(error->message);
}

}  // namespace

PictureBatch::PictureBatch(SvgSources& sources, bool textOnly) : sources_(sources), textOnly_(textOnly) {
    pugi::xml_node root = document_.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    root.append_attribute("width") = viewport.width;
    root.append_attribute("height") = viewport.height;
    definitions_ = root.append_child("defs");
}

// References are rewritten to the ids that `define` hands out, such as "#d0" or "url(#d0)",
// because `copy` drops the source ids. Other values pass unchanged.
std::string PictureBatch::link(const SvgElement& owner, pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()) == "href") return "#" + define(sources_.follow(owner, value));
    if (value.starts_with("url(")) return "url(#" + define(sources_.follow(owner, value)) + ")";
    return std::string(value);
}

std::string PictureBatch::define(const SvgElement& element) {
    // The entry goes in before the copying starts, so an element that refers back to itself finds
    // its id here instead of recursing without end. The number is the map's size before insertion:
    // d0, d1 and so on. Map iterators survive the insertions that the nested calls make.
    const auto [entry, isNew] = defined_.try_emplace(element.node, "d" + std::to_string(defined_.size()));
    if (isNew) copy(element, definitions_).append_attribute("id") = entry->second.c_str();
    return entry->second;
}

pugi::xml_node PictureBatch::copy(const SvgElement& element, pugi::xml_node parent) {
    // Text and other non-element nodes have no references to rewrite, so they are copied as they
    // are.
    if (element.node.type() != pugi::node_element) return parent.append_copy(element.node);
    // An empty group in a shape's place, so that whatever refers to the shape still finds it.
    if (textOnly_ && isShape(element) && !isClipping(element)) return parent.append_child("g");
    pugi::xml_node twin = parent.append_child(element.node.name());
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "id" || name.starts_with("data-")) continue;
        twin.append_attribute(attribute.name()) = link(element, attribute).c_str();
    }
    // Children carry the file of their parent, which `link` passes on when it follows their
    // references.
    for (const pugi::xml_node child : element.node.children()) copy({child, element.file}, twin);
    return twin;
}

void PictureBatch::add(const std::vector<SvgElement>& run, const Style& style, bool placed,
                       std::shared_ptr<const Picture>& picture) {
    // Only the first node of the run enters the key, so runs that begin alike must be alike. The
    // run must not be empty.
    const auto [entry, isNew] = jobs_.try_emplace({run.front().node, style, placed});
    Job& job = entry->second;
    job.receivers.push_back(&picture);
    // A repeated run only adds a receiver; its layer already stands in the document.
    if (!isNew) return;

    job.id = "p" + std::to_string(jobs_.size());
    // The size already includes this job, so jobs 1, 17, 33 and so on open a new shelf, and the
    // first `add` never meets a null one.
    if (jobs_.size() % shelfLength == 1) shelf_ = document_.document_element().append_child("g");
    pugi::xml_node layer = shelf_.append_child("g");
    layer.append_attribute("id") = job.id.c_str();
    for (const auto& [name, value] : style) layer.append_attribute(name.c_str()) = value.c_str();
    for (const SvgElement& element : run) {
        pugi::xml_node twin = copy(element, layer);
        if (placed) continue;
        // Only the run's own elements lose their placement; transforms deeper down remain. On a
        // `use`, x and y shift the content just as a translation does, so they go too.
        twin.remove_attribute("transform");
        if (element.tag() == "use") {
            twin.remove_attribute("x");
            twin.remove_attribute("y");
        }
    }
}

void PictureBatch::record() {
    std::ostringstream stream;
    // Raw format adds no indentation or line breaks, which could show up as spaces within text.
    document_.save(stream, "", pugi::format_raw);
    const std::string text = std::move(stream).str();

    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    if (!svg) fail(error);
    for (const auto& entry : jobs_) {
        const Job& job = entry.second;
        // Picture calls this function inside its constructor, so capturing locals by reference is
        // enough, and a failed rendering throws out of `record`. Receivers of earlier jobs have
        // then been filled in already.
        const auto picture = std::make_shared<const Picture>([&](cairo_t* painter) {
            if (!rsvg_handle_render_layer(svg.get(), painter, ("#" + job.id).c_str(), &viewport, &error)) fail(error);
        });
        for (auto* receiver : job.receivers) *receiver = picture;
    }
}

}  // namespace platform
