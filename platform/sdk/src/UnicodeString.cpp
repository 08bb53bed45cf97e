#include <sdk/ai_unicode_string_class.h>

#include <vector>

namespace ai {

namespace {

AIUnicodeStringSuite& suite() { return *sAIUnicodeString; }

AIUnicodeStringRef makeEmpty() {
    AIUnicodeStringRef ref = nullptr;
    check(suite().Initialize(&ref, "", 0, kAIUTF8CharacterEncoding));
    return ref;
}

}  // namespace

UnicodeString::UnicodeString() : ref_(makeEmpty()) {}

UnicodeString::UnicodeString(const char* text, std::int32_t byteCount, AIUnicodeEncoding encoding) : ref_(nullptr) {
    check(suite().Initialize(&ref_, text, byteCount, encoding));
}

UnicodeString::UnicodeString(const std::string& utf8)
    : UnicodeString(utf8.data(), static_cast<std::int32_t>(utf8.size()), kAIUTF8CharacterEncoding) {}

UnicodeString::UnicodeString(const ASUnicode* units, std::int32_t count) : ref_(nullptr) {
    check(suite().InitializeUTF16(&ref_, units, count));
}

UnicodeString UnicodeString::fromCodePoint(std::uint32_t codePoint) {
    AIUnicodeStringRef ref = nullptr;
    check(suite().InitializeCodePoint(&ref, codePoint));
    return UnicodeString(ref);
}

UnicodeString UnicodeString::fromUTF16(const ASUnicode* units, std::int32_t count) {
    return UnicodeString(units, count);
}

UnicodeString::UnicodeString(const UnicodeString& other) : ref_(nullptr) {
    check(suite().Duplicate(other.ref_, &ref_));
}

UnicodeString::UnicodeString(UnicodeString&& other) noexcept : ref_(other.ref_) { other.ref_ = nullptr; }

UnicodeString& UnicodeString::operator=(UnicodeString other) noexcept {
    std::swap(ref_, other.ref_);
    return *this;
}

UnicodeString::~UnicodeString() {
    if (ref_ != nullptr && sAIUnicodeString != nullptr) sAIUnicodeString->Destroy(ref_);
}

UnicodeString& UnicodeString::append(const UnicodeString& tail) {
    check(suite().Append(ref_, tail.ref_));
    return *this;
}

std::int32_t UnicodeString::length() const {
    std::int32_t characters = 0;
    check(suite().Length(ref_, &characters));
    return characters;
}

std::uint32_t UnicodeString::operator[](std::int32_t index) const {
    std::uint32_t codePoint = 0;
    check(suite().CodePointAt(ref_, index, &codePoint));
    return codePoint;
}

std::string UnicodeString::getAs(AIUnicodeEncoding encoding) const {
    std::int32_t needed = 0;
    check(suite().GetAs(ref_, encoding, nullptr, 0, &needed));
    std::vector<char> buffer(static_cast<std::size_t>(needed) + 1, 0);
    check(suite().GetAs(ref_, encoding, buffer.data(), needed + 1, &needed));
    return std::string(buffer.data(), static_cast<std::size_t>(needed));
}

std::string UnicodeString::as_UTF8() const { return getAs(kAIUTF8CharacterEncoding); }

std::string UnicodeString::as_Platform() const { return getAs(kAIPlatformCharacterEncoding); }

std::u16string UnicodeString::utf_16() const {
    const ASUnicode* units = nullptr;
    std::int32_t count = 0;
    check(suite().GetUTF16Buffer(ref_, &units, &count));
    return std::u16string(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(count));
}

bool UnicodeString::operator==(const UnicodeString& other) const {
    std::int32_t result = 0;
    check(suite().Compare(ref_, other.ref_, &result));
    return result == 0;
}

WCHARStr::WCHARStr(const UnicodeString& string) {
    for (char16_t unit : string.utf_16()) {
        if (unit == 0) break;
        text_.push_back(static_cast<WCHAR>(unit));
    }
}

WCHARStr::WCHARStr(const WCHAR* text) {
    if (text != nullptr) text_ = text;
}

std::u16string WCHARStr::as_UTF16() const {
    std::u16string units;
    units.reserve(text_.size());
    for (WCHAR unit : text_) units.push_back(static_cast<char16_t>(unit & 0xFFFF));
    return units;
}

}  // namespace ai
