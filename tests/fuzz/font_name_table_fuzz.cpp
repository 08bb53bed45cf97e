// A font's "name" table from outside (any installed font file), read as the platform
// font list reads it: the full name found and decoded by its platform and encoding,
// then converted to UTF-8. For any bytes: nothing crashes or reads past the table; a
// name found has no more units than the table has bytes; its UTF-8 form is well-formed.
#include <afxwin.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/fonts/FontNameTable.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/unicode_reference.h"
#include "zel_plat/Sources/text/TextConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<std::wstring> name = zel::core::fullNameFromNameTable(data, size);
    if (!name) return 0;
    FUZZ_REQUIRE(name->size() <= size);
    try {
        FUZZ_REQUIRE(fuzz::wellFormedUtf8(zel::plat::utf16ToUtf8(CStringW(name->c_str()))));
    } catch (const CAtlException&) {
        // The font list skips a name the system cannot convert.
    }
    return 0;
}
