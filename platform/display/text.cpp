// Lays out, shapes and draws text with Pango, in whatever installed font has the letters.
#include "platform/display/text.h"

#include <pango/pangocairo.h>
#include <sys/mman.h>

#include <cstdio>
#include <fstream>

#include "platform/display/picture.h"

namespace platform {
namespace {

using Layout = Handle<PangoLayout, g_object_unref>;

// Every text is laid out at this size and then scaled, so that the font caches hold each face only once.
constexpr double layoutSize = 64;

Layout makeLayout(const std::string& text, const TextStyle& style, const std::string& language) {
    const Handle<PangoContext, g_object_unref> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    pango_context_set_language(context.get(), pango_language_from_string(language.empty() ? "en" : language.c_str()));

    const Handle<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), style.family.c_str());
    pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), layoutSize * PANGO_SCALE);

    Layout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    if (style.anchor > 0) {
        pango_layout_set_alignment(layout.get(), style.anchor < 1 ? PANGO_ALIGN_CENTER : PANGO_ALIGN_RIGHT);
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

Rect extentsOf(PangoLayout* layout) {
    PangoRectangle box;
    pango_layout_get_extents(layout, nullptr, &box);
    return {pango_units_to_double(box.x), pango_units_to_double(box.y), pango_units_to_double(box.width),
            pango_units_to_double(box.height)};
}

// Wraps the layout and returns the largest scale at which it keeps to the style's width and lines.
double fit(PangoLayout* layout, const TextStyle& style) {
    double scale = style.size / layoutSize;
    if (style.width <= 0) return scale;
    const double smallest = scale / 4;
    while (style.lines > 1) {
        pango_layout_set_width(layout, pango_units_from_double(style.width / scale));
        if (pango_layout_get_line_count(layout) <= style.lines || scale < smallest) break;
        scale *= 0.95;
    }
    return std::min(scale, style.width / std::max(extentsOf(layout).width, 1.0));
}

// Halfway between the first and the last baseline.
double middleBaseline(PangoLayout* layout) {
    const Handle<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(layout));
    const int first = pango_layout_iter_get_baseline(line.get());
    int last = first;
    while (pango_layout_iter_next_line(line.get())) last = pango_layout_iter_get_baseline(line.get());
    return pango_units_to_double(first + last) / 2;
}

// A few East Asian letters leave over ten megabytes of their font collection in memory, although the finished picture
// needs none of it. The mappings are read-only, so whatever is needed again comes back from the file.
void releaseFontCollections() {
    std::ifstream mappings("/proc/self/maps");
    for (std::string line; std::getline(mappings, line);) {
        char* first = nullptr;
        char* end = nullptr;
        char writable = 'w';
        if (line.ends_with(".ttc") &&
            std::sscanf(line.c_str(), "%p-%p r%c", reinterpret_cast<void**>(&first), reinterpret_cast<void**>(&end),
                        &writable) == 3 &&
            writable == '-') {
            madvise(first, static_cast<std::size_t>(end - first), MADV_DONTNEED);
        }
    }
}

bool hasEastAsianLetters(const std::string& text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE3; });
}

}  // namespace

std::shared_ptr<const Picture> setType(const std::string& text, const TextStyle& style, const std::string& language,
                                       bool caret) {
    if (text.empty() && !caret) return nullptr;
    const Layout layout = makeLayout(text, style, language);
    const double scale = fit(layout.get(), style);
    const Rect box = extentsOf(layout.get());
    const double baseline = middleBaseline(layout.get());
    auto picture = std::make_shared<const Picture>([&](cairo_t* painter) {
        cairo_translate(painter, style.origin.x, style.origin.y);
        cairo_scale(painter, scale, scale);
        cairo_translate(painter, -box.x - style.anchor * box.width, -baseline);
        pango_cairo_layout_path(painter, layout.get());
        if (caret) cairo_rectangle(painter, box.right() + 2, baseline - 0.85 * layoutSize, 5, 1.05 * layoutSize);
        setColour(painter, style.colour);
        cairo_fill(painter);
    });
    if (hasEastAsianLetters(text)) releaseFontCollections();
    return picture;
}

int missingGlyphs(const std::string& text, const TextStyle& style, const std::string& language) {
    return pango_layout_get_unknown_glyphs_count(makeLayout(text, style, language).get());
}

void releaseFonts() {
    pango_cairo_font_map_set_default(nullptr);
}

}  // namespace platform
