// Test hooks for benchmarks: how often the stand-ins did work whose count tells a cost
// apart from noise. Nothing here exists on Windows.
#pragma once

#include <cstdint>

namespace win32::testing {

struct CallCounts {
    std::int64_t listViewNextItem = 0;  // LVM_GETNEXTITEM answered by a list view
    std::int64_t pngDecodes = 0;        // PNG streams decoded into GDI+ bitmaps
};

// Counting is off at start; while off a counted call costs one relaxed load. Turning it on
// or off keeps the counts; `reset` is not needed between runs, clearCallCounts is.
void countCalls(bool on);
CallCounts callCounts();
void clearCallCounts();

}  // namespace win32::testing
