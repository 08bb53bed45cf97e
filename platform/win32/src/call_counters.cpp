/*
 * Counts list-view next-item calls and PNG decodes for tests: bump adds to a counter only while
 * countCalls(true) is in effect, callCounts reads both totals and clearCallCounts zeroes them.
 * Relaxed atomics keep each count exact, but not ordered with other memory.
 */
#include <win32/testing_counters.h>

#include <atomic>

#include "internal_call_counters.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<std::int64_t> nextItemCalls{0};
std::atomic<std::int64_t> pngDecodes{0};

void bump(std::atomic<std::int64_t>& count) {
    if (counting.load(std::memory_order_relaxed)) count.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

namespace win32impl {

void countListViewNextItem() { bump(nextItemCalls); }
void countPngDecode() { bump(pngDecodes); }

}  // namespace win32impl

namespace win32::testing {

void countCalls(bool on) { counting.store(on, std::memory_order_relaxed); }

CallCounts callCounts() { return CallCounts{nextItemCalls.load(), pngDecodes.load()}; }

void clearCallCounts() {
    nextItemCalls.store(0);
    pngDecodes.store(0);
}

}  // namespace win32::testing
