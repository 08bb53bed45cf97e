// Text handed to or taken from host objects goes through the host's Unicode strings.
// Each function makes sure "AI Unicode String Suite" is held; host failures raise
// ai::Error to the caller.
#pragma once
#include <sdk/ai_unicode_string_class.h>

#include <string>

namespace zel::aip {

// The bytes up to the first NUL, as UTF-8.
ai::UnicodeString utf8ToUnicodeString(const std::string& text);
std::string unicodeStringToUtf8(const ai::UnicodeString& text);
// UTF-8 -> UTF-16 through a host string, up to the first NUL.
std::wstring utf8ToWide(const std::string& text);
// UTF-16 up to the first NUL -> UTF-8 through a host string.
std::string wideToUtf8(const std::wstring& text);

// True when the host's Unicode string suite is held (acquiring it when needed).
bool ensureUnicodeStringSuite();
// The same, raising ai::Error when the host refuses the suite: the host's string class
// cannot be used without it.
void requireUnicodeStringSuite();

}  // namespace zel::aip
