// UTF-16 text of the text engine to and from the framework's UTF-8, through the host's
// Unicode strings (ai::Error when the host refuses them).
#pragma once
#include <sdk/ai_unicode_string.h>

#include <cstdint>
#include <string>

namespace zel::aip {

// `count` units of host text in UTF-8.
std::string hostTextToUtf8(const ASUnicode* units, std::int32_t count);
// The same, with each CR LF and then each CR turned into `lineEnd`.
std::string hostTextToUtf8(const ASUnicode* units, std::int32_t count, const std::string& lineEnd);
// The UTF-8 text as UTF-16 units, without a terminator.
std::u16string utf8ToHostText(const std::string& text);

}  // namespace zel::aip
