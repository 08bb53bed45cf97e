#include <aihost/render.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>

#include <cairo-ft.h>
#include <cairo-svg.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <aihost/text_frames.h>
#include <aihost/utf.h>

#include "paints.h"

namespace aihost {

namespace {

// Around the art when the document has no artboard to be the page.
constexpr AIReal kMargin = 36;
// Text has no layout yet: a frame shows as a box of this size, its anchor the lower left,
// and its first line inside it, cut at the box, in a plain face of one size and colour.
constexpr AIReal kTextBoxWidth = 100;
constexpr AIReal kTextBoxHeight = 20;
constexpr double kTextSize = 10;
constexpr double kTextInset = 2;     // from the box's left edge
constexpr double kTextBaseline = 6;  // above the box's bottom edge
constexpr const char* kTextFace = "sans-serif";
constexpr double kPlacedGrey = 0.85;
constexpr double kOutlineGrey = 0.5;
constexpr double kOutlineWidth = 0.5;
constexpr double kTextDashes[] = {3, 2};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Face = std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)>;
// What drawing a document looks up: the text each frame shows of its story, the face it is
// drawn in, and the document whose resources paint names.
struct Drawing {
    const DocumentSpec& document;
    std::map<const ArtSpec*, std::u16string> shown;
    cairo_font_face_t* face = nullptr;
};

// Grows a rectangle (top above bottom) to hold a point.
struct Extent {
    bool empty = true;
    AIRealRect rect{0, 0, 0, 0};
    void add(AIRealPoint p) {
        if (empty) {
            rect = {p.h, p.v, p.h, p.v};
            empty = false;
            return;
        }
        rect = {std::min(rect.left, p.h), std::max(rect.top, p.v), std::max(rect.right, p.h), std::min(rect.bottom, p.v)};
    }
    void add(const AIRealRect& r) {
        add(AIRealPoint{r.left, r.top});
        add(AIRealPoint{r.right, r.bottom});
    }
};

AIRealRect textBox(const TextFrame& frame) {
    return {frame.anchor.h, frame.anchor.v + kTextBoxHeight, frame.anchor.h + kTextBoxWidth, frame.anchor.v};
}

void addArtExtent(Extent& extent, const ArtSpec& art) {
    const ArtProperties& p = art.properties;
    if (p.type == ArtType::Path && !p.guide) {
        for (const Anchor& a : p.anchors) {
            extent.add(a.point);
            extent.add(a.in);
            extent.add(a.out);
        }
    } else if (p.type == ArtType::Placed || p.type == ArtType::Raster) {
        extent.add(p.bounds);
    } else if (p.type == ArtType::TextFrame) {
        extent.add(textBox(p.frame));
    }
    for (const ArtSpec& child : art.art) addArtExtent(extent, child);
}

void addLayerExtent(Extent& extent, const LayerSpec& layer) {
    if (!layer.properties.visible) return;
    for (const LayerSpec& sublayer : layer.sublayers) addLayerExtent(extent, sublayer);
    for (const ArtSpec& art : layer.art) addArtExtent(extent, art);
}

// The active artboard, or else the visible art's bounds and a margin.
AIRealRect pageOf(const DocumentSpec& document) {
    if (!document.artboards.empty()) {
        const auto active = static_cast<std::size_t>(std::max(document.activeArtboard, 0));
        return document.artboards[std::min(active, document.artboards.size() - 1)].bounds;
    }
    Extent extent;
    for (const LayerSpec& layer : document.layers) addLayerExtent(extent, layer);
    if (extent.empty) extent.add(AIRealPoint{0, 0});  // nothing visible: a page of the margin alone
    const AIRealRect r = extent.rect;
    return {r.left - kMargin, r.top + kMargin, r.right + kMargin, r.bottom - kMargin};
}

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgb(cr, c.red, c.green, c.blue); }

void rectangle(cairo_t* cr, const AIRealRect& r) {
    cairo_rectangle(cr, r.left, r.bottom, r.right - r.left, r.top - r.bottom);
}

// The path's outline as the current cairo path: a cubic Bézier from each anchor's out
// control point to the next one's in control point.
void tracePath(cairo_t* cr, const ArtProperties& path) {
    const std::vector<Anchor>& anchors = path.anchors;
    if (anchors.empty()) return;
    cairo_move_to(cr, anchors[0].point.h, anchors[0].point.v);
    const std::size_t segments = path.closed ? anchors.size() : anchors.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Anchor& from = anchors[i];
        const Anchor& to = anchors[(i + 1) % anchors.size()];
        cairo_curve_to(cr, from.out.h, from.out.v, to.in.h, to.in.v, to.point.h, to.point.v);
    }
    if (path.closed) cairo_close_path(cr);
}

void drawPath(cairo_t* cr, const ArtProperties& path, const DocumentSpec& document) {
    if (path.guide) return;
    const PathStyle& style = path.style;
    tracePath(cr, path);
    if (style.fill) {
        setColor(cr, paints::shown(*style.fill, document));
        cairo_fill_preserve(cr);
    }
    if (style.stroke) {
        setColor(cr, paints::shown(*style.stroke, document));
        cairo_set_line_width(cr, style.strokeWidth);
        cairo_set_dash(cr, style.dashes.data(), static_cast<int>(style.dashes.size()), 0);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// A thin grey line along the current path, solid or dashed; the path is used up.
void outline(cairo_t* cr, const double* dashes, int dashCount) {
    cairo_set_source_rgb(cr, kOutlineGrey, kOutlineGrey, kOutlineGrey);
    cairo_set_line_width(cr, kOutlineWidth);
    cairo_set_dash(cr, dashes, dashCount, 0);
    cairo_stroke(cr);
}

// Placed and raster art: a light grey box, outlined.
void drawPlacedBox(cairo_t* cr, const AIRealRect& bounds) {
    rectangle(cr, bounds);
    cairo_set_source_rgb(cr, kPlacedGrey, kPlacedGrey, kPlacedGrey);
    cairo_fill_preserve(cr);
    outline(cr, nullptr, 0);
}

// The text up to its first paragraph or line end.
std::string firstLine(const std::u16string& text) {
    return utf::utf16ToUtf8(text.substr(0, text.find_first_of(u"\r\n")));
}

// The plain face's file as fontconfig chooses it, asked under a configuration of our own
// that is destroyed afterwards, so none of fontconfig's memory stays behind. Null when the
// machine has no font.
Face plainFace() {
    Face face(nullptr, &cairo_font_face_destroy);
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(kTextFace));
    if (!config || !wanted) {
        if (wanted) FcPatternDestroy(wanted);
        if (config) FcConfigDestroy(config);
        return face;
    }
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPattern* source = FcPatternCreate();
        FcPatternAddString(source, FC_FILE, file);
        FcPatternAddInteger(source, FC_INDEX, index);
        face.reset(cairo_ft_font_face_create_for_pattern(source));
        FcPatternDestroy(source);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return face;
}

// The frame's first line in black inside its box; glyphs are drawn upright although the
// page's coordinates have up as +v.
void drawFrameText(cairo_t* cr, const AIRealRect& box, const std::u16string& text, cairo_font_face_t* face) {
    const std::string line = firstLine(text);
    if (line.empty() || !face) return;
    cairo_save(cr);
    rectangle(cr, box);
    cairo_clip(cr);
    cairo_set_font_face(cr, face);
    cairo_matrix_t upright;
    cairo_matrix_init_scale(&upright, kTextSize, -kTextSize);
    cairo_set_font_matrix(cr, &upright);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, box.left + kTextInset, box.bottom + kTextBaseline);
    cairo_show_text(cr, line.c_str());
    cairo_restore(cr);
}

void drawTextFrame(cairo_t* cr, const ArtSpec& art, const Drawing& drawing) {
    const AIRealRect box = textBox(art.properties.frame);
    if (const auto it = drawing.shown.find(&art); it != drawing.shown.end()) drawFrameText(cr, box, it->second, drawing.face);
    rectangle(cr, box);
    outline(cr, kTextDashes, static_cast<int>(std::size(kTextDashes)));
}

void drawArt(cairo_t* cr, const ArtSpec& art, const Drawing& drawing);

// A group's art back to front; a clip group clips to its first art when that is a path.
void drawHeldArt(cairo_t* cr, const ArtSpec& holder, const Drawing& drawing) {
    cairo_save(cr);
    const bool clips = holder.properties.type == ArtType::Group && holder.properties.clipped && !holder.art.empty() &&
                       holder.art.front().properties.type == ArtType::Path;
    if (clips) {
        tracePath(cr, holder.art.front().properties);
        cairo_clip(cr);
    }
    for (auto it = holder.art.rbegin(); it != holder.art.rend(); ++it) drawArt(cr, *it, drawing);
    cairo_restore(cr);
}

void drawArt(cairo_t* cr, const ArtSpec& art, const Drawing& drawing) {
    const ArtProperties& p = art.properties;
    switch (p.type) {
        case ArtType::Path:
            drawPath(cr, p, drawing.document);
            break;
        case ArtType::Placed:
        case ArtType::Raster:
            drawPlacedBox(cr, p.bounds);
            break;
        case ArtType::TextFrame:
            drawTextFrame(cr, art, drawing);
            break;
        default:
            if (holdsArt(p.type)) drawHeldArt(cr, art, drawing);
            break;
    }
}

// A visible layer: its own art behind its sublayers, each list back to front.
void drawLayer(cairo_t* cr, const LayerSpec& layer, const Drawing& drawing) {
    if (!layer.properties.visible) return;
    for (auto it = layer.art.rbegin(); it != layer.art.rend(); ++it) drawArt(cr, *it, drawing);
    for (auto it = layer.sublayers.rbegin(); it != layer.sublayers.rend(); ++it) drawLayer(cr, *it, drawing);
}

// The white page and the layers back to front, in the document's coordinates (up is +v).
void drawDocument(cairo_surface_t* surface, const DocumentSpec& document, const AIRealRect& page) {
    const Context cr(cairo_create(surface), &cairo_destroy);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    cairo_matrix_t toPage;
    cairo_matrix_init(&toPage, 1, 0, 0, -1, -page.left, page.top);
    cairo_set_matrix(cr.get(), &toPage);
    Drawing drawing{document, {}, nullptr};
    for (ShownText& shown : shownTexts(document))
        if (!shown.text.empty()) drawing.shown.emplace(shown.art, std::move(shown.text));
    // Fonts are looked up only for a document with text to show.
    const Face face = drawing.shown.empty() ? Face(nullptr, &cairo_font_face_destroy) : plainFace();
    drawing.face = face.get();
    for (auto it = document.layers.rbegin(); it != document.layers.rend(); ++it) drawLayer(cr.get(), *it, drawing);
}

void check(cairo_status_t status, const std::string& path) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw RenderError("aihost: cannot render \"" + path + "\": " + cairo_status_to_string(status));
}

}  // namespace

std::optional<PictureFormat> pictureFormat(const std::string& path) {
    const std::filesystem::path extension = std::filesystem::path(path).extension();
    if (extension == ".png") return PictureFormat::Png;
    if (extension == ".svg") return PictureFormat::Svg;
    return std::nullopt;
}

void renderDocument(const DocumentSpec& document, const std::string& path) {
    const std::optional<PictureFormat> format = pictureFormat(path);
    if (!format) throw RenderError("aihost: cannot render \"" + path + "\": not a .png or .svg file");
    const AIRealRect page = pageOf(document);
    const double width = page.right - page.left, height = page.top - page.bottom;
    if (*format == PictureFormat::Svg) {
        const Surface surface(cairo_svg_surface_create(path.c_str(), width, height), &cairo_surface_destroy);
        check(cairo_surface_status(surface.get()), path);
        drawDocument(surface.get(), document, page);
        cairo_surface_finish(surface.get());
        check(cairo_surface_status(surface.get()), path);
        return;
    }
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(width)),
                                                     static_cast<int>(std::ceil(height))),
                          &cairo_surface_destroy);
    check(cairo_surface_status(surface.get()), path);
    drawDocument(surface.get(), document, page);
    check(cairo_surface_write_to_png(surface.get(), path.c_str()), path);
}

}  // namespace aihost
