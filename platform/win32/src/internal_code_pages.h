// The legacy code pages MultiByteToWideChar decodes besides UTF-8 and the ANSI pages.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace win32impl {

bool isLegacyCodePage(UINT codePage);
// UTF-16 units of the bytes in that code page; a byte sequence that has no character
// becomes U+FFFD and sets `invalid`. Nothing when the code page is not a legacy one.
std::optional<std::wstring> decodeLegacyCodePage(UINT codePage, std::string_view bytes, bool* invalid);

}  // namespace win32impl
