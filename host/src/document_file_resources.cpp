// Reading and writing the gradients and named art styles of document files.
#include "document_file_resources.h"

#include <algorithm>

#include <aihost/document_file.h>

#include "document_file_json.h"

namespace aihost {

namespace {

using namespace docjson;

// Reads a JSON array of named resources with the given per-item reader and keeps the list free of
// empty and repeated names. The loop bound comes from array(v, where), so v is indexed only after
// it has been taken as an array, and each error path names the offending item, for example
// where[2].name.
template <class Spec, class Read>
std::vector<Spec> readNamedList(const json& v, const std::string& where, const std::string& what, Read read) {
    std::vector<Spec> list;
    for (std::size_t i = 0; i < array(v, where).size(); ++i) {
        // Each item gets its own path, so errors from inside the reader point at that entry of the
        // list.
        Spec spec = read(v[i], at(where, i));
        if (spec.name.empty()) fail(at(at(where, i), "name"), "expected a name that is not empty");
        // Each new name is compared with every name kept so far, so the first of two equal names
        // is kept and the error lands on the later one.
        for (const Spec& earlier : list)
            if (earlier.name == spec.name) fail(at(at(where, i), "name"), "\"" + spec.name + "\" names an earlier " + what);
        list.push_back(std::move(spec));
    }
    return list;
}

// Shared by opacities, tints and process colour channels, which all live in the closed range from
// 0 to 1.
AIReal unitNumber(const json& v, const std::string& where) { return numberFrom(v, where, 0, 1, "from 0 to 1"); }

// Ramp points and midpoints of gradient stops are percentages, so both ends of 0 to 100 are
// accepted.
AIReal percent(const json& v, const std::string& where) { return numberFrom(v, where, 0, 100, "from 0 to 100"); }

GradientStopSpec readStop(const json& v, const std::string& path) {
    object(v, path, {"rampPoint", "midPoint", "color", "opacity"});
    GradientStopSpec stop;
    stop.rampPoint = percent(required(v, path, "rampPoint"), at(path, "rampPoint"));
    // midPoint and opacity are optional, and when absent the stop keeps whatever GradientStopSpec
    // starts with; rampPoint and color must be present.
    if (const json* mid = optional(v, "midPoint")) stop.midPoint = percent(*mid, at(path, "midPoint"));
    stop.color = readProcessColor(required(v, path, "color"), at(path, "color"));
    if (const json* opacity = optional(v, "opacity")) stop.opacity = unitNumber(*opacity, at(path, "opacity"));
    return stop;
}

GradientSpec readGradient(const json& v, const std::string& path) {
    object(v, path, {"name", "type", "stops"});
    GradientSpec spec;
    spec.name = text(required(v, path, "name"), at(path, "name"));
    if (const json* type = optional(v, "type")) {
        const std::string name = text(*type, at(path, "type"));
        // Any other type string is rejected rather than mapped to a default. An accepted string is
        // stored as 1 for radial and 0 for linear, the same encoding gradientJson writes back.
        if (name != "linear" && name != "radial") fail(at(path, "type"), "expected \"linear\" or \"radial\", found \"" + name + "\"");
        spec.type = name == "radial" ? 1 : 0;
    }
    const std::string where = at(path, "stops");
    const json& stops = array(required(v, path, "stops"), where);
    // A gradient needs a start and an end, so a list of fewer than two stops fails before any stop
    // is read.
    if (stops.size() < 2) fail(where, "expected at least two stops");
    for (std::size_t i = 0; i < stops.size(); ++i) {
        spec.stops.push_back(readStop(stops[i], at(where, i)));
        // Ramp points must not decrease, though equal neighbours pass: 0, 50, 50, 100 is accepted,
        // while 0, 60, 40 fails on the third stop's rampPoint because 40 < 60.
        if (i > 0 && spec.stops[i].rampPoint < spec.stops[i - 1].rampPoint)
            fail(at(at(where, i), "rampPoint"), "expected stops in the order of their ramp points");
    }
    return spec;
}

StylePaintField readField(const json& v, const std::string& path) {
    object(v, path, {"kind", "color", "width"});
    StylePaintField field;
    const std::string kind = text(required(v, path, "kind"), at(path, "kind"));
    if (kind != "fill" && kind != "stroke") fail(at(path, "kind"), "expected \"fill\" or \"stroke\", found \"" + kind + "\"");
    field.stroke = kind == "stroke";
    // readPaint returns no value for a JSON null, and a style field without a paint is
    // meaningless, so null is rejected here.
    const OptionalPaint paint = readPaint(required(v, path, "color"), at(path, "color"));
    if (!paint) fail(at(path, "color"), "expected a paint, not none");
    field.paint = *paint;
    if (const json* width = optional(v, "width")) {
        // A width written on a fill is an error rather than something silently dropped.
        if (!field.stroke) fail(at(path, "width"), "only a stroke has a width");
        field.width = numberFrom(*width, at(path, "width"), 0, 1e6, "from 0 to 1000000");
    }
    // Fills always end with width 0, so a fill never carries a width from the default
    // StylePaintField.
    if (!field.stroke) field.width = 0;
    return field;
}

std::vector<std::string> readNames(const json& v, const std::string& where) {
    std::vector<std::string> names;
    // Effect names are kept in the order given and may be empty or repeated.
    for (std::size_t i = 0; i < array(v, where).size(); ++i) names.push_back(text(v[i], at(where, i)));
    return names;
}

ArtStyleSpec readArtStyle(const json& v, const std::string& path) {
    // Every key except name is optional, so {"name": "Plain"} is a complete style with no fields,
    // no effects and default blending.
    object(v, path, {"name", "fields", "preEffects", "postEffects", "blendMode", "opacity", "flags"});
    ArtStyleSpec spec;
    spec.name = text(required(v, path, "name"), at(path, "name"));
    if (const json* fields = optional(v, "fields")) {
        const std::string where = at(path, "fields");
        // Fields keep their file order.
        for (std::size_t i = 0; i < array(*fields, where).size(); ++i) spec.fields.push_back(readField((*fields)[i], at(where, i)));
    }
    if (const json* pre = optional(v, "preEffects")) spec.preEffects = readNames(*pre, at(path, "preEffects"));
    if (const json* post = optional(v, "postEffects")) spec.postEffects = readNames(*post, at(path, "postEffects"));
    if (const json* mode = optional(v, "blendMode"))
        spec.blend.mode = static_cast<std::int32_t>(whole(*mode, at(path, "blendMode"), 0, 15));
    if (const json* opacity = optional(v, "opacity")) spec.blend.opacity = unitNumber(*opacity, at(path, "opacity"));
    if (const json* flags = optional(v, "flags"))
        spec.flags = static_cast<std::uint32_t>(whole(*flags, at(path, "flags"), 0, UINT32_MAX));
    return spec;
}

template <std::size_t N>
std::array<AIReal, N> unitNumbers(const json& v, const std::string& where, const std::string& what) {
    // Both the type and the exact length are checked before any element is read. A cmyk value of
    // three numbers therefore fails with "expected an array of 4 numbers (cyan, magenta, yellow,
    // black)".
    if (!v.is_array() || v.size() != N) fail(where, "expected an array of " + std::to_string(N) + " numbers (" + what + ")");
    std::array<AIReal, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = unitNumber(v[i], at(where, i));
    return out;
}


// Elements are written in the order a, b, c, d, tx, ty, the same order readMatrix unpacks, so a
// matrix written and read back is unchanged.
json matrixJson(const AIRealMatrix& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

AIRealMatrix readMatrix(const json& v, const std::string& where) {
    const auto m = numbers<6>(v, where);
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

// Angles are in degrees, and a full turn in either direction is allowed.
AIReal angle(const json& v, const std::string& where) { return numberFrom(v, where, -360, 360, "from -360 to 360"); }

AIReal length(const json& v, const std::string& where) { return numberFrom(v, where, -1e6, 1e6, "from -1000000 to 1000000"); }

// The named resource of a paint object, the one key of `keys` the object has.
std::string resourceName(const json& v, const std::string& where, const std::string& key) {
    // Which resource list the name is later looked up in is settled by checkPaint, not here.
    const std::string name = text(required(v, where, key), at(where, key));
    if (name.empty()) fail(at(where, key), "expected a name that is not empty");
    return name;
}

Paint readGradientPaint(const json& v, const std::string& path) {
    object(v, path, {"gradient", "origin", "angle", "length", "matrix", "highlightAngle", "highlightLength"});
    Paint paint;
    paint.kind = PaintKind::Gradient;
    paint.resource = resourceName(v, path, "gradient");
    GradientPlacement& g = paint.gradient;
    // Every placement value is optional; those not given keep the defaults of GradientPlacement.
    if (const json* origin = optional(v, "origin")) g.origin = point(*origin, at(path, "origin"));
    if (const json* a = optional(v, "angle")) g.angle = angle(*a, at(path, "angle"));
    if (const json* l = optional(v, "length")) g.length = length(*l, at(path, "length"));
    if (const json* m = optional(v, "matrix")) g.matrix = readMatrix(*m, at(path, "matrix"));
    if (const json* a = optional(v, "highlightAngle")) g.highlightAngle = angle(*a, at(path, "highlightAngle"));
    if (const json* l = optional(v, "highlightLength")) g.highlightLength = length(*l, at(path, "highlightLength"));
    return paint;
}

Paint readPatternPaint(const json& v, const std::string& path) {
    object(v, path, {"pattern", "shiftDistance", "shiftAngle", "scale", "rotation", "reflect", "reflectAngle", "shearAngle",
                     "shearAxis", "transform"});
    Paint paint;
    paint.kind = PaintKind::Pattern;
    paint.resource = resourceName(v, path, "pattern");
    PatternPlacement& p = paint.pattern;
    if (const json* d = optional(v, "shiftDistance")) p.shiftDistance = length(*d, at(path, "shiftDistance"));
    if (const json* s = optional(v, "scale")) p.scale = point(*s, at(path, "scale"));
    if (const json* r = optional(v, "reflect")) p.reflect = flag(*r, at(path, "reflect"));
    if (const json* m = optional(v, "transform")) p.transform = readMatrix(*m, at(path, "transform"));
    // The five angle-valued pattern keys share one range check, so each key is paired with the
    // field it fills and handled in a single loop.
    const std::pair<std::string_view, AIReal*> angles[] = {{"shiftAngle", &p.shiftAngle},     {"rotation", &p.rotation},
                                                           {"reflectAngle", &p.reflectAngle}, {"shearAngle", &p.shearAngle},
                                                           {"shearAxis", &p.shearAxis}};
    for (const auto& [key, field] : angles)
        if (const json* a = optional(v, key)) *field = angle(*a, at(path, key));
    return paint;
}

Paint readCustomPaint(const json& v, const std::string& path) {
    object(v, path, {"customColor", "tint"});
    Paint paint;
    paint.kind = PaintKind::Custom;
    paint.resource = resourceName(v, path, "customColor");
    if (const json* tint = optional(v, "tint")) paint.tint = unitNumber(*tint, at(path, "tint"));
    return paint;
}

template <class Spec>
bool names(const std::vector<Spec>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&name](const Spec& spec) { return spec.name == name; });
}

}  // namespace

OptionalPaint readPaint(const json& v, const std::string& where) {
    // JSON null stands for no paint at all, which is different from a black colour.
    if (v.is_null()) return std::nullopt;
    // A bare array is the plain colour form and takes no named resource.
    if (v.is_array()) return Paint(color(v, where));
    if (!v.is_object()) expected(where, "[red, green, blue], null or a paint object", v);
    // The checks run in a fixed order, customColor, gradient, then pattern, and the first key
    // found picks the reader; that reader's own key list then applies to the whole object.
    if (optional(v, "customColor")) return readCustomPaint(v, where);
    if (optional(v, "gradient")) return readGradientPaint(v, where);
    if (optional(v, "pattern")) return readPatternPaint(v, where);
    fail(where, "expected a paint object with \"customColor\", \"gradient\" or \"pattern\"");
}

json paintJson(const OptionalPaint& paint) {
    // Writes the same shapes readPaint accepts: null, a colour array, or a paint object holding
    // every placement value, so reading the output back restores all of them.
    if (!paint) return nullptr;
    switch (paint->kind) {
        case PaintKind::Custom: return {{"customColor", paint->resource}, {"tint", paint->tint}};
        case PaintKind::Gradient: {
            const GradientPlacement& g = paint->gradient;
            return {{"gradient", paint->resource},         {"origin", {g.origin.h, g.origin.v}},
                    {"angle", g.angle},                     {"length", g.length},
                    {"matrix", matrixJson(g.matrix)},       {"highlightAngle", g.highlightAngle},
                    {"highlightLength", g.highlightLength}};
        }
        case PaintKind::Pattern: {
            const PatternPlacement& p = paint->pattern;
            return {{"pattern", paint->resource},    {"shiftDistance", p.shiftDistance}, {"shiftAngle", p.shiftAngle},
                    {"scale", {p.scale.h, p.scale.v}}, {"rotation", p.rotation},         {"reflect", p.reflect},
                    {"reflectAngle", p.reflectAngle}, {"shearAngle", p.shearAngle},      {"shearAxis", p.shearAxis},
                    {"transform", matrixJson(p.transform)}};
        }
        // Plain colours leave the switch and are written as the bare array after it.
        case PaintKind::Color: break;
    }
    return json::array({paint->color.red, paint->color.green, paint->color.blue});
}

// Resolves a paint's resource name against the document's lists, so it can only run once the
// custom colours, gradients and patterns of the document have been read. Plain colours need no
// lookup.
void checkPaint(const Paint& paint, const std::string& where, const DocumentSpec& document) {
    switch (paint.kind) {
        case PaintKind::Color: return;
        case PaintKind::Custom:
            // The registration colour is made with the document when its file lists none.
            if (paint.resource != kRegistrationColorName && !names(document.customColors, paint.resource))
                fail(at(where, "customColor"), "\"" + paint.resource + "\" names no custom colour of the document");
            return;
        case PaintKind::Gradient:
            if (!names(document.gradients, paint.resource))
                fail(at(where, "gradient"), "\"" + paint.resource + "\" names no gradient of the document");
            return;
        case PaintKind::Pattern:
            // Only entries whose kind is PatternKind::Pattern count, so another kind of pattern
            // entry with the same name does not satisfy a pattern paint.
            if (std::none_of(document.patterns.begin(), document.patterns.end(), [&paint](const PatternSpec& p) {
                    return p.kind == PatternKind::Pattern && p.name == paint.resource;
                }))
                fail(at(where, "pattern"), "\"" + paint.resource + "\" names no pattern of the document");
            return;
    }
}

AIColor readProcessColor(const json& v, const std::string& where) {
    // Exactly one key is required, so an object with both gray and rgb is rejected before either
    // is read.
    if (!v.is_object() || v.size() != 1) fail(where, "expected {\"gray\": ...}, {\"cmyk\": [...]} or {\"rgb\": [...]}");
    // Zero-initialising the colour clears the parts of its union that the chosen kind does not
    // set.
    AIColor out{};
    if (const json* gray = optional(v, "gray")) {
        out.kind = kGrayColor;
        out.c.g.gray = unitNumber(*gray, at(where, "gray"));
    } else if (const json* cmyk = optional(v, "cmyk")) {
        // Channels are read in the order cyan, magenta, yellow, black, each from 0 to 1.
        const auto n = unitNumbers<4>(*cmyk, at(where, "cmyk"), "cyan, magenta, yellow, black");
        out.kind = kFourColor;
        out.c.f = {n[0], n[1], n[2], n[3]};
    } else if (const json* rgb = optional(v, "rgb")) {
        const auto n = unitNumbers<3>(*rgb, at(where, "rgb"), "red, green, blue");
        out.kind = kThreeColor;
        out.c.rgb = {n[0], n[1], n[2]};
    } else {
        fail(where, "expected {\"gray\": ...}, {\"cmyk\": [...]} or {\"rgb\": [...]}");
    }
    return out;
}

std::vector<GradientSpec> readGradients(const json& v, const std::string& where) {
    // Gradient names must be unique, since checkPaint looks gradients up by name.
    return readNamedList<GradientSpec>(v, where, "gradient", readGradient);
}

std::vector<ArtStyleSpec> readArtStyles(const json& v, const std::string& where) {
    // Art styles follow the same naming rules as gradients.
    return readNamedList<ArtStyleSpec>(v, where, "art style", readArtStyle);
}

json processColorJson(const AIColor& color) {
    switch (color.kind) {
        case kGrayColor: return {{"gray", color.c.g.gray}};
        case kFourColor: return {{"cmyk", {color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black}}};
        // Any kind other than gray and four-colour is written as rgb.
        default: return {{"rgb", {color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue}}};
    }
}

json gradientJson(const GradientSpec& gradient) {
    json stops = json::array();
    // midPoint and opacity are always written, even though readStop treats them as optional.
    for (const GradientStopSpec& stop : gradient.stops)
        stops.push_back({{"rampPoint", stop.rampPoint},
                         {"midPoint", stop.midPoint},
                         {"color", processColorJson(stop.color)},
                         {"opacity", stop.opacity}});
    // Only type 1 is written as radial; any other value is written as linear.
    return {{"name", gradient.name}, {"type", gradient.type == 1 ? "radial" : "linear"}, {"stops", stops}};
}

json artStyleJson(const ArtStyleSpec& style) {
    json fields = json::array();
    for (const StylePaintField& field : style.fields) {
        json f = {{"kind", field.stroke ? "stroke" : "fill"}, {"color", paintJson(field.paint)}};
        // Width is written only for strokes, matching readField, which rejects a width on a fill.
        if (field.stroke) f["width"] = field.width;
        fields.push_back(f);
    }
    // Every key is written, including empty field and effect lists, so the output passes
    // readArtStyle's key list.
    return {{"name", style.name},
            {"fields", fields},
            {"preEffects", style.preEffects},
            {"postEffects", style.postEffects},
            {"blendMode", style.blend.mode},
            {"opacity", style.blend.opacity},
            {"flags", style.flags}};
}

}  // namespace aihost
