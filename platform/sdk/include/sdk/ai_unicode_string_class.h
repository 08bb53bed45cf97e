// The host SDK's value classes over "AI Unicode String Suite": ai::UnicodeString owns one
// host string; ai::WCHARStr is its wide-character form. Every non-zero suite result
// raises ai::Error. The suite must be held (sAIUnicodeString non-null) before use.
#pragma once
#include <cstdint>
#include <string>
#include <windows.h>
#include <sdk/ai_error.h>
#include <sdk/ai_unicode_string.h>

namespace ai {

class UnicodeString {
public:
    UnicodeString();
    // Text in an encoding (0 platform, 1 UTF-8, 2 UTF-16 as bytes); byteCount -1 reads to the first NUL.
    UnicodeString(const char* text, std::int32_t byteCount, AIUnicodeEncoding encoding);
    explicit UnicodeString(const std::string& utf8);
    // UTF-16 units; count -1 reads to the first NUL.
    UnicodeString(const ASUnicode* units, std::int32_t count);
    static UnicodeString fromCodePoint(std::uint32_t codePoint);
    static UnicodeString fromUTF16(const ASUnicode* units, std::int32_t count = -1);

    UnicodeString(const UnicodeString& other);
    UnicodeString(UnicodeString&& other) noexcept;
    UnicodeString& operator=(UnicodeString other) noexcept;
    ~UnicodeString();

    UnicodeString& append(const UnicodeString& tail);
    std::int32_t length() const;               // characters
    bool empty() const { return length() == 0; }
    std::uint32_t operator[](std::int32_t index) const;  // code point
    std::string as_UTF8() const;
    std::string as_Platform() const;
    std::string getAs(AIUnicodeEncoding encoding) const;
    std::u16string utf_16() const;
    bool operator==(const UnicodeString& other) const;
    bool operator!=(const UnicodeString& other) const { return !(*this == other); }

    AIUnicodeStringRef ref() const { return ref_; }

private:
    explicit UnicodeString(AIUnicodeStringRef adopted) : ref_(adopted) {}
    AIUnicodeStringRef ref_;
};

// A wide-character copy of a host string, or a host string made from wide text.
class WCHARStr {
public:
    explicit WCHARStr(const UnicodeString& string);
    explicit WCHARStr(const WCHAR* text);  // up to the first NUL
    const WCHAR* as_WCHARStr() const { return text_.c_str(); }
    std::size_t length() const { return text_.size(); }
    // The text as NUL-terminated UTF-16 units, for a host string.
    std::u16string as_UTF16() const;

private:
    std::wstring text_;
};

}  // namespace ai
