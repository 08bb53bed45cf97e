// Writing the host's document files: every value, defaults included, so a file saved
// twice is the same.
#include <aihost/document_file.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include <aihost/art_names.h>
#include <aihost/text_frames.h>
#include <aihost/utf.h>

#include "document_file_dictionaries.h"
#include "document_file_nesting.h"
#include "document_file_resources.h"
#include "replace_file.h"
#include "text/features_file.h"

namespace aihost {

namespace {

using nlohmann::json;

json pointJson(const AIRealPoint& p) { return json::array({p.h, p.v}); }

json colorJson(const std::optional<Color>& c) {
    return c ? json::array({c->red, c->green, c->blue}) : json(nullptr);
}

std::string uuidText(const std::array<std::uint8_t, 16>& id) {
    std::string out;
    char buffer[3];
    for (const std::uint8_t byte : id) {
        std::snprintf(buffer, sizeof buffer, "%02x", static_cast<unsigned>(byte));
        out += buffer;
    }
    return out;
}

json artJson(const ArtSpec& spec) {
    const ArtProperties& p = spec.properties;
    json v = json::object();
    v["type"] = artTypeName(p.type);
    if (!p.storedName.empty()) v["name"] = decodeArtName(p.storedName);
    v["uuid"] = uuidText(p.uuid);
    v["userAttributes"] = p.userAttributes;
    v["blendMode"] = p.blendMode;
    v["opacity"] = p.opacity;
    v["knockout"] = knockoutName(p.knockout);
    v["centerPointVisible"] = p.centerPointVisible;
    switch (p.type) {
    case ArtType::Group: v["clipped"] = p.clipped; break;
    case ArtType::Path: {
        json anchors = json::array();
        for (const Anchor& a : p.anchors)
            anchors.push_back({{"point", pointJson(a.point)}, {"in", pointJson(a.in)}, {"out", pointJson(a.out)},
                               {"corner", a.corner}});
        v["anchors"] = anchors;
        v["closed"] = p.closed;
        v["guide"] = p.guide;
        v["style"] = {{"fill", paintJson(p.style.fill)}, {"stroke", paintJson(p.style.stroke)},
                      {"strokeWidth", p.style.strokeWidth}, {"dashes", p.style.dashes}};
        break;
    }
    case ArtType::SymbolInstance: v["symbol"] = p.symbol; [[fallthrough]];
    case ArtType::Placed:
    case ArtType::Raster: v["bounds"] = {p.bounds.left, p.bounds.top, p.bounds.right, p.bounds.bottom}; break;
    case ArtType::TextFrame: {
        const AIRealMatrix& m = p.frame.matrix;
        v["anchor"] = pointJson(p.frame.anchor);
        v["matrix"] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
        v["frameKind"] = frameKindName(p.frame.kind);
        if (p.frame.kind == FrameKind::Area) v["capacity"] = p.frame.capacity;
        if (!p.frame.chain.empty()) {
            v["chain"] = p.frame.chain;
            v["link"] = p.frame.link;
        }
        v["text"] = utf::utf16ToUtf8(p.frame.story.text);
        if (json features = features::storyFeaturesJson(p.frame.story); !features.is_null())
            v["features"] = std::move(features);
        break;
    }
    default: break;
    }
    if (holdsArt(p.type)) {
        json art = json::array();
        for (const ArtSpec& child : spec.art) art.push_back(artJson(child));
        v["art"] = art;
    }
    if (!spec.dictionary.empty()) v["dictionary"] = dictionaryJson(spec.dictionary);
    return v;
}

json layerJson(const LayerSpec& spec) {
    const LayerProperties& p = spec.properties;
    json sublayers = json::array();
    for (const LayerSpec& s : spec.sublayers) sublayers.push_back(layerJson(s));
    json art = json::array();
    for (const ArtSpec& a : spec.art) art.push_back(artJson(a));
    return {{"title", p.title},     {"color", colorJson(p.color)}, {"visible", p.visible},
            {"editable", p.editable}, {"preview", p.preview},      {"printed", p.printed},
            {"dimsPlacedImages", p.dimsPlacedImages}, {"sublayers", sublayers}, {"art", art}};
}

json customColorJson(const CustomColorSpec& spec) {
    json values = json::array();
    for (std::size_t i = 0; i < valueCount(spec.kind); ++i) values.push_back(spec.values[i]);
    return {{"name", spec.name},
            {"kind", customColorKindName(spec.kind)},
            {"values", values},
            {"flags", static_cast<std::uint16_t>(spec.flags)}};
}

json patternJson(const PatternSpec& spec) {
    json v = {{"name", spec.name}, {"kind", patternKindName(spec.kind)}};
    if (spec.art) v["art"] = artJson(*spec.art);
    return v;
}

template <class Spec, class ToJson>
json listJson(const std::vector<Spec>& list, ToJson toJson) {
    json out = json::array();
    for (const Spec& spec : list) out.push_back(toJson(spec));
    return out;
}

json viewJson(const ViewSpec& view) {
    return {{"center", pointJson(view.center)},
            {"zoom", view.zoom},
            {"rotationPoint", pointJson(view.rotationPoint)},
            {"rotation", view.rotation},
            {"screenMode", view.screenMode},
            {"window", json::array({view.width, view.height})}};
}

}  // namespace

std::string documentText(const DocumentSpec& document) {
    // Before the walks below, which would go as deep as the document.
    checkNesting(document);
    json layers = json::array();
    for (const LayerSpec& layer : document.layers) layers.push_back(layerJson(layer));
    json root = {{"name", document.name},
                       {"path", document.path},
                       {"modified", document.modified},
                       {"scale", document.scale},
                       {"view", viewJson(document.view)},
                       {"layers", layers},
                       {"customColors", listJson(document.customColors, customColorJson)},
                       {"gradients", listJson(document.gradients, gradientJson)},
                       {"patterns", listJson(document.patterns, patternJson)},
                       {"artStyles", listJson(document.artStyles, artStyleJson)}};
    // Written only when the document's dictionary holds something, as for art.
    if (!document.dictionary.empty()) root["dictionary"] = dictionaryJson(document.dictionary);
    // Only styles beyond a bare normal style are written, so plain documents keep their form.
    const DocumentSpec plain;
    if (document.charStyles != plain.charStyles) root["charStyles"] = features::textStylesJson(document.charStyles);
    if (document.paraStyles != plain.paraStyles) root["paraStyles"] = features::textStylesJson(document.paraStyles);
    // Text that is not UTF-8 (a file name's bytes, say) is written with U+FFFD in place of
    // what is ill-formed, so a save never fails on it.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void writeDocumentFile(const DocumentSpec& document, const std::string& path) {
    std::string text;
    try {
        text = documentText(document);
    } catch (const DocumentFileError& e) {
        throw DocumentFileError("cannot save \"" + path + "\": " + e.what());
    }
    if (!replaceFile(path, text)) throw DocumentFileError("cannot save \"" + path + "\": the file cannot be written");
}

}  // namespace aihost
