// The checked reading of document-file values shared by the reader's parts: each names the
// place of the value in the file when it is not what was expected.
#include "document_file_json.h"

#include <algorithm>
#include <array>
#include <charconv>

#include <aihost/document_file.h>

namespace aihost::docjson {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw DocumentFileError(where + ": " + what);
}

// Made in one allocation: a reader makes one for nearly every value it reads.
std::string at(const std::string& path, std::string_view key) {
    if (path.empty()) return std::string(key);
    std::string place;
    place.reserve(path.size() + 1 + key.size());
    place.append(path).append(1, '.').append(key);
    return place;
}

std::string at(const std::string& path, std::size_t index) {
    std::array<char, 24> digits;
    const auto length = static_cast<std::size_t>(std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr - digits.data());
    std::string place;
    place.reserve(path.size() + 2 + length);
    place.append(path).append(1, '[').append(digits.data(), length).append(1, ']');
    return place;
}

Color color(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 3) fail(where, "expected an array of 3 numbers (red, green, blue)");
    Color c;
    c.red = numberFrom(v[0], at(where, 0), 0, 1, "from 0 to 1");
    c.green = numberFrom(v[1], at(where, 1), 0, 1, "from 0 to 1");
    c.blue = numberFrom(v[2], at(where, 2), 0, 1, "from 0 to 1");
    return c;
}

}  // namespace aihost::docjson
