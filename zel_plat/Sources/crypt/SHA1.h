#pragma once
#include <string>

namespace zel::plat {

// The SHA-1 digest of every byte of `text`: 40 lower-case hexadecimal digits.
std::string sha1Hex(const std::string& text);

}  // namespace zel::plat
