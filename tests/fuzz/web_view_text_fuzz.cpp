// Text a user or client hands a web view: the address it loads (the address rules) and a
// script function call built from a name and arguments. The input is the name, then the
// arguments, separated by NUL bytes; the whole input is also an address (one unit a byte).
// What must hold, for any input: the loaded address is the given one with at most a
// "file://" or "http://" in front, and it holds "://" or is "about:blank"; the call is the
// name without "()", then "(", the arguments as JSON string literals separated by ", ", and
// ")", where each literal holds no raw control character, quote or line separator and
// decodes to its argument byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "zel_pui/Sources/widgets/WebViewText.h"

namespace {

// Reads one JSON string literal at `at` (at its opening quote) of the forms the call text
// uses, moving `at` past it; false when it is not one.
bool readLiteral(const std::string& text, std::size_t& at, std::string& decoded) {
    if (at >= text.size() || text[at] != '"') return false;
    for (++at; at < text.size(); ++at) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '"') {
            ++at;
            return true;
        }
        if (c < 0x20 || c == 0x7f) return false;
        if (c == 0xe2 && at + 2 < text.size() && static_cast<unsigned char>(text[at + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[at + 2]) & 0xfe) == 0xa8) {
            return false;  // a raw line or paragraph separator
        }
        if (c != '\\') {
            decoded += static_cast<char>(c);
            continue;
        }
        if (++at >= text.size()) return false;
        switch (text[at]) {
            case '"': decoded += '"'; break;
            case '\\': decoded += '\\'; break;
            case 'n': decoded += '\n'; break;
            case 'r': decoded += '\r'; break;
            case 't': decoded += '\t'; break;
            case 'u': {
                if (at + 4 >= text.size()) return false;
                const unsigned long unit = std::stoul(text.substr(at + 1, 4), nullptr, 16);
                if (unit == 0x2028 || unit == 0x2029) {
                    decoded += "\xe2\x80";
                    decoded += static_cast<char>(unit == 0x2028 ? 0xa8 : 0xa9);
                } else if (unit < 0x20 || unit == 0x7f) {
                    decoded += static_cast<char>(unit);
                } else {
                    return false;
                }
                at += 4;
                break;
            }
            default: return false;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::wstring address(text.begin(), text.end());
    const std::wstring loaded = zel::pui::navigableAddress(address);
    FUZZ_REQUIRE(loaded == address || loaded == L"file://" + address || loaded == L"http://" + address);
    FUZZ_REQUIRE(loaded.find(L"://") != std::wstring::npos || loaded == L"about:blank");

    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t nul = text.find('\0'); nul != std::string::npos; nul = text.find('\0', start)) {
        parts.push_back(text.substr(start, nul - start));
        start = nul + 1;
    }
    parts.push_back(text.substr(start));
    const std::string name = parts.front();
    const std::vector<std::string> arguments(parts.begin() + 1, parts.end());
    const std::string call = zel::pui::scriptCallText(name, arguments);

    std::string bareName = name;
    for (std::size_t at = bareName.find("()"); at != std::string::npos; at = bareName.find("()", at)) bareName.erase(at, 2);
    FUZZ_REQUIRE(call.compare(0, bareName.size() + 1, bareName + "(") == 0);
    std::size_t at = bareName.size() + 1;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0) {
            FUZZ_REQUIRE(call.compare(at, 2, ", ") == 0);
            at += 2;
        }
        std::string decoded;
        FUZZ_REQUIRE(readLiteral(call, at, decoded));
        FUZZ_REQUIRE(decoded == arguments[i]);
    }
    FUZZ_REQUIRE(at + 1 == call.size() && call[at] == ')');
    return 0;
}
