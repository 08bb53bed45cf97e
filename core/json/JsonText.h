// The framework's JSON dialect: zel::json::parse reads text into a node tree, and
// zel::json::write writes a tree compact or in the pretty layout of the preference file
// (CR LF line ends, one tab per level). The dialect is lenient in what it reads (optional
// colons, stray commas, skipped bytes, literals in any letter case) and narrow in what it
// writes: numbers never carry an exponent, and the only escapes are `\"` and the doubling
// of a backslash run that stands directly before a quote (as Windows command lines do), so
// every other backslash is literal text. The reader and the writer agree byte for byte on
// everything the writer produces.
#pragma once
#include <cstdint>
#include <string>

#include "core/json/Node.h"

namespace zel::json {

// States of the reader's state stack, bit values (the four value states form 0xF00).
enum ParseState : std::uint32_t {
    Root = 1,
    ObjectOpen = 2,
    KeyExpected = 4,
    KeyRead = 8,
    InKey = 16,
    ArrayOpen = 32,
    ElementExpected = 64,
    AfterColon = 128,
    NullValue = 256,
    BoolValue = 512,
    NumberValue = 1024,
    StringValue = 2048,
};

// Containers may nest this deep; deeper text fails.
constexpr std::uint32_t kMaxDepth = 512;

// The outermost array or object of the text, or a lone scalar, with count 1 for the
// caller; null when the text is not accepted (nothing built for it survives).
Node* parse(const std::string& text);

// `pretty` 0 gives the compact form, anything else the pretty layout; callers pass depth
// 0. A null node, or a type code outside NodeType, gives the empty string.
std::string write(const Node* node, int pretty, std::uint32_t depth);
// The same text written over `text`, whose memory it reuses: for a large text written again
// and again, which then costs no fresh memory each time.
void write(const Node* node, int pretty, std::uint32_t depth, std::string& text);

}  // namespace zel::json
