/*
 * Counts UTF-16 units in the locked block up to its first zero or its size, copies them before
 * unlocking, then converts the copy to UTF-8.
 */
#include "zel_pui/Sources/widgets/DroppedText.h"

#include "zel_plat/Sources/text/TextConversion.h"

namespace zel::pui {

std::optional<std::string> droppedUnicodeText(HGLOBAL block) {
    const SIZE_T units = GlobalSize(block) / sizeof(WCHAR);
    const auto* text = static_cast<const WCHAR*>(GlobalLock(block));
    if (text == nullptr) return std::nullopt;
    SIZE_T length = 0;
    while (length < units && text[length] != L'\0') ++length;
    const CStringW copy(text, static_cast<int>(length));
    GlobalUnlock(block);
    return zel::plat::utf16ToUtf8(copy);
}

}  // namespace zel::pui
