// Art names as the host stores them on an art's UID: an XML id. A readable name is
// stored with each space written as `_` and every character an XML id cannot hold
// written as `_x<4 hex digits>_` (a UTF-16 unit, upper-case hex; a character outside the
// BMP as its surrogate pair, two escapes). `_` itself is stored escaped (`_x005F_`), so
// decoding gives back exactly the readable name. See host/HOST.md, "Art names".
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace aihost {

// The stored form of a readable UTF-8 name; none for an empty name, text that is not
// well-formed UTF-8, or a character XML cannot hold at all (controls other than tab, line
// feed and carriage return, U+FFFE, U+FFFF).
std::optional<std::string> encodeArtName(std::string_view readable);

// The readable UTF-8 form of a stored name: `_xHHHH_` (either case of hex) is that UTF-16
// unit (a surrogate pair from two escapes; a lone surrogate gives U+FFFD), any other `_` a
// space, everything else itself. Every text decodes.
std::string decodeArtName(std::string_view stored);

}  // namespace aihost
