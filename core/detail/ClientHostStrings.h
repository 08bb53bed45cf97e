// The host's Unicode strings as the client's own suite calls use them: one made for a
// call and destroyed after it, and its text read back as UTF-8.
#pragma once
#include <sdk/ai_unicode_string.h>

#include <optional>
#include <string>

namespace zel::core::detail {

// A host string of the UTF-8 text, destroyed with this object; null when the host made none.
class ClientHostString {
public:
    ClientHostString(const AIUnicodeStringSuite& strings, const std::string& text) : strings_(strings) {
        if (strings_.Initialize(&ref_, text.c_str(), static_cast<std::int32_t>(text.size()),
                                kAIUTF8CharacterEncoding) != kNoErr)
            ref_ = nullptr;
    }
    ~ClientHostString() {
        if (ref_ != nullptr) strings_.Destroy(ref_);
    }
    ClientHostString(const ClientHostString&) = delete;
    ClientHostString& operator=(const ClientHostString&) = delete;

    AIUnicodeStringRef get() const { return ref_; }

private:
    const AIUnicodeStringSuite& strings_;
    AIUnicodeStringRef ref_ = nullptr;
};

// The string's text as UTF-8; absent when the host fails. Most texts (names) fit the first
// buffer, so one call reads them; a longer one is read again into a buffer of its size.
inline std::optional<std::string> utf8Of(const AIUnicodeStringSuite& strings, AIUnicodeStringRef string) {
    char first[256];
    std::int32_t needed = 0;
    if (strings.GetAs(string, kAIUTF8CharacterEncoding, first, sizeof first, &needed) != kNoErr || needed < 0)
        return std::nullopt;
    if (static_cast<std::size_t>(needed) < sizeof first) return std::string(first, static_cast<std::size_t>(needed));
    std::string text(static_cast<std::size_t>(needed) + 1, '\0');
    if (strings.GetAs(string, kAIUTF8CharacterEncoding, text.data(), needed + 1, &needed) != kNoErr)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(needed));
    return text;
}

}  // namespace zel::core::detail
