// UTF-8 text from outside into UTF-16 and back, through the system converter
// (MultiByteToWideChar / WideCharToMultiByte), the framework's helpers
// (zel::utils::utf8ToWide / wideToUtf8) and the conversions for Windows calls
// (zel::plat::utf8ToUtf16 / utf16ToUtf8). For any bytes: nothing crashes, throws or
// writes past a buffer; the strict conversion succeeds exactly for well-formed UTF-8;
// the lenient one always gives well-formed UTF-16, of no more units than bytes, and
// writes nothing past a buffer one unit too short. For well-formed text every path
// gives the same bytes back (the NUL-terminated paths up to the first NUL).
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/utils/Strings.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/unicode_reference.h"
#include "zel_plat/Sources/text/TextConversion.h"

namespace {

std::string toUtf8(const std::wstring& wide, DWORD flags) {
    const int count = static_cast<int>(wide.size());
    const int needed = WideCharToMultiByte(CP_UTF8, flags, wide.data(), count, nullptr, 0, nullptr, nullptr);
    if (needed <= 0) return {};
    std::string out(static_cast<std::size_t>(needed), '\0');
    FUZZ_REQUIRE(WideCharToMultiByte(CP_UTF8, flags, wide.data(), count, out.data(), needed, nullptr, nullptr) ==
                 needed);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string beforeNul = text.substr(0, text.find('\0'));
    const bool wellFormed = fuzz::wellFormedUtf8(text);
    const bool wellFormedBeforeNul = fuzz::wellFormedUtf8(beforeNul);

    if (size > 0) {
        const int count = static_cast<int>(size);
        const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), count, nullptr, 0);
        FUZZ_REQUIRE(needed >= 1 && static_cast<std::size_t>(needed) <= size);
        std::vector<WCHAR> units(static_cast<std::size_t>(needed));
        FUZZ_REQUIRE(MultiByteToWideChar(CP_UTF8, 0, text.data(), count, units.data(), needed) == needed);
        FUZZ_REQUIRE(fuzz::wellFormedUtf16(units.data(), units.size()));
        if (needed > 1) {
            std::vector<WCHAR> shorter(static_cast<std::size_t>(needed - 1));
            FUZZ_REQUIRE(MultiByteToWideChar(CP_UTF8, 0, text.data(), count, shorter.data(), needed - 1) == 0);
            FUZZ_REQUIRE(GetLastError() == ERROR_INSUFFICIENT_BUFFER);
        }
        const bool strict = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), count, nullptr, 0) > 0;
        FUZZ_REQUIRE(strict == wellFormed);

        const std::wstring wide(units.begin(), units.end());
        const std::string back = toUtf8(wide, WC_ERR_INVALID_CHARS);
        FUZZ_REQUIRE(fuzz::wellFormedUtf8(back));
        if (wellFormed) FUZZ_REQUIRE(back == text);
    }

    const std::string viaUtils = zel::utils::wideToUtf8(zel::utils::utf8ToWide(text));
    FUZZ_REQUIRE(fuzz::wellFormedUtf8(viaUtils));
    if (wellFormedBeforeNul) FUZZ_REQUIRE(viaUtils == beforeNul);

    const CStringW forWindows = zel::plat::utf8ToUtf16(text);
    const std::string viaPlat = zel::plat::utf16ToUtf8(forWindows);
    FUZZ_REQUIRE(fuzz::wellFormedUtf8(viaPlat));
    if (wellFormedBeforeNul) FUZZ_REQUIRE(viaPlat == beforeNul);
    return 0;
}
