// Writing the host's document files: every value, defaults included, so a file saved
// twice is the same. The text is what nlohmann's dump(2) makes of the whole document, but
// written a piece at a time: each art straight from its values, the layers, patterns and
// the document's own members from small JSON values of their own, so no tree of the whole
// document is built in memory.
#include <aihost/document_file.h>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include <aihost/art_names.h>
#include <aihost/text_frames.h>
#include <aihost/utf.h>

#include "document_file_art.h"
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
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * id.size());
    for (const std::uint8_t byte : id) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 15];
    }
    return out;
}

json anchorsJson(const std::vector<Anchor>& anchors) {
    json out = json::array();
    for (const Anchor& a : anchors)
        out.push_back({{"point", pointJson(a.point)}, {"in", pointJson(a.in)}, {"out", pointJson(a.out)}, {"corner", a.corner}});
    return out;
}

json styleJson(const PathStyle& style) {
    return {{"fill", paintJson(style.fill)}, {"stroke", paintJson(style.stroke)}, {"strokeWidth", style.strokeWidth},
            {"dashes", style.dashes}};
}

// Without its sublayers and art (null), which Writer::layer writes.
json layerJson(const LayerSpec& spec) {
    const LayerProperties& p = spec.properties;
    return {{"title", p.title},     {"color", colorJson(p.color)}, {"visible", p.visible},
            {"editable", p.editable}, {"preview", p.preview},      {"printed", p.printed},
            {"dimsPlacedImages", p.dimsPlacedImages}, {"sublayers", nullptr}, {"art", nullptr}};
}

json customColorJson(const CustomColorSpec& spec) {
    json values = json::array();
    for (std::size_t i = 0; i < valueCount(spec.kind); ++i) values.push_back(spec.values[i]);
    return {{"name", spec.name},
            {"kind", customColorKindName(spec.kind)},
            {"values", values},
            {"flags", static_cast<std::uint16_t>(spec.flags)}};
}

// Its definition's art (null), if any, Writer::pattern writes.
json patternJson(const PatternSpec& spec) {
    json v = {{"name", spec.name}, {"kind", patternKindName(spec.kind)}};
    if (spec.art) v["art"] = nullptr;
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

// Writes JSON text as dump(2) lays it out, into a buffer handed to the stream a piece at a
// time. An object's members come in key order; a member that is null in the object but has
// a part of its own is written by that part instead. The layers' art is the Tree's (given or
// lent, see document_file_art.h); a pattern's is always given.
template <class Tree>
class Writer {
public:
    using Part = std::function<void(int depth)>;
    using Parts = std::map<std::string, Part, std::less<>>;

    Writer(std::ostream& out, Tree tree)
        // Text that is not UTF-8 (a file name's bytes, say) is written with U+FFFD in place
        // of what is ill-formed, so a save never fails on it.
        : out_(out), tree_(tree), scalars_(nlohmann::detail::output_adapter<char>(text_), ' ', json::error_handler_t::replace) {
        text_.reserve(kFlushAt + kFlushAt / 4);
    }

    void document(const DocumentSpec& document, const json& root) {
        object(root, 0, {{"layers", [&](int depth) { list(document.layers, depth, &Writer::layer); }},
                         {"patterns", [&](int depth) { list(document.patterns, depth, &Writer::pattern); }}});
        text_ += '\n';
        flush();
    }

private:
    static constexpr std::size_t kFlushAt = 1 << 16;

    void layer(const LayerSpec& spec, int depth) {
        object(layerJson(spec), depth, {{"sublayers", [&](int d) { list(spec.sublayers, d, &Writer::layer); }},
                                        {"art", [&](int d) { artList(tree_, tree_.ofLayer(spec), d); }}});
    }
    template <class Of, class List>
    void artList(const Of& tree, const List& list, int depth) {
        array(list, depth, [&](const auto& each, int d) { art(tree, each, d); });
    }
    // Its members written straight from its values, in their keys' order, as dump(2) writes
    // an object: an art's JSON is never made whole.
    template <class Of, class Art>
    void art(const Of& tree, const Art& a, int depth) {
        const ArtProperties& p = tree.properties(a);
        const TextFrame& f = p.frame;
        const bool frame = p.type == ArtType::TextFrame, path = p.type == ArtType::Path;
        const bool boxed = p.type == ArtType::Placed || p.type == ArtType::Raster || p.type == ArtType::SymbolInstance;
        Members m{*this, depth};
        if (frame) m.numbers("anchor", {f.anchor.h, f.anchor.v});
        if (path) m.put("anchors", anchorsJson(p.anchors));
        if (holdsArt(p.type)) {
            m.key("art");
            artList(tree, tree.children(a), depth + 1);
        }
        m.put("blendMode", p.blendMode);
        if (boxed) m.numbers("bounds", {p.bounds.left, p.bounds.top, p.bounds.right, p.bounds.bottom});
        if (frame && f.kind == FrameKind::Area) m.put("capacity", f.capacity);
        m.put("centerPointVisible", p.centerPointVisible);
        if (frame && !f.chain.empty()) m.put("chain", f.chain);
        if (p.type == ArtType::Group) m.put("clipped", p.clipped);
        if (path) m.put("closed", p.closed);
        if (p.type == ArtType::Placed) m.put("customColors", p.customColors);
        if (const auto& dictionary = tree.dictionary(a); !dictionary.empty()) m.put("dictionary", dictionaryJson(dictionary));
        if (frame)
            if (json features = features::storyFeaturesJson(f.story); !features.is_null()) m.put("features", features);
        if (frame) m.put("frameKind", frameKindName(f.kind));
        if (path) m.put("guide", p.guide);
        m.put("knockout", knockoutName(p.knockout));
        if (frame && !f.chain.empty()) m.put("link", f.link);
        if (frame) m.numbers("matrix", {f.matrix.a, f.matrix.b, f.matrix.c, f.matrix.d, f.matrix.tx, f.matrix.ty});
        if (!p.storedName.empty()) m.put("name", decodeArtName(p.storedName));
        m.put("opacity", p.opacity);
        if (path) m.put("style", styleJson(p.style));
        if (p.type == ArtType::SymbolInstance) m.put("symbol", p.symbol);
        if (frame) m.put("text", utf::utf16ToUtf8(f.story.text));
        m.put("type", artTypeName(p.type));
        m.put("userAttributes", p.userAttributes);
        m.put("uuid", uuidText(p.uuid));
        m.close();
    }
    void pattern(const PatternSpec& spec, int depth) {
        object(patternJson(spec), depth, {{"art", [&](int d) { art(GivenArt{}, *spec.art, d); }}});
    }

    // An object's members written one at a time, the caller giving them in their keys' order
    // (keys that need no escaping).
    struct Members {
        Writer& writer;
        int depth;
        bool empty = true;

        void key(std::string_view key) {
            writer.text_ += empty ? "{\n" : ",\n";
            empty = false;
            writer.indent(depth + 1);
            writer.text_ += '"';
            writer.text_ += key;
            writer.text_ += "\": ";
        }
        void put(std::string_view name, const json& v) {
            key(name);
            writer.value(v, depth + 1);
        }
        // An array of numbers, without a JSON value made for it.
        void numbers(std::string_view name, std::initializer_list<AIReal> values) {
            key(name);
            writer.array(values, depth + 1, [this](AIReal n, int) { writer.scalars_.dump(json(n), false, false, 0); });
        }
        void close() {
            if (empty) {
                writer.text_ += "{}";
                return;
            }
            writer.text_ += '\n';
            writer.indent(depth);
            writer.text_ += '}';
            if (writer.text_.size() >= kFlushAt) writer.flush();
        }
    };

    void object(const json& members, int depth, const Parts& parts = {}) {
        if (members.empty()) {
            text_ += "{}";
            return;
        }
        text_ += '{';
        const char* separator = "\n";
        for (const auto& [key, value] : members.items()) {
            text_ += separator;
            indent(depth + 1);
            scalars_.dump(json(key), false, false, 0);
            text_ += ": ";
            const auto part = value.is_null() ? parts.find(key) : parts.end();
            if (part != parts.end()) part->second(depth + 1);
            else this->value(value, depth + 1);
            separator = ",\n";
        }
        text_ += '\n';
        indent(depth);
        text_ += '}';
        if (text_.size() >= kFlushAt) flush();
    }
    // An array as dump(2) lays it out, `write` writing each item at its depth.
    template <class Items, class Write>
    void array(const Items& items, int depth, Write write) {
        if (std::empty(items)) {
            text_ += "[]";
            return;
        }
        text_ += '[';
        const char* separator = "\n";
        for (const auto& item : items) {
            text_ += separator;
            indent(depth + 1);
            write(item, depth + 1);
            separator = ",\n";
        }
        text_ += '\n';
        indent(depth);
        text_ += ']';
    }
    template <class Spec>
    void list(const std::vector<Spec>& items, int depth, void (Writer::*item)(const Spec&, int)) {
        array(items, depth, [this, item](const Spec& spec, int d) { (this->*item)(spec, d); });
    }
    void value(const json& v, int depth) {
        if (v.is_object()) return object(v, depth);
        if (!v.is_array()) return scalars_.dump(v, false, false, 0);
        array(v, depth, [this](const json& item, int d) { value(item, d); });
    }
    void indent(int depth) { text_.append(2 * static_cast<std::size_t>(depth), ' '); }
    void flush() {
        out_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
        text_.clear();
    }

    std::ostream& out_;
    Tree tree_;
    std::string text_;
    // Numbers and text as nlohmann's dump writes them, straight into text_.
    nlohmann::detail::serializer<json> scalars_;
};

// The document's own members, with its layers and patterns null (see Writer::document).
json rootJson(const DocumentSpec& document) {
    json root = {{"name", document.name},
                       {"path", document.path},
                       {"modified", document.modified},
                       {"scale", document.scale},
                       {"view", viewJson(document.view)},
                       {"layers", nullptr},
                       {"customColors", listJson(document.customColors, customColorJson)},
                       {"gradients", listJson(document.gradients, gradientJson)},
                       {"patterns", nullptr},
                       {"artStyles", listJson(document.artStyles, artStyleJson)}};
    // Written only when the document's dictionary holds something, as for art.
    if (!document.dictionary.empty()) root["dictionary"] = dictionaryJson(document.dictionary);
    // Only styles beyond a bare normal style are written, so plain documents keep their form.
    const DocumentSpec plain;
    if (document.charStyles != plain.charStyles) root["charStyles"] = features::textStylesJson(document.charStyles);
    if (document.paraStyles != plain.paraStyles) root["paraStyles"] = features::textStylesJson(document.paraStyles);
    return root;
}

// Writes the file, its nesting checked first by `check`.
template <class Tree, class Check>
void writeFile(const DocumentSpec& document, Tree tree, const std::string& path, Check check) {
    json root;
    try {
        check();
        root = rootJson(document);
    } catch (const DocumentFileError& e) {
        throw DocumentFileError("cannot save \"" + path + "\": " + e.what());
    }
    if (!replaceFile(path, [&](std::ostream& out) { Writer(out, tree).document(document, root); }))
        throw DocumentFileError("cannot save \"" + path + "\": the file cannot be written");
}

}  // namespace

std::string documentText(const DocumentSpec& document) {
    // Before the writer's walk, which goes as deep as the document.
    checkNesting(document);
    std::ostringstream text;
    Writer(text, GivenArt{}).document(document, rootJson(document));
    return text.str();
}

void writeDocumentFile(const DocumentSpec& document, const std::string& path) {
    writeFile(document, GivenArt{}, path, [&] { checkNesting(document); });
}

void writeDocumentFile(const DocumentSpec& document, const LentArt& art, const std::string& path) {
    writeFile(document, BorrowedArt{art}, path, [&] { checkNesting(document, art); });
}

}  // namespace aihost
