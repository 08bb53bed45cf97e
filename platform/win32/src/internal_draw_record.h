// The draw record's entries, for the test hooks that read them (draw_record.cpp).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace win32impl {

struct DrawEntry {
    HWND window;  // null for memory and screen contexts
    std::string line;
};

// Adds a line drawn on `window` (GDI+ calls prefix theirs with "gdip.").
void recordEntry(HWND window, std::string line);
std::vector<DrawEntry> drawEntriesSince(std::size_t start);
std::size_t drawEntryCount();

}  // namespace win32impl
