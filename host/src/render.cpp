#include <aihost/render.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <win32/drawing_library.h>

#include <aihost/text_frames.h>
#include <aihost/utf.h>

#include "paints.h"
#include "replace_file.h"
#include "text/features_values.h"
#include "text/text_layout.h"

namespace aihost {

namespace {

// Around the art beyond the artboard, or around all of it when there is no artboard.
constexpr AIReal kMargin = 36;
// An area frame shows as a box of this size, its anchor the lower left, and its first line
// inside it, cut at the box, in a plain face of one size and colour. Point text is drawn
// as the host lays it out, each character in its font, size and fill colour.
constexpr AIReal kTextBoxWidth = 100;
constexpr AIReal kTextBoxHeight = 20;
constexpr double kTextSize = 10;
constexpr double kTextInset = 2;     // from the box's left edge
constexpr double kTextBaseline = 6;  // above the box's bottom edge
constexpr const char* kTextFace = "sans-serif";
constexpr double kPlacedGrey = 0.85;
// Around the artboard, where art beyond it is drawn.
constexpr double kPasteboardGrey = 0.9;
constexpr double kOutlineGrey = 0.5;
constexpr double kOutlineWidth = 0.5;
constexpr double kTextDashes[] = {3, 2};
// The most pixels across and down of cairo's image surfaces.
constexpr double kMaxPixels = 32767;

// cairo and fontconfig come through the stand-ins' table, loaded at the first picture.
using win32::drawingLibrary;
using win32::DrawingLibrary;
using Surface = std::unique_ptr<cairo_surface_t, win32::DrawingRelease<&DrawingLibrary::cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, win32::DrawingRelease<&DrawingLibrary::cairo_destroy>>;
using Face = std::unique_ptr<cairo_font_face_t, win32::DrawingRelease<&DrawingLibrary::cairo_font_face_destroy>>;
// Character and paint attributes of the text engine's features (see sdk/ate_feature_list.h).
constexpr std::int32_t kFontAttribute = 5;
constexpr std::int32_t kFillColorAttribute = 59;

Face findFace(const char* name);

// What drawing a document looks up: the text each frame shows of its story, the plain face
// and the faces of the fonts text names (found on first use), and the document whose
// resources paint names; and where the runs of text drawn are noted, if anywhere.
struct Drawing {
    const DocumentSpec& document;
    std::vector<DrawnText>* drawnTexts = nullptr;
    std::map<const ArtSpec*, std::u16string> shown;
    cairo_font_face_t* face = nullptr;
    mutable std::map<std::string, Face> faces;
    cairo_font_face_t* faceNamed(const std::string& name) const {
        auto it = faces.find(name);
        if (it == faces.end()) it = faces.emplace(name, findFace(name.c_str())).first;
        return it->second ? it->second.get() : face;
    }
};

bool isPointText(const TextFrame& frame) { return frame.kind == FrameKind::Point; }

// Its lines and bounds: drawing needs no glyph boxes.
text_layout::Layout pointLayout(const TextFrame& frame, const std::u16string& text) {
    // The frame's character records belong to its text only when it shows its whole story.
    static const std::vector<TextCharacter> none;
    const bool own = text.size() == frame.story.characters.size();
    return text_layout::layout(frame.anchor, text, own ? frame.story.characters : none, text_layout::Glyphs::Skipped);
}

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
    if (isPointText(frame) && !frame.story.text.empty()) return pointLayout(frame, frame.story.text).bounds;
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

const AIRealRect* activeArtboard(const DocumentSpec& document) {
    if (document.artboards.empty()) return nullptr;
    const auto active = static_cast<std::size_t>(std::max(document.activeArtboard, 0));
    return &document.artboards[std::min(active, document.artboards.size() - 1)].bounds;
}

AIRealRect grown(const AIRealRect& r, AIReal by) { return {r.left - by, r.top + by, r.right + by, r.bottom - by}; }

bool holds(const AIRealRect& outer, const AIRealRect& inner) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top <= outer.top && inner.bottom >= outer.bottom;
}

AIRealRect unite(const AIRealRect& a, const AIRealRect& b) {
    return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// What the picture shows: the active artboard (with the art beyond it and a margin when
// the whole pasteboard is asked for), or without an artboard the visible art and a margin.
AIRealRect pageOf(const DocumentSpec& document, RenderArea area) {
    const AIRealRect* artboard = activeArtboard(document);
    if (artboard != nullptr && area == RenderArea::Artboard) return *artboard;  // a print needs no walk
    Extent extent;
    for (const LayerSpec& layer : document.layers) addLayerExtent(extent, layer);
    if (artboard != nullptr) {
        if (extent.empty || holds(*artboard, extent.rect)) return *artboard;
        return unite(*artboard, grown(extent.rect, kMargin));
    }
    if (extent.empty) extent.add(AIRealPoint{0, 0});  // nothing visible: a page of the margin alone
    return grown(extent.rect, kMargin);
}

void setColor(cairo_t* cr, const Color& c) { drawingLibrary().cairo_set_source_rgb(cr, c.red, c.green, c.blue); }

void rectangle(cairo_t* cr, const AIRealRect& r) {
    drawingLibrary().cairo_rectangle(cr, r.left, r.bottom, r.right - r.left, r.top - r.bottom);
}

// The path's outline as the current cairo path: a cubic Bézier from each anchor's out
// control point to the next one's in control point.
void tracePath(cairo_t* cr, const ArtProperties& path) {
    const std::vector<Anchor>& anchors = path.anchors;
    if (anchors.empty()) return;
    drawingLibrary().cairo_move_to(cr, anchors[0].point.h, anchors[0].point.v);
    const std::size_t segments = path.closed ? anchors.size() : anchors.size() - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        const Anchor& from = anchors[i];
        const Anchor& to = anchors[(i + 1) % anchors.size()];
        drawingLibrary().cairo_curve_to(cr, from.out.h, from.out.v, to.in.h, to.in.v, to.point.h, to.point.v);
    }
    if (path.closed) drawingLibrary().cairo_close_path(cr);
}

// Dashes cairo can draw: none negative or not a number, not all zero. Others (all zero in a
// file, negative or not numbers through the path style suite) stroke solid.
bool drawableDashes(const std::vector<AIReal>& dashes) {
    AIReal total = 0;
    for (const AIReal dash : dashes) {
        if (!(dash >= 0 && std::isfinite(dash))) return false;
        total += dash;
    }
    return total > 0 && std::isfinite(total);
}

void drawPath(cairo_t* cr, const ArtProperties& path, const DocumentSpec& document) {
    if (path.guide) return;
    const PathStyle& style = path.style;
    tracePath(cr, path);
    if (style.fill) {
        setColor(cr, paints::shown(*style.fill, document));
        drawingLibrary().cairo_fill_preserve(cr);
    }
    if (style.stroke) {
        setColor(cr, paints::shown(*style.stroke, document));
        drawingLibrary().cairo_set_line_width(cr, style.strokeWidth);
        const bool dashed = drawableDashes(style.dashes);
        drawingLibrary().cairo_set_dash(cr, dashed ? style.dashes.data() : nullptr,
                                        dashed ? static_cast<int>(style.dashes.size()) : 0, 0);
        drawingLibrary().cairo_stroke_preserve(cr);
    }
    drawingLibrary().cairo_new_path(cr);
}

// A thin grey line along the current path, solid or dashed; the path is used up.
void outline(cairo_t* cr, const double* dashes, int dashCount) {
    drawingLibrary().cairo_set_source_rgb(cr, kOutlineGrey, kOutlineGrey, kOutlineGrey);
    drawingLibrary().cairo_set_line_width(cr, kOutlineWidth);
    drawingLibrary().cairo_set_dash(cr, dashes, dashCount, 0);
    drawingLibrary().cairo_stroke(cr);
}

// Placed and raster art: a light grey box, outlined.
void drawPlacedBox(cairo_t* cr, const AIRealRect& bounds) {
    rectangle(cr, bounds);
    drawingLibrary().cairo_set_source_rgb(cr, kPlacedGrey, kPlacedGrey, kPlacedGrey);
    drawingLibrary().cairo_fill_preserve(cr);
    outline(cr, nullptr, 0);
}

// What cairo is handed of the text: it refuses noncharacters (U+FDD0 to U+FDEF and the last
// two of each plane), which no font maps, so each shows as the replacement character;
// controls and line separators inside a line take a space's place.
std::string drawableText(std::u16string_view units) {
    std::u32string points = utf::decodeUtf16(units);
    for (char32_t& c : points) {
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029) c = U' ';
        else if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) c = utf::kReplacement;
    }
    return utf::encodeUtf8(points);
}

// The text up to its first paragraph or line end.
std::string firstLine(const std::u16string& text) { return drawableText(std::u16string_view(text).substr(0, text.find_first_of(u"\r\n"))); }

// The plain face's file as fontconfig chooses it, asked under a configuration of our own
// that is destroyed afterwards, so none of fontconfig's memory stays behind. Null when the
// machine has no font.
Face findFace(const char* name) {
    Face face;
    FcConfig* config = drawingLibrary().FcInitLoadConfigAndFonts();
    FcPattern* wanted = drawingLibrary().FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!config || !wanted) {
        if (wanted) drawingLibrary().FcPatternDestroy(wanted);
        if (config) drawingLibrary().FcConfigDestroy(config);
        return face;
    }
    drawingLibrary().FcConfigSubstitute(config, wanted, FcMatchPattern);
    drawingLibrary().FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = drawingLibrary().FcFontMatch(config, wanted, &result);
    FcChar8* file = nullptr;
    if (match && drawingLibrary().FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        drawingLibrary().FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPattern* source = drawingLibrary().FcPatternCreate();
        drawingLibrary().FcPatternAddString(source, FC_FILE, file);
        drawingLibrary().FcPatternAddInteger(source, FC_INDEX, index);
        face.reset(drawingLibrary().cairo_ft_font_face_create_for_pattern(source));
        drawingLibrary().FcPatternDestroy(source);
    }
    if (match) drawingLibrary().FcPatternDestroy(match);
    drawingLibrary().FcPatternDestroy(wanted);
    drawingLibrary().FcConfigDestroy(config);
    return face;
}

Face plainFace() { return findFace(kTextFace); }

// A text fill colour as RGB; black when the character has none the picture can show.
void setTextColor(cairo_t* cr, const TextCharacter* character, const DocumentSpec& document) {
    double r = 0, g = 0, b = 0;
    const auto* values = character ? &character->look().features.values : nullptr;
    const auto it = values ? values->find(kFillColorAttribute) : decltype(values->end()){};
    if (values && it != values->end()) {
        const AIColor color = features::decodePaint(it->second);
        if (const auto custom = features::decodeCustomPaint(it->second)) {
            Paint paint;
            paint.kind = PaintKind::Custom;
            paint.resource = custom->first;
            paint.tint = custom->second;
            const Color shown = paints::shown(paint, document);
            r = shown.red, g = shown.green, b = shown.blue;
        } else if (color.kind == kThreeColor) {
            r = color.c.rgb.red, g = color.c.rgb.green, b = color.c.rgb.blue;
        } else if (color.kind == kGrayColor) {
            r = g = b = 1 - color.c.g.gray;
        } else if (color.kind == kFourColor) {
            const double k = 1 - color.c.f.black;
            r = (1 - color.c.f.cyan) * k, g = (1 - color.c.f.magenta) * k, b = (1 - color.c.f.yellow) * k;
        }
    }
    drawingLibrary().cairo_set_source_rgb(cr, r, g, b);
}

// The text from the current point on in one face, size and colour, upright although the
// page's +v is up; the current point moves on to its end.
void showText(cairo_t* cr, const std::string& text, cairo_font_face_t* face, double size, const std::string& font,
              const Drawing& drawing) {
    drawingLibrary().cairo_set_font_face(cr, face);
    cairo_matrix_t upright;
    drawingLibrary().cairo_matrix_init_scale(&upright, size, -size);
    drawingLibrary().cairo_set_font_matrix(cr, &upright);
    double h = 0, v = 0;
    drawingLibrary().cairo_get_current_point(cr, &h, &v);
    drawingLibrary().cairo_show_text(cr, text.c_str());
    if (drawing.drawnTexts) drawing.drawnTexts->push_back({text, {h, v}, size, font});
}

// A character feature's value as the text engine keeps it; empty when it has none.
std::string featureText(const TextCharacter* character, std::int32_t attribute) {
    if (!character) return {};
    const auto& values = character->look().features.values;
    const auto it = values.find(attribute);
    return it == values.end() ? std::string() : it->second;
}

// Whether two characters draw alike: the same font, size and fill.
bool drawnAlike(const TextCharacter* a, const TextCharacter* b) {
    return text_layout::sizeOf(a) == text_layout::sizeOf(b) && featureText(a, kFontAttribute) == featureText(b, kFontAttribute) &&
           featureText(a, kFillColorAttribute) == featureText(b, kFillColorAttribute);
}

// Each line of a point frame from where the host's layout starts it, as runs of characters
// that draw alike, each run one string in its font's own glyphs and advances, the next one
// going on where it ends. The layout's boxes stay the host's metrics; only the ink follows
// the font.
void drawPointText(cairo_t* cr, const TextFrame& frame, const std::u16string& text, const Drawing& drawing) {
    const text_layout::Layout layout = pointLayout(frame, text);
    const bool own = text.size() == frame.story.characters.size();
    const auto character = [&](std::size_t i) { return own ? &frame.story.characters[i] : nullptr; };
    for (const text_layout::Line& line : layout.lines) {
        drawingLibrary().cairo_move_to(cr, line.left, line.baseline);
        for (std::size_t start = line.start, end = start; start < line.end; start = end) {
            const TextCharacter* first = character(start);
            // A surrogate pair stays whole.
            for (++end; end < line.end && (drawnAlike(character(end), first) || (text[end] >= 0xDC00 && text[end] <= 0xDFFF));)
                ++end;
            const AIReal size = text_layout::sizeOf(first);
            // A size of 0 or not a number (the features hold any text) shows nothing, and cairo
            // would take its matrix for an error.
            if (!(size > 0 && std::isfinite(size))) continue;
            const std::string font = featureText(first, kFontAttribute);
            cairo_font_face_t* face = font.empty() ? drawing.face : drawing.faceNamed(font);
            if (!face) continue;
            setTextColor(cr, first, drawing.document);
            showText(cr, drawableText(std::u16string_view(text).substr(start, end - start)), face, size, font, drawing);
        }
    }
}

// The frame's first line in black inside its box.
void drawFrameText(cairo_t* cr, const AIRealRect& box, const std::u16string& text, const Drawing& drawing) {
    const std::string line = firstLine(text);
    if (line.empty() || !drawing.face) return;
    drawingLibrary().cairo_save(cr);
    rectangle(cr, box);
    drawingLibrary().cairo_clip(cr);
    drawingLibrary().cairo_set_source_rgb(cr, 0, 0, 0);
    drawingLibrary().cairo_move_to(cr, box.left + kTextInset, box.bottom + kTextBaseline);
    showText(cr, line, drawing.face, kTextSize, "", drawing);
    drawingLibrary().cairo_restore(cr);
}

void drawTextFrame(cairo_t* cr, const ArtSpec& art, const Drawing& drawing) {
    const TextFrame& frame = art.properties.frame;
    const AIRealRect box = textBox(frame);
    if (const auto it = drawing.shown.find(&art); it != drawing.shown.end()) {
        if (isPointText(frame)) {
            drawPointText(cr, frame, it->second, drawing);
        } else {
            drawFrameText(cr, box, it->second, drawing);
        }
    }
    rectangle(cr, box);
    outline(cr, kTextDashes, static_cast<int>(std::size(kTextDashes)));
}

void drawArt(cairo_t* cr, const ArtSpec& art, const Drawing& drawing);

// A group's art back to front; a clip group clips to its first art when that is a path.
void drawHeldArt(cairo_t* cr, const ArtSpec& holder, const Drawing& drawing) {
    drawingLibrary().cairo_save(cr);
    const bool clips = holder.properties.type == ArtType::Group && holder.properties.clipped && !holder.art.empty() &&
                       holder.art.front().properties.type == ArtType::Path;
    if (clips) {
        tracePath(cr, holder.art.front().properties);
        drawingLibrary().cairo_clip(cr);
    }
    for (auto it = holder.art.rbegin(); it != holder.art.rend(); ++it) drawArt(cr, *it, drawing);
    drawingLibrary().cairo_restore(cr);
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
// Cairo stops drawing at its first error, so the answer is checked: a picture with art left
// out is never taken for the document.
cairo_status_t drawDocument(cairo_surface_t* surface, const DocumentSpec& document, const AIRealRect& page,
                            double scale, std::vector<DrawnText>* drawnTexts) {
    const Context cr(drawingLibrary().cairo_create(surface));
    const AIRealRect* artboard = activeArtboard(document);
    const bool pasteboard = artboard != nullptr && !holds(*artboard, page);
    if (pasteboard) drawingLibrary().cairo_set_source_rgb(cr.get(), kPasteboardGrey, kPasteboardGrey, kPasteboardGrey);
    else drawingLibrary().cairo_set_source_rgb(cr.get(), 1, 1, 1);
    drawingLibrary().cairo_paint(cr.get());
    cairo_matrix_t toPage;
    drawingLibrary().cairo_matrix_init(&toPage, scale, 0, 0, -scale, -page.left * scale, page.top * scale);
    drawingLibrary().cairo_set_matrix(cr.get(), &toPage);
    if (pasteboard) {
        drawingLibrary().cairo_set_source_rgb(cr.get(), 1, 1, 1);
        rectangle(cr.get(), *artboard);
        drawingLibrary().cairo_fill(cr.get());
    }
    Drawing drawing{document, drawnTexts, {}, nullptr, {}};
    for (ShownText& shown : shownTexts(document))
        if (!shown.text.empty()) drawing.shown.emplace(shown.art, std::move(shown.text));
    // Fonts are looked up only for a document with text to show.
    const Face face = drawing.shown.empty() ? Face() : plainFace();
    drawing.face = face.get();
    for (auto it = document.layers.rbegin(); it != document.layers.rend(); ++it) drawLayer(cr.get(), *it, drawing);
    return drawingLibrary().cairo_status(cr.get());
}

void check(cairo_status_t status, const std::string& path) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw RenderError("aihost: cannot render \"" + path + "\": " + drawingLibrary().cairo_status_to_string(status));
}

// Cairo's output, gathered in memory so that only a whole picture reaches the file.
cairo_status_t append(void* picture, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(picture)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<PictureFormat> pictureFormat(const std::string& path) {
    const std::filesystem::path extension = std::filesystem::path(path).extension();
    if (extension == ".png") return PictureFormat::Png;
    if (extension == ".svg") return PictureFormat::Svg;
    return std::nullopt;
}

void renderDocument(const DocumentSpec& document, const std::string& path, const RenderOptions& options) {
    const std::optional<PictureFormat> format = pictureFormat(path);
    if (!format) throw RenderError("aihost: cannot render \"" + path + "\": not a .png or .svg file");
    const AIRealRect page = pageOf(document, options.area);
    const double width = page.right - page.left, height = page.top - page.bottom;
    std::string picture;
    if (*format == PictureFormat::Svg) {
        const Surface surface(drawingLibrary().cairo_svg_surface_create_for_stream(append, &picture, width, height));
        check(drawingLibrary().cairo_surface_status(surface.get()), path);
        check(drawDocument(surface.get(), document, page, 1, options.drawnTexts), path);
        drawingLibrary().cairo_surface_finish(surface.get());
        check(drawingLibrary().cairo_surface_status(surface.get()), path);
    } else {
        const double scale = double(options.dpi) / kPointsPerInch;
        const double pixelsAcross = std::ceil(width * scale), pixelsDown = std::ceil(height * scale);
        // Also keeps a page of any size (art far out, say) from an undefined conversion to int.
        if (!(pixelsAcross <= kMaxPixels && pixelsDown <= kMaxPixels))
            throw RenderError("aihost: cannot render \"" + path + "\": a PNG picture holds at most 32767 x 32767 pixels");
        const Surface surface(drawingLibrary().cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(pixelsAcross),
                                                                          static_cast<int>(pixelsDown)));
        check(drawingLibrary().cairo_surface_status(surface.get()), path);
        check(drawDocument(surface.get(), document, page, scale, options.drawnTexts), path);
        check(drawingLibrary().cairo_surface_write_to_png_stream(surface.get(), append, &picture), path);
    }
    if (!replaceFile(path, picture)) throw RenderError("aihost: cannot render \"" + path + "\": the file cannot be written");
}

}  // namespace aihost
