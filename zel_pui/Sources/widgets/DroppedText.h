// The text of a dropped CF_UNICODETEXT block, which comes from any application: read up to
// its first zero and never past its end, since nothing makes the sender end it with one.
#pragma once
#include <windows.h>

#include <optional>
#include <string>

namespace zel::pui {

// UTF-8 of the block's units before its first zero (all of them without one; a part of a
// unit at the end is left out); nothing when the block cannot be locked.
std::optional<std::string> droppedUnicodeText(HGLOBAL block);

}  // namespace zel::pui
