// Art names in the host's escaped form. The host keeps an art's name on its UID as a
// valid XML identifier; these conversions turn a readable UTF-8 name into that form and
// back. Spaces become "_" and are not restored on the way back, so a name read back
// shows underscores where the readable name had spaces.
#pragma once
#include <string>

namespace zel::aip {

// Readable name to escaped form; "" without the implementation globals.
std::string encodeArtName(const std::string& name);
// Escaped form to readable name; "" without the implementation globals.
std::string decodeArtName(const std::string& name);
// Builds the escape table in the implementation globals, once; nothing without them.
void buildArtNameEscapes();

}  // namespace zel::aip
