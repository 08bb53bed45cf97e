// The nesting limits of document files. The walks below stop one level past the limit,
// so they are safe on documents of any depth.
#include "document_file_nesting.h"

#include <string>
#include <vector>

#include <aihost/document_file.h>

#include "document_file_art.h"
#include "document_file_json.h"

namespace aihost {

namespace {

// A place in the file, made into text only for an error: the walks run on every open and
// save.
struct Place {
    // Points at the enclosing place, kept in a caller's frame further up the same walk; the root
    // has none.
    const Place* parent;
    std::string_view key;  // a member's; an element's place has its index instead
    std::size_t index = 0;
    bool member = true;

    // The child refers to this place by address, so it must not outlive it; each walk keeps a
    // place in the frame that made it.
    Place operator[](std::string_view name) const { return {this, name}; }
    Place operator[](std::size_t element) const { return {this, {}, element, false}; }
    // Built root first: root, then "layers", then element 1, then "art" gives `layers[1].art`,
    // since at with an empty path returns the bare key.
    std::string text() const {
        const std::string above = parent ? parent->text() : "";
        return member ? docjson::at(above, key) : docjson::at(above, index);
    }
};

[[noreturn]] void tooDeep(const Place& place, const std::string& what) {
    docjson::fail(place.text(), "expected " + what + " nested at most " + std::to_string(kMaxNesting) + " deep");
}

void checkEntries(const DictionarySpec& dictionary, const Place& place, std::size_t level);

// The level is tested before recursing, so a walk stops at the first entry one level past
// kMaxNesting, however deep the rest goes.
void checkEntry(const EntrySpec& entry, const Place& place, std::size_t level) {
    if (level > kMaxNesting) tooDeep(place, "dictionaries and arrays");
    const Place value = place["value"];
    // An entry's own dictionary and its array elements are both placed under "value" and sit one
    // level deeper.
    checkEntries(entry.dictionary, value, level + 1);
    for (std::size_t i = 0; i < entry.array.size(); ++i) checkEntry(entry.array[i], value[i], level + 1);
}

void checkEntries(const DictionarySpec& dictionary, const Place& place, std::size_t level) {
    for (const auto& [key, entry] : dictionary) checkEntry(entry, place[key], level);
}

template <class Tree, class Art>
void checkArt(const Tree& tree, const Art& art, const Place& place, std::size_t level) {
    if (level > kMaxNesting) tooDeep(place, "art");
    // An art's dictionary starts again at level 1: entries nest apart from the art that holds
    // them.
    checkEntries(tree.dictionary(art), place["dictionary"], 1);
    const Place children = place["art"];
    std::size_t i = 0;
    for (const auto& child : tree.children(art)) checkArt(tree, child, children[i++], level + 1);
}

template <class Tree>
void checkLayers(const Tree& tree, const std::vector<LayerSpec>& layers, const Place& place, std::size_t level) {
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Place layer = place[i];
        // Tested per layer, so an empty sublayer list at any depth never fails, and the error
        // names the first layer past the limit.
        if (level > kMaxNesting) tooDeep(layer, "layers");
        checkLayers(tree, layers[i].sublayers, layer["sublayers"], level + 1);
        const Place art = layer["art"];
        std::size_t j = 0;
        // Each layer's art starts again at level 1: art depth is counted apart from layer depth.
        for (const auto& each : tree.ofLayer(layers[i])) checkArt(tree, each, art[j++], 1);
    }
}

template <class Tree>
void checkDocument(const DocumentSpec& document, const Tree& tree) {
    const Place root{nullptr, {}};
    checkLayers(tree, document.layers, root["layers"], 1);
    const Place patterns = root["patterns"];
    for (std::size_t i = 0; i < document.patterns.size(); ++i)
        if (document.patterns[i].art) checkArt(GivenArt{}, *document.patterns[i].art, patterns[i]["art"], 1);
    checkEntries(document.dictionary, root["dictionary"], 1);
}

}  // namespace

// Counts brackets only outside string literals; a backslash escapes the next character, so `\"`
// does not end a string. A closer at depth 0 is ignored and left for the parser to report.
void checkTextNesting(std::string_view text) {
    std::size_t depth = 0, line = 1;
    bool inString = false, escaped = false;
    for (const char c : text) {
        // Every newline is counted, inside strings too, so the line named matches the text's own
        // lines.
        if (c == '\n') ++line;
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With kMaxTextNesting at 1000, the 1001st open bracket still unclosed throws, naming
            // its line.
            if (++depth > kMaxTextNesting)
                throw DocumentFileError("line " + std::to_string(line) + ": expected arrays and objects nested at most " +
                                        std::to_string(kMaxTextNesting) + " deep");
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

// The tree type supplies each art's dictionary, its children and a layer's art to the walks.
void checkNesting(const DocumentSpec& document) { checkDocument(document, GivenArt{}); }

void checkNesting(const DocumentSpec& document, const LentArt& art) { checkDocument(document, BorrowedArt{art}); }

}  // namespace aihost
