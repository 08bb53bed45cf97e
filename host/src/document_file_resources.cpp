// Reading and writing the gradients and named art styles of document files.
#include "document_file_resources.h"

#include <aihost/document_file.h>

#include "document_file_json.h"

namespace aihost {

namespace {

using namespace docjson;

template <class Spec, class Read>
std::vector<Spec> readNamedList(const json& v, const std::string& where, const std::string& what, Read read) {
    std::vector<Spec> list;
    for (std::size_t i = 0; i < array(v, where).size(); ++i) {
        Spec spec = read(v[i], at(where, i));
        if (spec.name.empty()) fail(at(at(where, i), "name"), "expected a name that is not empty");
        for (const Spec& earlier : list)
            if (earlier.name == spec.name) fail(at(at(where, i), "name"), "\"" + spec.name + "\" names an earlier " + what);
        list.push_back(std::move(spec));
    }
    return list;
}

AIReal unitNumber(const json& v, const std::string& where) { return numberFrom(v, where, 0, 1, "from 0 to 1"); }

AIReal percent(const json& v, const std::string& where) { return numberFrom(v, where, 0, 100, "from 0 to 100"); }

GradientStopSpec readStop(const json& v, const std::string& path) {
    object(v, path, {"rampPoint", "midPoint", "color", "opacity"});
    GradientStopSpec stop;
    stop.rampPoint = percent(required(v, path, "rampPoint"), at(path, "rampPoint"));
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
        if (name != "linear" && name != "radial") fail(at(path, "type"), "expected \"linear\" or \"radial\", found \"" + name + "\"");
        spec.type = name == "radial" ? 1 : 0;
    }
    const std::string where = at(path, "stops");
    const json& stops = array(required(v, path, "stops"), where);
    if (stops.size() < 2) fail(where, "expected at least two stops");
    for (std::size_t i = 0; i < stops.size(); ++i) {
        spec.stops.push_back(readStop(stops[i], at(where, i)));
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
    field.color = color(required(v, path, "color"), at(path, "color"));
    if (const json* width = optional(v, "width")) {
        if (!field.stroke) fail(at(path, "width"), "only a stroke has a width");
        field.width = numberFrom(*width, at(path, "width"), 0, 1e6, "from 0 to 1000000");
    }
    if (!field.stroke) field.width = 0;
    return field;
}

std::vector<std::string> readNames(const json& v, const std::string& where) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < array(v, where).size(); ++i) names.push_back(text(v[i], at(where, i)));
    return names;
}

ArtStyleSpec readArtStyle(const json& v, const std::string& path) {
    object(v, path, {"name", "fields", "preEffects", "postEffects", "blendMode", "opacity", "flags"});
    ArtStyleSpec spec;
    spec.name = text(required(v, path, "name"), at(path, "name"));
    if (const json* fields = optional(v, "fields")) {
        const std::string where = at(path, "fields");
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
    if (!v.is_array() || v.size() != N) fail(where, "expected an array of " + std::to_string(N) + " numbers (" + what + ")");
    std::array<AIReal, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = unitNumber(v[i], at(where, i));
    return out;
}

}  // namespace

AIColor readProcessColor(const json& v, const std::string& where) {
    if (!v.is_object() || v.size() != 1) fail(where, "expected {\"gray\": ...}, {\"cmyk\": [...]} or {\"rgb\": [...]}");
    AIColor out{};
    if (const json* gray = optional(v, "gray")) {
        out.kind = kGrayColor;
        out.c.g.gray = unitNumber(*gray, at(where, "gray"));
    } else if (const json* cmyk = optional(v, "cmyk")) {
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
    return readNamedList<GradientSpec>(v, where, "gradient", readGradient);
}

std::vector<ArtStyleSpec> readArtStyles(const json& v, const std::string& where) {
    return readNamedList<ArtStyleSpec>(v, where, "art style", readArtStyle);
}

json processColorJson(const AIColor& color) {
    switch (color.kind) {
        case kGrayColor: return {{"gray", color.c.g.gray}};
        case kFourColor: return {{"cmyk", {color.c.f.cyan, color.c.f.magenta, color.c.f.yellow, color.c.f.black}}};
        default: return {{"rgb", {color.c.rgb.red, color.c.rgb.green, color.c.rgb.blue}}};
    }
}

json gradientJson(const GradientSpec& gradient) {
    json stops = json::array();
    for (const GradientStopSpec& stop : gradient.stops)
        stops.push_back({{"rampPoint", stop.rampPoint},
                         {"midPoint", stop.midPoint},
                         {"color", processColorJson(stop.color)},
                         {"opacity", stop.opacity}});
    return {{"name", gradient.name}, {"type", gradient.type == 1 ? "radial" : "linear"}, {"stops", stops}};
}

json artStyleJson(const ArtStyleSpec& style) {
    json fields = json::array();
    for (const StylePaintField& field : style.fields) {
        json f = {{"kind", field.stroke ? "stroke" : "fill"}, {"color", {field.color.red, field.color.green, field.color.blue}}};
        if (field.stroke) f["width"] = field.width;
        fields.push_back(f);
    }
    return {{"name", style.name},
            {"fields", fields},
            {"preEffects", style.preEffects},
            {"postEffects", style.postEffects},
            {"blendMode", style.blend.mode},
            {"opacity", style.blend.opacity},
            {"flags", style.flags}};
}

}  // namespace aihost
