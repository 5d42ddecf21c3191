// Reads SVG elements into figures with their attributes, text and masks, and batches the rest as pictures.
#include "platform/display/figure_reader.h"

#include <array>

#include "platform/display/art.h"
#include "platform/display/picture_batch.h"
#include "platform/display/svg_sources.h"

namespace platform {
namespace {

using Style = PictureBatch::Style;

constexpr std::string_view dataPrefix = "data-";

// Matches by prefix, so "font" covers font-size, font-family and font-weight alike. What passes
// here is what styleOf hands down from an element to its content.
bool isInherited(std::string_view attribute) {
    constexpr std::array prefixes{"fill", "stroke", "font", "text-", "letter-", "word-", "color", "paint-order"};
    return std::ranges::any_of(prefixes, [&](const char* prefix) { return attribute.starts_with(prefix); });
}

// Elements with other tags are passed over by contentOf, with everything inside them, so a `data-`
// attribute in there makes no figure.
bool isDrawn(const SvgElement& element) {
    constexpr std::array<std::string_view, 10> tags{"g",       "use",  "path",    "rect",     "circle",
                                                    "ellipse", "line", "polygon", "polyline", "text"};
    return std::ranges::find(tags, element.tag()) != tags.end();
}

// Empty for a tag that has no outline, such as a path or a group. requireOutline turns that into
// an error; for other figures it is allowed.
Polygon outlineOf(const SvgElement& shape) {
    if (shape.tag() == "rect") {
        return cornersOf({shape.number("x"), shape.number("y"), shape.number("width"), shape.number("height")});
    }
    Polygon outline;
    if (shape.tag() == "polygon") {
        const std::vector<double> numbers = parseNumbers(shape.value("points"));
        // Takes the numbers in pairs and drops an odd one at the end: "0,0 10,0 5" gives two
        // corners.
        for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) outline.push_back({numbers[i], numbers[i + 1]});
    } else if (shape.tag() == "circle" || shape.tag() == "ellipse") {
        // A circle has only `r` and an ellipse only `rx` and `ry`, so each sum relies on an absent
        // attribute counting as zero.
        const Matrix fromUnitCircle =
            Matrix::translation(shape.number("cx"), shape.number("cy")) *
            Matrix::scaling(shape.number("r") + shape.number("rx"), shape.number("r") + shape.number("ry"));
        // One corner every 6 degrees makes a polygon of 60 corners.
        for (int degrees = 0; degrees < 360; degrees += 6) {
            outline.push_back((fromUnitCircle * Matrix::rotation(degrees)).apply(Point{1, 0}));
        }
    }
    return outline;
}

Polygon requireOutline(const SvgElement& shape) {
    Polygon outline = outlineOf(shape);
    if (outline.empty()) throw ArtError("an area, or a mask around clips, is a rect, circle, ellipse or polygon");
    return outline;
}

// The `x` and `y` of a `use` apply before its transform, and so are scaled and turned by it: with
// scale(2), an `x` of 10 moves the content by 20.
Matrix placementOf(const SvgElement& element) {
    const Matrix transform = parseTransform(element.value("transform"));
    return element.tag() == "use" ? transform * Matrix::translation(element.number("x"), element.number("y"))
                                  : transform;
}

// Expects a style that already includes the element's own attributes, as styleOf returns it. What
// it finds there is copied or parsed into the result, which keeps no view of the style.
TextStyle textStyleOf(const SvgElement& element, const Style& style) {
    const auto inherited = [&](std::string_view name, std::string_view otherwise) -> std::string_view {
        const auto found = style.find(name);
        return found == style.end() ? otherwise : found->second;
    };
    const std::string_view anchor = inherited("text-anchor", "start");
    const std::string_view weight = inherited("font-weight", "400");
    return {.origin = {element.number("x"), element.number("y")},
            .anchor = anchor == "middle" ? 0.5 : double(anchor == "end"),
            .size = parseNumber(inherited("font-size", "16")),
            .family = std::string(inherited("font-family", "Noto Sans")),
            .bold = weight == "bold" || (weight != "normal" && parseNumber(weight) >= 600),
            .colour = parseColour(inherited("fill", "#000")),
            .width = element.number("data-width"),
            .lines = std::max(1, static_cast<int>(element.number("data-lines"))),
            .inputLength = static_cast<int>(element.number("data-input")),
            .initialText = element.node.child_value()};
}

// The last frame that the figure's parts name.
int lastFrameIn(const Figure& figure) {
    // Frames count from 1, so a figure without parts is one frame long. The figure's own frames
    // and motion are left out, because they belong to the frames of the clip above it.
    int last = 1;
    for (const auto& child : figure.children) {
        for (const FrameRange range : child->frames) last = std::max(last, range.last);
        // A part with a timeline of its own counts as 1 here, as its length runs on its own
        // frames. A nameless part shares this figure's frames, so its length counts in full: if
        // something inside it moves until frame 12, this figure has at least 12 frames.
        last = std::max({last, child->motion.lastFrame(), child->timeline ? 1 : child->length});
    }
    return last;
}

// Fills in everything that the element itself says. The picture, text, children, mask and length
// come later, in FigureReader::read.
void readAttributes(const SvgElement& element, Figure& figure) {
    for (const pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with(dataPrefix)) figure.attributes.emplace(name.substr(dataPrefix.size()), attribute.value());
    }
    const auto has = [&](std::string_view key) { return figure.attributes.contains(key); };
    // Any one of these keys gives the figure its own timeline. For a text element it also decides
    // whether it becomes live text or part of a picture.
    figure.timeline = has("name") || has("clip") || has("answer") || has("phrase");
    figure.isArea = has("area");
    figure.hoverOnly = has("hover");
    figure.placement = placementOf(element);
    // An area is nothing but its outline, so it must have one. It depends on isArea, which has to
    // be set first.
    figure.outline = figure.isArea ? requireOutline(element) : outlineOf(element);
    for (const std::string_view range : split(element.value("data-frames"), " ,")) {
        figure.frames.push_back(parseFrameRange(range));
    }
    std::vector<double> pivot = parseNumbers(element.value("data-pivot"));
    // Pads with zeros or cuts, so that both coordinates can be read below: no pivot gives (0, 0),
    // and "5" gives (5, 0).
    pivot.resize(2);
    figure.motion = Motion(element.value("data-motion"), {pivot[0], pivot[1]});
}

class FigureReader {
public:
    FigureReader(const Assets& assets, bool textOnly) : sources_(assets), batch_(sources_, textOnly) {}

    // The root gets its ancestors' style, since it may lie deep inside the file, and becomes a
    // timeline whatever its attributes say. The batch is recorded once, after the whole tree has
    // been read and every picture has been added.
    std::shared_ptr<const Figure> readRoot(std::string_view file, std::string_view id) {
        const SvgElement root = sources_.element(file, id);
        const std::shared_ptr<Figure> figure = read(root, styleAround(root));
        figure->timeline = true;
        batch_.record();
        return figure;
    }

private:
    // Chooses one of four forms: live text, a figure with children, a bare area without a picture,
    // or a single picture. The picture's slot lies in a figure on the heap, so it stays in place
    // while the tree around it grows.
    std::shared_ptr<Figure> read(const SvgElement& element, const Style& around) {
        auto figure = std::make_shared<Figure>();
        readAttributes(element, *figure);
        if (element.tag() == "text" && figure->timeline) {
            figure->text = textStyleOf(element, styleOf(element, around));
        } else if (element.tag() == "svg" || holdsFigures(element)) {
            readChildren(element, styleOf(element, around), *figure);
            figure->mask = maskOf(element);
        } else if (!figure->isArea) {
            batch_.add({element}, around, false, figure->picture);
        }
        // Comes after the children have been read, because without a `data-length` the length is
        // worked out from them.
        const auto length = figure->attribute("length");
        figure->length = length ? static_cast<int>(parseNumber(*length)) : lastFrameIn(*figure);
        return figure;
    }

    // Keeps the order of the drawing, which is the order of painting. Two paths, a group with
    // `data-name` and a rect become three children: scenery of two elements, the figure, and
    // scenery of one.
    void readChildren(const SvgElement& element, const Style& style, Figure& figure) {
        std::vector<SvgElement> run;
        const auto endRun = [&] {
            if (run.empty()) return;
            // Scenery keeps the defaults of a figure: no attributes, an identity placement and
            // every frame.
            auto scenery = std::make_shared<Figure>();
            batch_.add(run, style, true, scenery->picture);
            figure.children.push_back(std::move(scenery));
            run.clear();
        };
        for (const SvgElement& child : contentOf(element)) {
            if (isFigure(child)) {
                // Ends the run before the figure is added; otherwise the elements before it would
                // be painted over it.
                endRun();
                figure.children.push_back(read(child, style));
            } else {
                run.push_back(child);
            }
        }
        endRun();
    }

    // The content of a `use` is the one element that it refers to, so figures are found through
    // references just as they are through nesting.
    std::vector<SvgElement> contentOf(const SvgElement& element) {
        if (element.tag() == "use") return {sources_.follow(element, element.value("href"))};
        std::vector<SvgElement> content;
        for (const pugi::xml_node node : element.node.children()) {
            if (const SvgElement child{node, element.file}; isDrawn(child)) content.push_back(child);
        }
        return content;
    }

    // Together with holdsFigures, searches the tree downwards: one `data-` attribute makes figures
    // of all the elements that enclose it, up to the one being read.
    bool isFigure(const SvgElement& element) {
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            if (std::string_view(attribute.name()).starts_with(dataPrefix)) return true;
        }
        return holdsFigures(element);
    }

    bool holdsFigures(const SvgElement& element) {
        // The answer is stored as false before the search begins, so a `use` that leads back to
        // this node finds an entry and the search ends. The reference stays valid while the
        // recursion adds others, as a std::map does not move its entries.
        const auto [entry, isNew] = holdsFigures_.try_emplace(element.node, false);
        if (isNew) {
            entry->second = std::ranges::any_of(contentOf(element), [&](const auto& child) { return isFigure(child); });
        }
        return entry->second;
    }

    // Takes only the first child of the clip path, with that child's own transform applied. Throws
    // if that child has no outline.
    std::optional<Polygon> maskOf(const SvgElement& element) {
        if (element.value("clip-path").empty()) return std::nullopt;
        const SvgElement clipPath = sources_.follow(element, element.value("clip-path"));
        const SvgElement shape{clipPath.node.first_child(), clipPath.file};
        return placementOf(shape).apply(requireOutline(shape));
    }

    // Takes the style by value: the element's attributes replace inherited ones in a copy, and its
    // siblings don't see them.
    Style styleOf(const SvgElement& element, Style style) {
        for (const pugi::xml_attribute attribute : element.node.attributes()) {
            if (isInherited(attribute.name())) style[attribute.name()] = batch_.link(element, attribute);
        }
        return style;
    }

    // Recurses to the top of the document and applies styles on the way back, so the nearest
    // ancestor has the last word.
    Style styleAround(const SvgElement& element) {
        const SvgElement parent{element.node.parent(), element.file};
        return parent.node.empty() ? Style{} : styleOf(parent, styleAround(parent));
    }

    // Must stay above batch_, which is constructed from it; members are initialised in the order
    // of their declaration.
    SvgSources sources_;
    PictureBatch batch_;
    std::map<pugi::xml_node, bool> holdsFigures_;
};

// Makes a new reader for each call, so the holdsFigures_ answers last for one reading. An error is
// thrown again as an ArtError, with the file's name in front.
std::shared_ptr<const Figure> read(const Assets& assets, std::string_view file, std::string_view id, bool textOnly) {
    try {
        return FigureReader(assets, textOnly).readRoot(file, id);
    } catch (const ArtError& error) {
        throw ArtError("reading " + std::string(file) + ": " + error.what());
    }
}

}  // namespace

std::shared_ptr<const Figure> readFigure(const Assets& assets, std::string_view file, std::string_view id) {
    return read(assets, file, id, false);
}

std::shared_ptr<const Figure> readTextOnly(const Assets& assets, std::string_view file) {
    return read(assets, file, {}, true);
}

}  // namespace platform
