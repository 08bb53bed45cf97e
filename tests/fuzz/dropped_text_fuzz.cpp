// The text of a CF_UNICODETEXT block another application dropped (zel::pui::
// droppedUnicodeText): the block is the input's bytes exactly, with or without a zero and
// with or without a whole number of units. For any bytes: nothing reads past the block
// (AddressSanitizer sees the block's own allocation), the text is well-formed UTF-8 and is
// what the lenient conversion makes of the whole units before the first zero.
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/unicode_reference.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/widgets/DroppedText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    FUZZ_REQUIRE(block != nullptr);
    if (size > 0) {
        std::memcpy(GlobalLock(block), data, size);
        GlobalUnlock(block);
    }
    std::wstring units;
    for (std::size_t at = 0; at + sizeof(WCHAR) <= size; at += sizeof(WCHAR)) {
        WCHAR unit = 0;
        std::memcpy(&unit, data + at, sizeof unit);
        if (unit == L'\0') break;
        units.push_back(unit);
    }
    const std::optional<std::string> text = zel::pui::droppedUnicodeText(block);
    FUZZ_REQUIRE(text.has_value());
    FUZZ_REQUIRE(fuzz::wellFormedUtf8(*text));
    FUZZ_REQUIRE(*text == zel::plat::utf16ToUtf8(CStringW(units.data(), static_cast<int>(units.size()))));
    GlobalFree(block);
    return 0;
}
