// A paint's text from a document file's text features, as the host's text engine reads it.
// For any bytes, the reading is a stream's of the classic locale: a whole number for the
// kind, then words between white space. The paint is the one made from the stream's kind
// and words; a custom colour's name and tint are those of the stream's words, written again
// one space apart.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "text/features_values.h"

namespace {

namespace features = aihost::features;

AIColor streamPaint(const std::string& text) {
    std::istringstream in(text);
    std::int32_t kind = kNoneColor;
    in >> kind;
    std::vector<AIReal> v;
    for (std::string word; in >> word;) v.push_back(features::decodeReal(word));
    v.resize(4, 0);
    AIColor color{};
    color.kind = kind;
    switch (kind) {
    case kGrayColor: color.c.g.gray = v[0]; break;
    case kFourColor: color.c.f = {v[0], v[1], v[2], v[3]}; break;
    case kThreeColor: color.c.rgb = {v[0], v[1], v[2]}; break;
    default: color.kind = kNoneColor; break;
    }
    return color;
}

// The custom colour paint's words, "3 <tint> <name>", or none when the stream finds no
// custom kind and tint.
std::optional<std::string> streamCustomWords(const std::string& text) {
    std::istringstream in(text);
    std::int32_t kind = kNoneColor;
    std::string tint, name;
    if (!(in >> kind) || kind != kCustomColor || !(in >> tint)) return std::nullopt;
    in >> name;
    return "3 " + tint + " " + name;
}

// The same bits, so that NaN components compare too.
bool same(AIReal a, AIReal b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same(const AIColor& a, const AIColor& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case kGrayColor: return same(a.c.g.gray, b.c.g.gray);
    case kFourColor:
        return same(a.c.f.cyan, b.c.f.cyan) && same(a.c.f.magenta, b.c.f.magenta) &&
               same(a.c.f.yellow, b.c.f.yellow) && same(a.c.f.black, b.c.f.black);
    case kThreeColor:
        return same(a.c.rgb.red, b.c.rgb.red) && same(a.c.rgb.green, b.c.rgb.green) && same(a.c.rgb.blue, b.c.rgb.blue);
    default: return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FUZZ_REQUIRE(same(features::decodePaint(text), streamPaint(text)));
    const auto custom = features::decodeCustomPaint(text);
    const std::optional<std::string> words = streamCustomWords(text);
    FUZZ_REQUIRE(custom.has_value() == words.has_value());
    if (custom) {
        const auto again = features::decodeCustomPaint(*words);
        FUZZ_REQUIRE(again && custom->first == again->first && same(custom->second, again->second));
    }
    return 0;
}
