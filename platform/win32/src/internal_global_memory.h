// Global memory blocks as the clipboard takes them over.
#pragma once

#include <windows.h>

namespace win32impl {

// True when the handle is a live block; the block then belongs to the clipboard and
// GlobalFree refuses it.
bool giveBlockToClipboard(HGLOBAL block);
// Frees a block the clipboard owns.
void freeClipboardBlock(HGLOBAL block);

}  // namespace win32impl
