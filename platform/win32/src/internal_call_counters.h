// The stand-ins' side of win32/testing_counters.h.
#pragma once

namespace win32impl {

void countListViewNextItem();
void countPngDecode();

}  // namespace win32impl
