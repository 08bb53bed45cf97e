// The checked reading of document-file values shared by the reader's parts: each names the
// place of the value in the file when it is not what was expected.
#include "document_file_json.h"

#include <algorithm>

#include <aihost/document_file.h>

namespace aihost::docjson {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw DocumentFileError(where + ": " + what);
}

std::string at(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string at(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

Color color(const json& v, const std::string& where) {
    if (!v.is_array() || v.size() != 3) fail(where, "expected an array of 3 numbers (red, green, blue)");
    Color c;
    c.red = numberFrom(v[0], at(where, 0), 0, 1, "from 0 to 1");
    c.green = numberFrom(v[1], at(where, 1), 0, 1, "from 0 to 1");
    c.blue = numberFrom(v[2], at(where, 2), 0, 1, "from 0 to 1");
    return c;
}

}  // namespace aihost::docjson
