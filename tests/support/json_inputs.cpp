/*
 * Builds the named JSON benchmark inputs by putting together node trees and serialising each one
 * with the framework's writer. The add helper attaches each new node to its container and hands it
 * back, so a builder can go on adding into it. Each input stresses one kind of shape: a pretty
 * preference file, a wide object, a long array of reals, deep nesting, and about a megabyte of
 * strings full of quotes. all() builds every text again on each call.
 */
#include "support/json_inputs.h"

#include <cstdio>

#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"

namespace json_inputs {

namespace {

using zel::json::HeldNode;
using zel::json::Node;

// Objects take members and every other container takes elements; the child is released once
// attached and returned so callers can nest into it.
Node* add(Node* container, Node* child) {
    if (container->type() == zel::json::Object) container->addMember(child);
    else container->appendElement(child);
    child->release();
    return child;
}

HeldNode object() { return HeldNode(Node::create(zel::json::Object, "")); }

std::string preferenceFile() {
    const HeldNode root = object();
    Node* prefs = add(root.get(), Node::create(zel::json::Object, "Prefs"));
    add(prefs, Node::createInteger("SaveCount", 41));
    // The only input written with 1 as the writer's second argument; the others pass 0.
    add(prefs, Node::createInteger("__vn", 3));
    add(prefs, Node::createString("__vs", "2.3.1"));
    const char* tags[] = {"docName", "docPath", "userName", "saveDate", "printDate", "spotColors", "fonts",
                          "docTitle", "artboards", "created"};
    for (const char* tag : tags) {
        const std::string base = tag;
        // Values follow the tag's length: "docName" (7) gives Enabled false, Order 7 and Size 9.5
        // + 7/4 = 11.25, and "userName" (8) gives Enabled true.
        add(prefs, Node::createBool(base + "Enabled", base.size() % 2 == 0));
        add(prefs, Node::createString(base + "Format", "%" + base + "% \"quoted\" \xE2\x80\x94 Kestrov"));
        add(prefs, Node::createInteger(base + "Order", static_cast<std::int64_t>(base.size())));
        add(prefs, Node::createReal(base + "Size", 9.5 + static_cast<double>(base.size()) / 4));
        add(prefs, Node::createString(base + "Font", "Myriad Pro Regular"));
    }
    Node* colour = add(prefs, Node::create(zel::json::Object, "tagColor"));
    add(colour, Node::createReal("__r", 0.2));
    add(colour, Node::createReal("__g", 0.4));
    add(colour, Node::createReal("__b", 0.6));
    add(colour, Node::createReal("__o", 1.0));
    // A folder with forward slashes: other backslashes are literal here but escapes to RFC 8259.
    add(prefs, Node::createString("presetsFolder", "C:/Users/me/AppData/Local/Kestrov/Plaqet 23/Presets/"));
    add(prefs, Node::createString("lastPreset", "Default"));
    add(prefs, Node::createBool("checkUpdates", true));
    return zel::json::write(root.get(), 1, 0);
}

std::string wideObject() {
    const HeldNode root = object();
    // Keys run from "member00000" to "member09999", and the value kinds cycle integer, real,
    // string, bool. Bools are true where i % 8 == 3, so 3 and 11 give true and 7 gives false. The
    // largest integer, 9999 * 7919 = 79 182 081, fits an int.
    for (int i = 0; i < 10000; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "member%05d", i);
        switch (i % 4) {
        case 0: add(root.get(), Node::createInteger(key, i * 7919)); break;
        case 1: add(root.get(), Node::createReal(key, i * 0.25)); break;
        case 2: add(root.get(), Node::createString(key, "value " + std::to_string(i))); break;
        default: add(root.get(), Node::createBool(key, i % 8 == 3)); break;
        }
    }
    return zel::json::write(root.get(), 0, 0);
}

std::string realArray() {
    const HeldNode root(Node::create(zel::json::Array, ""));
    // Values run from about -9785.71 at i = 0 through 0 at i = 50000.
    for (int i = 0; i < 100000; ++i) add(root.get(), Node::createReal("", (i - 50000) * 1.37 / 7.0));
    return zel::json::write(root.get(), 0, 0);
}

std::string deepNesting() {
    const HeldNode root = object();
    Node* level = root.get();
    // Depths 1 to 199; at odd depths "next" is an array holding true and then the next object, and
    // at even depths "next" is that object itself.
    for (int depth = 1; depth < 200; ++depth) {
        add(level, Node::createInteger("depth", depth));
        add(level, Node::createString("name", "level"));
        if (depth % 2 == 0) {
            level = add(level, Node::create(zel::json::Object, "next"));
        } else {
            Node* list = add(level, Node::create(zel::json::Array, "next"));
            add(list, Node::createBool("", true));
            level = add(list, Node::create(zel::json::Object, ""));
        }
    }
    return zel::json::write(root.get(), 0, 0);
}

std::string quotedStrings() {
    const HeldNode root(Node::create(zel::json::Array, ""));
    // The third piece puts a backslash right before a quote, the only kind of backslash these
    // inputs allow.
    const std::string pieces[] = {"He said \"yes\" ", "caf\xC3\xA9 \xE2\x82\xAC ", "back\\\"slash ", "\"\"",
                                  "plain words here ", "\xF0\x9F\x98\x80 \"emoji\" "};
    std::size_t total = 0;
    // The loop stops once the running count, each text's length plus three, reaches 1 000 000; a
    // text is six pieces starting at i % 6, followed by i.
    for (int i = 0; total < 1000000; ++i) {
        std::string text;
        for (int j = 0; j < 6; ++j) text += pieces[(i + j) % 6];
        text += std::to_string(i);
        if (i % 5 == 0) text += "\\";  // a trailing backslash: doubled before the closing quote
        total += text.size() + 3;
        add(root.get(), Node::createString("", text));
    }
    return zel::json::write(root.get(), 0, 0);
}

}  // namespace

std::vector<Input> all() {
    return {
        {"preference_file", preferenceFile()},
        {"wide_object", wideObject()},
        {"real_array", realArray()},
        {"deep_nesting", deepNesting()},
        {"quoted_strings", quotedStrings()},
    };
}

}  // namespace json_inputs
