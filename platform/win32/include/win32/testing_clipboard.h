// Test hooks for the clipboard and global memory. Nothing here exists on Windows.
#pragma once

namespace win32::testing {

// True while some thread has the clipboard open.
bool isClipboardOpen();

// While set, SetClipboardData refuses every block (as when the system is out of memory).
void refuseClipboardData(bool refuse);

// Number of global memory blocks alive, the clipboard's included.
int liveGlobalBlocks();

// Closes the clipboard whoever holds it, frees its blocks and stops refusing data.
void resetClipboard();

}  // namespace win32::testing
