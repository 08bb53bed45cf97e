// Text crossing into and out of the host's Unicode strings: zel::core::utf8ToUtf32 and
// utf32ToUtf8, zel::aip::utf8ToWide and wideToUtf8, in a plug-in running in the simulated
// host. For any bytes: nothing crashes and no host error is raised; the host decodes
// UTF-8 exactly as the system converter does (each ill-formed part one U+FFFD), so every
// code point is a scalar value; well-formed text comes back unchanged (the wide path up
// to its first NUL); code points (the input read as 32-bit values) come back when they
// are all scalar values, and give well-formed UTF-8 when they are not; every host string
// is released again.
#include <aihost/application.h>
#include <aihost/ledger.h>
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "aip/text/HostText.h"
#include "core/ClientHooks.h"
#include "core/text/TextEncoding.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/unicode_reference.h"

extern "C" std::int32_t PluginMain(const char* caller, const char* selector, void* message);

// The plug-in's client: it registers nothing of its own.
namespace tag {
bool pluginSetup(zel::core::Plugin*) { return true; }
void pluginTeardown(zel::core::Plugin*) {}
}  // namespace tag

namespace {

// One simulated host with the plug-in started, for the whole run.
class RunningHost {
public:
    RunningHost() {
        host_.attachPlugin(&PluginMain, "Fuzz Plugin");
        FUZZ_REQUIRE(host_.startup() == 0);
    }
    ~RunningHost() { host_.shutdown(); }
    aihost::Application& host() { return host_; }

private:
    aihost::Application host_;
};

aihost::Application& host() {
    static RunningHost running;
    return running.host();
}

// What the system converter makes of the bytes, as code points.
std::u32string systemDecoding(const std::string& text) {
    if (text.empty()) return {};
    const int count = static_cast<int>(text.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), count, nullptr, 0);
    std::vector<WCHAR> units(static_cast<std::size_t>(needed));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), count, units.data(), needed);
    std::u32string codePoints;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto unit = static_cast<char32_t>(units[i]);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size()) {
            codePoints.push_back(0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(units[++i]) - 0xDC00));
        } else {
            codePoints.push_back(unit);
        }
    }
    return codePoints;
}

bool allScalar(const std::u32string& text) {
    for (const char32_t c : text)
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    aihost::Application& running = host();
    const std::string text(reinterpret_cast<const char*>(data), size);

    const std::u32string codePoints = zel::core::utf8ToUtf32(text);
    FUZZ_REQUIRE(codePoints == systemDecoding(text));
    if (fuzz::wellFormedUtf8(text)) FUZZ_REQUIRE(zel::core::utf32ToUtf8(codePoints) == text);

    const std::string beforeNul = text.substr(0, text.find('\0'));
    const std::wstring wide = zel::aip::utf8ToWide(text);
    FUZZ_REQUIRE(fuzz::wellFormedUtf16(wide.data(), wide.size()));
    const std::string back = zel::aip::wideToUtf8(wide);
    FUZZ_REQUIRE(fuzz::wellFormedUtf8(back));
    if (fuzz::wellFormedUtf8(beforeNul)) FUZZ_REQUIRE(back == beforeNul);

    std::u32string values(size / 4, U'\0');
    std::memcpy(values.data(), data, values.size() * 4);
    const std::string encoded = zel::core::utf32ToUtf8(values);
    FUZZ_REQUIRE(fuzz::wellFormedUtf8(encoded));
    if (allScalar(values)) FUZZ_REQUIRE(zel::core::utf8ToUtf32(encoded) == values);

    FUZZ_REQUIRE(running.ledger().count(aihost::ledger_kind::kUnicodeString) == 0);
    return 0;
}
