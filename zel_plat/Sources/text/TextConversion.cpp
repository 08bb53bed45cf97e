/*
 * Converts between UTF-8 std::string and UTF-16 CStringW through the Win32 conversion calls, and
 * formats a 16-byte UUID as text. The UTF-16 to UTF-8 direction first tries a stack buffer or a
 * worst-case heap buffer, and asks for the exact size only when that is too small.
 */
#include "zel_plat/Sources/text/TextConversion.h"

#include <cstring>
#include <memory>

namespace zel::plat {

CStringW utf8ToUtf16(const std::string& text) {
    CStringW result;
    if (text.empty()) return result;
    const int length = static_cast<int>(text.size());
    // A UTF-8 byte never yields more than one UTF-16 unit, so `length` units plus a NUL always
    // suffice.
    WCHAR* buffer = result.GetBuffer(length + 1);
    const int written = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, buffer, length + 1);
    // A failed conversion returns 0 and leaves the result empty.
    result.ReleaseBufferSetLength(written > 0 ? written : 0);
    return result;
}

std::string utf16ToUtf8(const CStringW& text) {
    // Short texts convert in place; 128 bytes hold 31 units at four bytes each plus the NUL.
    constexpr int kInPlaceBytes = 128;
    char inPlace[kInPlaceBytes];
    std::unique_ptr<char[]> heap;
    // The count includes the terminating NUL, so the output carries one too.
    const int units = text.GetLength() + 1;
    int capacity = units * 4;
    char* buffer = inPlace;
    if (capacity > kInPlaceBytes) {
        heap.reset(new char[static_cast<std::size_t>(capacity)]);
        buffer = heap.get();
    }
    int written = WideCharToMultiByte(CP_UTF8, 0, text.GetString(), units, buffer, capacity, nullptr, nullptr);
    if (written == 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        capacity = WideCharToMultiByte(CP_UTF8, 0, text.GetString(), units, nullptr, 0, nullptr, nullptr);
        // A negative size throws as an invalid argument and a zero one as the Win32 error.
        if (capacity < 0) AtlThrow(E_INVALIDARG);
        if (capacity == 0) AtlThrow(AtlHresultFromWin32(GetLastError()));
        heap.reset(new char[static_cast<std::size_t>(capacity)]);
        buffer = heap.get();
        written = WideCharToMultiByte(CP_UTF8, 0, text.GetString(), units, buffer, capacity, nullptr, nullptr);
    }
    if (written == 0) AtlThrow(AtlHresultFromWin32(GetLastError()));
    // written counts the NUL; strnlen drops it and anything after an embedded NUL.
    return std::string(buffer, strnlen(buffer, static_cast<std::size_t>(written)));
}

std::string uuidToString(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() != 16) return {};
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 15]);
        // Dashes after bytes 3, 5, 7 and 9 give the 8-4-4-4-12 layout of 36 characters; any length
        // other than 16 gives an empty string.
        if (i == 3 || i == 5 || i == 7 || i == 9) text.push_back('-');
    }
    return text;
}

}  // namespace zel::plat
