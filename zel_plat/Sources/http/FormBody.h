// The body of a POST request: the members of a dictionary as an
// "application/x-www-form-urlencoded" text, key=value pairs joined by "&".
#pragma once
#include <string>

namespace zel::plat {

class PersistentDictionary;

// Letters, digits and "-._~" are kept; every other byte (each byte of a UTF-8 sequence
// too) becomes "%" and two lower-case hexadecimal digits.
std::string percentEncode(const std::string& text);

// The members in key order, keys and values percent-encoded: a boolean as 1 or 0, an
// integer in decimal, a real in 17 significant digits (so it reads back the same), a text
// as it is, an array or object as its compact JSON text, a null as nothing after the "=".
// Empty for no dictionary or one without members.
std::string formBody(const PersistentDictionary* fields);

}  // namespace zel::plat
