// Test hooks of the win32 stand-in: what a trackbar holds. Nothing here exists on Windows.
#pragma once

#include <windows.h>

#include <optional>

namespace win32::testing {

struct TrackbarState {
    int min = 0;
    int max = 0;
    int pos = 0;
    int thumbLength = 0;  // pixels
    bool tracking = false;  // the thumb is being dragged
};

// The state of a "msctls_trackbar32" window; nothing for any other window.
std::optional<TrackbarState> trackbarState(HWND trackbar);

}  // namespace win32::testing
