// Reading the host's document files. The reader goes through the JSON with the path of
// each value, so an error says where it is and what was expected there. A file is read as
// it is parsed (document_file_stream.h); one that is not taken that way is read again
// whole, its JSON first, and that reading gives the error.
#include <aihost/document_file.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include <aihost/art_names.h>
#include <aihost/text_frames.h>
#include <aihost/utf.h>

#include "document_file_dictionaries.h"
#include "document_file_json.h"
#include "document_file_nesting.h"
#include "document_file_resources.h"
#include "document_file_stream.h"
#include "text/features_file.h"

namespace aihost {

namespace {

using nlohmann::json;
using namespace docjson;


// The art readers below take an art's value as nlohmann's tree holds it (a whole file read
// at once) or as its parser's events hold it (a file read as it is parsed).

template <class Value>
std::array<std::uint8_t, 16> uuid(const Value& v, const std::string& where) {
    // The kind is checked first, so a value that is not a text gets the kind error rather than a
    // length error.
    const std::string hex = text(v, where);
    std::array<std::uint8_t, 16> out{};
    // Accepts either case of hexadecimal digit and gives -1 for any other character.
    const auto digit = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
    };
    if (hex.size() != 32) fail(where, "expected 32 hexadecimal digits");
    for (std::size_t i = 0; i < 16; ++i) {
        const int high = digit(hex[2 * i]), low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) fail(where, "expected 32 hexadecimal digits");
        // Each pair is one byte, high digit first: "1f" gives 1 * 16 + 15 = 31.
        out[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return out;
}

template <class Value>
Knockout knockout(const Value& v, const std::string& where) {
    const std::optional<Knockout> k = knockoutNamed(text(v, where));
    if (!k) fail(where, "expected \"off\", \"on\" or \"inherited\"");
    return *k;
}

template <class Value>
Anchor readAnchor(const Value& v, const std::string& path) {
    // Unknown keys are refused before any value is read.
    object(v, path, {"point", "in", "out", "corner"});
    Anchor a;
    a.point = point(required(v, path, "point"), at(path, "point"));
    // Both handles default to the anchor point, so an anchor given only "point" has no handles
    // apart from it.
    a.in = a.out = a.point;
    if (const Value* in = optional(v, "in")) a.in = point(*in, at(path, "in"));
    if (const Value* out = optional(v, "out")) a.out = point(*out, at(path, "out"));
    if (const Value* corner = optional(v, "corner")) a.corner = flag(*corner, at(path, "corner"));
    return a;
}

template <class Value>
PathStyle readStyle(const Value& v, const std::string& path) {
    object(v, path, {"fill", "stroke", "strokeWidth", "dashes"});
    PathStyle s;
    // readPaint takes an nlohmann value: an event value is converted with toJson, while a tree
    // value passes through by reference.
    if (const Value* fill = optional(v, "fill")) s.fill = readPaint(toJson(*fill), at(path, "fill"));
    if (const Value* stroke = optional(v, "stroke")) s.stroke = readPaint(toJson(*stroke), at(path, "stroke"));
    if (const Value* width = optional(v, "strokeWidth"))
        s.strokeWidth = numberFrom(*width, at(path, "strokeWidth"), 0, 1e6, "from 0 to 1000000");
    if (const Value* dashes = optional(v, "dashes")) {
        const std::string where = at(path, "dashes");
        std::size_t i = 0;
        // The running index names the failing dash, as `style.dashes[2]`.
        for (const Value& dash : array(*dashes, where))
            s.dashes.push_back(numberFrom(dash, at(where, i++), 0, 1e6, "from 0 to 1000000"));
    }
    return s;
}

// The custom colour names a placed file lists; they need not be colours of the document.
template <class Value>
std::vector<std::string> placedColors(const Value& v, const std::string& where) {
    std::vector<std::string> names;
    std::size_t i = 0;
    for (const Value& name : array(v, where)) {
        names.push_back(text(name, at(where, i)));
        // The kind is checked by text first; only a text that is empty fails here.
        if (names.back().empty()) fail(at(where, i), "expected a colour name that is not empty");
        ++i;
    }
    return names;
}

using Keys = std::vector<std::string_view>;

// The keys art of a type may have.
Keys keysMadeFor(ArtType type) {
    // The keys every art type accepts; the switch adds those of its own type.
    Keys keys = {"type",     "name",     "uuid", "userAttributes", "blendMode", "opacity", "knockout", "centerPointVisible",
                 "dictionary"};
    const auto add = [&keys](std::initializer_list<std::string_view> more) { keys.insert(keys.end(), more); };
    switch (type) {
    case ArtType::Group: add({"clipped", "art"}); break;
    case ArtType::CompoundPath:
    case ArtType::PluginGroup: add({"art"}); break;
    case ArtType::Path: add({"anchors", "closed", "guide", "style"}); break;
    case ArtType::Placed: add({"bounds", "customColors"}); break;
    case ArtType::Raster: add({"bounds"}); break;
    case ArtType::SymbolInstance: add({"symbol", "bounds"}); break;
    case ArtType::TextFrame: add({"anchor", "matrix", "frameKind", "capacity", "chain", "link", "text", "features"}); break;
    // Any other type takes only the common keys.
    default: break;
    }
    return keys;
}

// The same, made once for each type: every art read asks.
const Keys& keysOf(ArtType type) {
    // Built once on the first call and indexed by the type's value, so it covers every type up to
    // LegacyText.
    static const std::array<Keys, static_cast<std::size_t>(ArtType::LegacyText) + 1> all = [] {
        std::array<Keys, static_cast<std::size_t>(ArtType::LegacyText) + 1> made;
        for (std::size_t i = 0; i < made.size(); ++i) made[i] = keysMadeFor(static_cast<ArtType>(i));
        return made;
    }();
    return all[static_cast<std::size_t>(type)];
}

// A text frame's place, kind, chain and story text (which checkChains checks against the
// rest of its chain).
template <class Value>
TextFrame readTextFrame(const Value& v, const std::string& path) {
    TextFrame f;
    if (const Value* anchor = optional(v, "anchor")) f.anchor = point(*anchor, at(path, "anchor"));
    if (const Value* matrix = optional(v, "matrix")) {
        const auto m = numbers<6>(*matrix, at(path, "matrix"));
        f.matrix = {m[0], m[1], m[2], m[3], m[4], m[5]};
    }
    if (const Value* kind = optional(v, "frameKind")) {
        const std::string where = at(path, "frameKind");
        const std::string name = text(*kind, where);
        const std::optional<FrameKind> named = frameKindNamed(name);
        // The message quotes the name found, so an unknown kind can be seen in the error.
        if (!named) fail(where, "expected \"point\" or \"area\", found \"" + name + "\"");
        f.kind = *named;
    }
    // The kind is read first, so this sees the kind given or the frame's default: an area frame
    // must have a capacity, and any other must not.
    if (f.kind == FrameKind::Area)
        f.capacity = static_cast<std::int32_t>(whole(required(v, path, "capacity"), at(path, "capacity"), 0, INT32_MAX));
    else if (optional(v, "capacity"))
        fail(at(path, "capacity"), "only an area frame has a capacity");
    // The chain is read before the link, so the link's check sees whether a chain was given.
    if (const Value* chain = optional(v, "chain")) {
        f.chain = text(*chain, at(path, "chain"));
        if (f.chain.empty()) fail(at(path, "chain"), "expected a chain name that is not empty");
    }
    if (const Value* link = optional(v, "link")) {
        if (f.chain.empty()) fail(at(path, "link"), "only a frame with a chain has a link");
        f.link = static_cast<std::int32_t>(whole(*link, at(path, "link"), 0, INT32_MAX));
    }
    if (const Value* t = optional(v, "text")) {
        // One character record is made per UTF-16 unit of the text, before the features are read
        // into the same story.
        f.story.text = utf::utf8ToUtf16(text(*t, at(path, "text")));
        f.story.characters.resize(f.story.text.size());
    }
    if (const Value* features = optional(v, "features")) features::readStoryFeatures(toJson(*features), at(path, "features"), f.story);
    return f;
}

// Declared ahead because readArt and readArtList call each other for nested art.
template <class Value>
std::vector<ArtSpec> readArtList(const Value& v, const std::string& where);

template <class Value>
void readCommon(const Value& v, const std::string& path, ArtProperties& p) {
    if (const Value* name = optional(v, "name")) {
        const std::string where = at(path, "name");
        // The name is kept in its encoded form; encodeArtName refuses one an art's UID cannot
        // hold.
        const std::optional<std::string> stored = encodeArtName(text(*name, where));
        if (!stored) fail(where, "expected a name an art's UID can hold (not empty, no control characters)");
        p.storedName = *stored;
    }
    if (const Value* id = optional(v, "uuid")) p.uuid = uuid(*id, at(path, "uuid"));
    if (const Value* bits = optional(v, "userAttributes"))
        p.userAttributes = static_cast<std::uint32_t>(whole(*bits, at(path, "userAttributes"), 0, UINT32_MAX));
    if (const Value* mode = optional(v, "blendMode"))
        p.blendMode = static_cast<std::int32_t>(whole(*mode, at(path, "blendMode"), 0, 15));
    if (const Value* opacity = optional(v, "opacity"))
        p.opacity = numberFrom(*opacity, at(path, "opacity"), 0, 1, "from 0 to 1");
    if (const Value* k = optional(v, "knockout")) p.knockout = knockout(*k, at(path, "knockout"));
    if (const Value* c = optional(v, "centerPointVisible")) p.centerPointVisible = flag(*c, at(path, "centerPointVisible"));
}

template <class Value>
ArtSpec readArt(const Value& v, const std::string& path) {
    // Tested before the type is read, so a value that is not an object gets "expected an object".
    if (!v.is_object()) expected(path, "an object", v);
    const std::string typeName = text(required(v, path, "type"), at(path, "type"));
    const std::optional<ArtType> type = artTypeNamed(typeName);
    if (!type)
        fail(at(path, "type"), "expected an art type (group, path, compound path, placed, raster, plugin group, mesh, "
                               "text frame, symbol instance, foreign, legacy text), found \"" + typeName + "\"");
    // Keys are checked only once the type is known, as the allowed set depends on it; an unknown
    // type is reported before any unknown key.
    object(v, path, keysOf(*type));
    ArtSpec spec;
    ArtProperties& p = spec.properties;
    p.type = *type;
    readCommon(v, path, p);
    // Only a group lists "clipped" among its keys, so any other type has already been refused if
    // it gives one.
    if (const Value* clipped = optional(v, "clipped")) p.clipped = flag(*clipped, at(path, "clipped"));
    if (*type == ArtType::Path) {
        const std::string where = at(path, "anchors");
        std::size_t i = 0;
        // A path must give "anchors", but an empty array is taken.
        for (const Value& anchor : array(required(v, path, "anchors"), where)) p.anchors.push_back(readAnchor(anchor, at(where, i++)));
        if (const Value* closed = optional(v, "closed")) p.closed = flag(*closed, at(path, "closed"));
        if (const Value* guide = optional(v, "guide")) p.guide = flag(*guide, at(path, "guide"));
        if (const Value* style = optional(v, "style")) p.style = readStyle(*style, at(path, "style"));
    }
    if (*type == ArtType::SymbolInstance) {
        p.symbol = text(required(v, path, "symbol"), at(path, "symbol"));
        if (p.symbol.empty()) fail(at(path, "symbol"), "expected the name of a symbol");
    }
    // These three types must give bounds as four numbers.
    if (*type == ArtType::Placed || *type == ArtType::Raster || *type == ArtType::SymbolInstance) {
        const auto b = numbers<4>(required(v, path, "bounds"), at(path, "bounds"));
        p.bounds = {b[0], b[1], b[2], b[3]};
    }
    // Only placed art lists "customColors", so the keys check has refused it on any other type.
    if (const Value* colors = optional(v, "customColors")) p.customColors = placedColors(*colors, at(path, "customColors"));
    if (*type == ArtType::TextFrame) p.frame = readTextFrame(v, path);
    if (const Value* art = optional(v, "art")) spec.art = readArtList(*art, at(path, "art"));
    if (const Value* d = optional(v, "dictionary")) spec.dictionary = readDictionary(toJson(*d), at(path, "dictionary"));
    // Run after the children are read, so a child's own error comes before this one.
    if (*type == ArtType::CompoundPath)
        for (std::size_t i = 0; i < spec.art.size(); ++i)
            if (spec.art[i].properties.type != ArtType::Path)
                fail(at(at(path, "art"), i), "expected a path (a compound path holds only paths)");
    return spec;
}

template <class Value>
std::vector<ArtSpec> readArtList(const Value& v, const std::string& where) {
    std::vector<ArtSpec> list;
    // Art records are large: growing the list would move them again and again.
    list.reserve(array(v, where).size());
    // The index is the list's size before the push, which is the element's index in the array.
    for (const Value& art : v) list.push_back(readArt(art, at(where, list.size())));
    return list;
}

std::vector<LayerSpec> readLayers(const json& v, const std::string& where, StreamedArt& streamed);

// A layer's art: read already as the text was parsed, or from its JSON.
std::vector<ArtSpec> readLayerArt(const json& v, const std::string& where, StreamedArt& streamed) {
    // Art read while parsing is keyed by its place text, such as `layers[0].art`; a place not
    // found there is read from its JSON.
    const auto read = streamed.find(where);
    if (read == streamed.end()) return readArtList(v, where);
    // The same kind check as a whole read is kept before the streamed list is moved out.
    array(v, where);
    return std::move(read->second);
}

LayerSpec readLayer(const json& v, const std::string& path, StreamedArt& streamed) {
    object(v, path, {"title", "color", "visible", "editable", "preview", "printed", "dimsPlacedImages", "sublayers", "art"});
    LayerSpec spec;
    LayerProperties& p = spec.properties;
    p.title = text(required(v, path, "title"), at(path, "title"));
    if (const json* c = optional(v, "color")) p.color = color(*c, at(path, "color"));
    // The five layer flags are read alike through one table of keys and fields.
    const std::pair<std::string_view, bool*> flags[] = {{"visible", &p.visible},       {"editable", &p.editable},
                                                        {"preview", &p.preview},       {"printed", &p.printed},
                                                        {"dimsPlacedImages", &p.dimsPlacedImages}};
    for (const auto& [key, field] : flags)
        if (const json* f = optional(v, key)) *field = flag(*f, at(path, key));
    // Sublayers are read before the layer's own art, and this order decides which error of a file
    // comes first.
    if (const json* sublayers = optional(v, "sublayers"))
        spec.sublayers = readLayers(*sublayers, at(path, "sublayers"), streamed);
    if (const json* art = optional(v, "art")) spec.art = readLayerArt(*art, at(path, "art"), streamed);
    return spec;
}

std::vector<LayerSpec> readLayers(const json& v, const std::string& where, StreamedArt& streamed) {
    std::vector<LayerSpec> layers;
    for (std::size_t i = 0; i < array(v, where).size(); ++i) layers.push_back(readLayer(v[i], at(where, i), streamed));
    return layers;
}

CustomColorSpec readCustomColor(const json& v, const std::string& path) {
    object(v, path, {"name", "kind", "values", "flags"});
    CustomColorSpec spec;
    spec.name = text(required(v, path, "name"), at(path, "name"));
    if (spec.name.empty()) fail(at(path, "name"), "expected a name that is not empty");
    const std::string kindName = text(required(v, path, "kind"), at(path, "kind"));
    const std::optional<CustomColorKind> kind = customColorKindNamed(kindName);
    if (!kind) fail(at(path, "kind"), "expected \"cmyk\", \"rgb\" or \"lab\", found \"" + kindName + "\"");
    spec.kind = *kind;
    const std::string where = at(path, "values");
    const json& values = required(v, path, "values");
    // valueCount gives the size the kind needs: 4 for CMYK per the message, 3 for RGB and Lab.
    const std::size_t count = valueCount(spec.kind);
    const bool lab = spec.kind == CustomColorKind::Lab;
    if (!values.is_array() || values.size() != count)
        fail(where, lab ? "expected an array of 3 numbers (L, a, b)"
                        : count == 4 ? "expected an array of 4 numbers (cyan, magenta, yellow, black)"
                                     : "expected an array of 3 numbers (red, green, blue)");
    for (std::size_t i = 0; i < count; ++i) {
        // RGB and CMYK values run from 0 to 1; for Lab, L runs from 0 to 100 and a and b from -128
        // to 127.
        if (!lab) spec.values[i] = numberFrom(values[i], at(where, i), 0, 1, "from 0 to 1");
        else if (i == 0) spec.values[i] = numberFrom(values[i], at(where, i), 0, 100, "from 0 to 100");
        else spec.values[i] = numberFrom(values[i], at(where, i), -128, 127, "from -128 to 127");
    }
    if (const json* flags = optional(v, "flags"))
        spec.flags = static_cast<std::int16_t>(static_cast<std::uint16_t>(whole(*flags, at(path, "flags"), 0, 65535)));
    return spec;
}

std::vector<CustomColorSpec> readCustomColors(const json& v, const std::string& where) {
    std::vector<CustomColorSpec> colors;
    for (std::size_t i = 0; i < array(v, where).size(); ++i) {
        CustomColorSpec spec = readCustomColor(v[i], at(where, i));
        // Compared with every earlier colour, so the later of two equal names is the one reported.
        for (const CustomColorSpec& earlier : colors)
            if (earlier.name == spec.name) fail(at(at(where, i), "name"), "\"" + spec.name + "\" names an earlier colour");
        colors.push_back(std::move(spec));
    }
    return colors;
}

ViewSpec readView(const json& v, const std::string& path) {
    object(v, path, {"center", "zoom", "rotationPoint", "rotation", "screenMode", "window"});
    ViewSpec view;
    if (const json* center = optional(v, "center")) view.center = point(*center, at(path, "center"));
    if (const json* zoom = optional(v, "zoom"))
        view.zoom = numberFrom(*zoom, at(path, "zoom"), 1e-6, 1e6, "from 0.000001 to 1000000");
    if (const json* p = optional(v, "rotationPoint")) view.rotationPoint = point(*p, at(path, "rotationPoint"));
    if (const json* rotation = optional(v, "rotation"))
        view.rotation = numberFrom(*rotation, at(path, "rotation"), -360, 360, "from -360 to 360");
    if (const json* mode = optional(v, "screenMode"))
        view.screenMode = static_cast<std::int32_t>(whole(*mode, at(path, "screenMode"), 0, 4));
    if (const json* window = optional(v, "window")) {
        const std::string where = at(path, "window");
        // The window must be exactly two whole numbers, width then height, each from 1 to 100000.
        if (!window->is_array() || window->size() != 2) fail(where, "expected an array of 2 whole numbers");
        view.width = static_cast<std::int32_t>(whole((*window)[0], at(where, 0), 1, 100000));
        view.height = static_cast<std::int32_t>(whole((*window)[1], at(where, 1), 1, 100000));
    }
    return view;
}

std::vector<PatternSpec> readPatterns(const json& v, const std::string& where) {
    std::vector<PatternSpec> patterns;
    for (std::size_t i = 0; i < array(v, where).size(); ++i) {
        const std::string path = at(where, i);
        object(v[i], path, {"name", "kind", "art"});
        PatternSpec spec;
        spec.name = text(required(v[i], path, "name"), at(path, "name"));
        if (spec.name.empty()) fail(at(path, "name"), "expected a name that is not empty");
        // Names must differ across all kinds: a symbol may not share a name with a pattern or a
        // brush.
        for (const PatternSpec& earlier : patterns)
            if (earlier.name == spec.name) fail(at(path, "name"), "\"" + spec.name + "\" names an earlier pattern, symbol or brush");
        const std::string kindName = text(required(v[i], path, "kind"), at(path, "kind"));
        const std::optional<PatternKind> kind = patternKindNamed(kindName);
        if (!kind) fail(at(path, "kind"), "expected \"pattern\", \"symbol\" or \"brush\", found \"" + kindName + "\"");
        spec.kind = *kind;
        // A pattern's art is a single art, read as any art is, with the pattern's place.
        if (const json* art = optional(v[i], "art")) spec.art = readArt(*art, at(path, "art"));
        patterns.push_back(std::move(spec));
    }
    return patterns;
}

// Visits every art of the file, in the layers and in definitions, with its place.
template <class Visit>
void eachArt(const ArtSpec& art, const std::string& where, Visit& visit) {
    // Visits the parent before its children, with places built as `...art[i]` under it.
    visit(art, where);
    for (std::size_t i = 0; i < art.art.size(); ++i) eachArt(art.art[i], at(at(where, "art"), i), visit);
}

template <class Visit>
void eachArt(const std::vector<LayerSpec>& layers, const std::string& where, Visit& visit) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // A layer's sublayers are visited before its own art.
        eachArt(layers[i].sublayers, at(at(where, i), "sublayers"), visit);
        for (std::size_t j = 0; j < layers[i].art.size(); ++j) eachArt(layers[i].art[j], at(at(at(where, i), "art"), j), visit);
    }
}

template <class Visit>
void eachArt(const DocumentSpec& document, Visit visit) {
    eachArt(document.layers, "layers", visit);
    // A definition without art is skipped.
    for (std::size_t i = 0; i < document.patterns.size(); ++i)
        if (document.patterns[i].art) eachArt(*document.patterns[i].art, at(at("patterns", i), "art"), visit);
}

// The place of an art of the document, as the file names it (`layers[0].art[2]`): for an
// error only, as it walks the whole document.
std::string placeOf(const DocumentSpec& document, const ArtSpec* art) {
    std::string place;
    eachArt(document, [&](const ArtSpec& a, const std::string& where) {
        // Matched by address, so the art must be one held in this document; the first place found
        // is kept.
        if (&a == art && place.empty()) place = where;
    });
    return place;
}

// A story's text is on the first frame of its chain: the others hold none of their own.
void checkChains(const DocumentSpec& document) {
    // Within each story from storiesOf, every frame after the first must hold no text, and the
    // error names both places.
    for (const std::vector<PlacedFrame>& story : storiesOf(document))
        for (std::size_t i = 1; i < story.size(); ++i)
            if (!story[i].art->properties.frame.story.text.empty())
                fail(at(placeOf(document, story[i].art), "text"),
                     "expected no text: the text of chain \"" + story[i].art->properties.frame.chain + "\" is on its first frame, " +
                         placeOf(document, story[0].art));
}

// Every art style entry, in the document's dictionary and in each art's, names a named art
// style of the file.
void checkArtStyleEntries(const DocumentSpec& document) {
    // Looks up the entry's text among the named art styles by a linear search.
    const auto check = [&document](const EntrySpec& entry, const std::string& where) {
        if (std::none_of(document.artStyles.begin(), document.artStyles.end(),
                         [&](const ArtStyleSpec& style) { return style.name == entry.text; }))
            fail(where, "\"" + entry.text + "\" names no art style of the document");
    };
    // The document's own dictionary is checked before any art's.
    eachArtStyleEntry(document.dictionary, "dictionary", check);
    eachArt(document, [&check](const ArtSpec& art, const std::string& where) {
        eachArtStyleEntry(art.dictionary, at(where, "dictionary"), check);
    });
}

// Every symbol instance names a symbol of the file; every paint, of art and of named styles,
// names a resource of the file.
void checkReferences(const DocumentSpec& document) {
    eachArt(document, [&document](const ArtSpec& art, const std::string& where) {
        const ArtProperties& p = art.properties;
        // Only a pattern of kind Symbol with the same name counts; a pattern or brush of that name
        // does not.
        if (p.type == ArtType::SymbolInstance &&
            std::none_of(document.patterns.begin(), document.patterns.end(), [&](const PatternSpec& pattern) {
                return pattern.kind == PatternKind::Symbol && pattern.name == p.symbol;
            }))
            fail(at(where, "symbol"), "\"" + p.symbol + "\" names no symbol of the document");
        // Only paths carry a style, so only their fill and stroke are checked.
        if (p.type != ArtType::Path) return;
        if (p.style.fill) checkPaint(*p.style.fill, at(at(where, "style"), "fill"), document);
        if (p.style.stroke) checkPaint(*p.style.stroke, at(at(where, "style"), "stroke"), document);
    });
    for (std::size_t i = 0; i < document.artStyles.size(); ++i)
        for (std::size_t j = 0; j < document.artStyles[i].fields.size(); ++j)
            checkPaint(document.artStyles[i].fields[j].paint, at(at(at(at("artStyles", i), "fields"), j), "color"), document);
    checkArtStyleEntries(document);
}

// The line of a byte position (1-based, as the JSON parser counts).
std::size_t lineOf(std::string_view text, std::size_t byte) {
    const std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The parser's reason, without its own prefix and position.
std::string reason(const json::parse_error& e) {
    const std::string what = e.what();
    // The parser's message names its position up to "column N: "; the reason is what follows that
    // colon, and without one the whole message is kept.
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The JSON of a document file's text.
json parseJson(std::string_view text) {
    // Checked first, so the parser's recursion never goes deeper than kMaxTextNesting.
    checkTextNesting(text);
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw DocumentFileError("line " + std::to_string(lineOf(text, e.byte)) + ": not JSON: " + reason(e));
    } catch (const json::exception& e) {
        // A number too large for any type the parser keeps, and the like.
        throw DocumentFileError(std::string("not a document: ") + e.what());
    }
}

DocumentSpec readDocument(const json& root, StreamedArt streamed = {}) {
    // The root's place is empty, so an error about its kind names "document".
    object(root, "", {"name", "path", "modified", "scale", "view", "layers", "customColors", "gradients", "patterns",
                      "artStyles", "dictionary", "charStyles", "paraStyles"});
    DocumentSpec spec;
    // Places at the root are bare keys, given directly rather than through at.
    spec.name = docjson::text(required(root, "", "name"), "name");
    if (const json* path = optional(root, "path")) spec.path = docjson::text(*path, "path");
    if (const json* modified = optional(root, "modified")) spec.modified = flag(*modified, "modified");
    if (const json* scale = optional(root, "scale")) spec.scale = numberFrom(*scale, "scale", 1e-6, 1e6, "from 0.000001 to 1000000");
    if (const json* view = optional(root, "view")) spec.view = readView(*view, "view");
    // "layers" is required and must hold at least one layer.
    spec.layers = readLayers(required(root, "", "layers"), "layers", streamed);
    if (spec.layers.empty()) fail("layers", "expected at least one layer");
    if (const json* colors = optional(root, "customColors")) spec.customColors = readCustomColors(*colors, "customColors");
    if (const json* gradients = optional(root, "gradients")) spec.gradients = readGradients(*gradients, "gradients");
    if (const json* patterns = optional(root, "patterns")) spec.patterns = readPatterns(*patterns, "patterns");
    if (const json* styles = optional(root, "artStyles")) spec.artStyles = readArtStyles(*styles, "artStyles");
    if (const json* d = optional(root, "dictionary")) spec.dictionary = readDictionary(*d, "dictionary");
    if (const json* styles = optional(root, "charStyles")) spec.charStyles = features::readTextStyles(*styles, "charStyles", false);
    if (const json* styles = optional(root, "paraStyles")) spec.paraStyles = features::readTextStyles(*styles, "paraStyles", true);
    // Checked only once everything is read, in this order: nesting, then chains, then references,
    // so the first failing check gives the error.
    checkNesting(spec);
    checkChains(spec);
    checkReferences(spec);
    return spec;
}

// The document of a well-formed text, read as the text is parsed; none when the text is
// not taken that way or the document is refused: reading it whole says why, the fault that
// comes first in the whole file's order (the text's own, then the members' in the order
// they are read), which need not be the first met while parsing.
template <class Text>
std::optional<DocumentSpec> readStreaming(Text& text) {
    try {
        json document;
        StreamedArt art;
        // readArt over events is handed to the parser to read each layer's art as its text ends;
        // false means the text is not taken that way.
        if (!parseStreaming(text, document, art, readArt<docjson::Event>)) return std::nullopt;
        return readDocument(document, std::move(art));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

DocumentSpec readWholeFile(const std::string& path) {
    // Opened at its end, so tellg gives the file's size for one allocation.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw DocumentFileError("cannot open \"" + path + "\": no such readable file");
    try {
        // One copy of the text, gone before the document is made of its JSON: a large file
        // would otherwise be held two or three times over at the peak.
        json root;
        {
            const std::streamoff size = in.tellg();
            // A failed tellg gives -1, which here makes an empty string; the reads below still
            // take the whole file.
            std::string content(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
            in.seekg(0);
            in.read(content.data(), static_cast<std::streamsize>(content.size()));
            // Shrunk to the bytes actually read, when the file shrank since its size was taken.
            content.resize(static_cast<std::size_t>(in.gcount()));
            // Whatever the file gained since its size was taken is read too.
            char rest[65536];
            while (in.read(rest, sizeof rest) || in.gcount() > 0) content.append(rest, static_cast<std::size_t>(in.gcount()));
            // parseJson throws DocumentFileError, which is caught below like the reading's own
            // errors.
            root = parseJson(content);
        }
        return readDocument(root);
    } catch (const DocumentFileError& e) {
        // Every document error gets the file's path in front; other exceptions pass through
        // unchanged.
        throw DocumentFileError("cannot open \"" + path + "\": " + e.what());
    }
}

}  // namespace

DocumentSpec parseDocumentText(std::string_view text) {
    // Streaming is tried first; when it gives none, the whole text is parsed and read, and that
    // reading gives the error.
    if (std::optional<DocumentSpec> document = readStreaming(text)) return std::move(*document);
    return readDocument(parseJson(text));
}

DocumentSpec readDocumentFile(const std::string& path) {
    {
        // The stream is scoped so the file is closed before the whole read opens it again.
        std::ifstream in(path, std::ios::binary);
        if (in)
            if (std::optional<DocumentSpec> document = readStreaming(in)) return std::move(*document);
    }
    // Also reached when the file cannot be opened, and readWholeFile reports that.
    return readWholeFile(path);
}

}  // namespace aihost
