// The plug-in's property list as the host reads it from the module's resources. For
// any bytes: the text is read or refused with PropertyListError, never a crash or
// another exception; every key read is non-empty and made of key characters, every
// value is trimmed and holds no line feed or NUL; the list written back as "key = value"
// lines ended by CR LF reads back as the same list.
#include <aihost/property_list.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"

namespace {

bool keyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

bool trimmedLine(std::string_view text) {
    if (text.find('\n') != std::string_view::npos || text.find('\0') != std::string_view::npos) return false;
    return text.empty() || (text.front() != ' ' && text.front() != '\t' && text.back() != ' ' && text.back() != '\t');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> values;
    try {
        values = aihost::parsePropertyList(text);
    } catch (const aihost::PropertyListError&) {
        return 0;
    }
    std::string written;
    for (const auto& [key, value] : values) {
        FUZZ_REQUIRE(!key.empty());
        for (const char c : key) FUZZ_REQUIRE(keyCharacter(c));
        FUZZ_REQUIRE(trimmedLine(value));
        written += key + " = " + value + "\r\n";
    }
    FUZZ_REQUIRE(aihost::parsePropertyList(written) == values);
    return 0;
}
