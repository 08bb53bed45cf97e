// Conversions for text handed straight to Windows and MFC calls, and UUID text.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zel::plat {

// The whole byte length, NUL bytes included; empty when nothing converts.
CStringW utf8ToUtf16(const std::string& text);
// Up to the first NUL unit. Raises CAtlException with the Windows error when the conversion fails.
std::string utf16ToUtf8(const CStringW& text);
// "00010203-0405-0607-0809-0a0b0c0d0e0f" for exactly 16 bytes, else empty.
std::string uuidToString(const std::vector<std::uint8_t>& bytes);

}  // namespace zel::plat
