// The platform font list of the core globals block: every installed font's full name
// (from its "name" table) mapped to a copy of the LOGFONTW the font enumeration reported.
#pragma once
#include <windows.h>

namespace zel::core {

// Empties the list (freeing its copies) and enumerates every font family of every
// character set on the device context into it. Does nothing without the framework's globals.
void rebuildPlatformFontList(HDC dc);

// The enumeration callback; `context` is the device context. Adds the font under its
// full name unless the list has that name already. 0 (stop) for a null font or context,
// or a font that cannot be created; 1 otherwise, also for a font whose name table cannot
// be read or decoded (it is skipped).
int CALLBACK fontFamilyProc(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType, LPARAM context);

}  // namespace zel::core
