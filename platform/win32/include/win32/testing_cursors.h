// Test hooks for icons and cursors: what a cursor handle shows, and how many are alive.
// Nothing here exists on Windows. GetCursor gives the current cursor.
#pragma once

#include "types.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace win32::testing {

struct CursorImage {
    int width = 0;
    int height = 0;
    int hotSpotX = 0;
    int hotSpotY = 0;
    bool icon = false;  // made with fIcon TRUE (hot spot in the centre)
    // Rows top-down, each pixel premultiplied ARGB (alpha in the high byte), as the
    // colour bitmap held them.
    std::vector<std::uint32_t> pixels;
};

// The image of a live cursor or icon; nothing for a destroyed or made-up handle.
std::optional<CursorImage> cursorImage(HCURSOR cursor);

// Cursors and icons made by CreateIconIndirect and not yet destroyed.
int liveCursors();

}  // namespace win32::testing
