// The process-wide state of GET requests: the one WinINet internet handle they share,
// the number of live requests and the shutdown flag. The handle opens with the first live
// request and closes with the last; requests are made and destroyed on the main thread,
// so only the main thread changes the count and the handle. Workers only read them.
#pragma once
#include <wininet.h>

namespace zel::plat {

// One live request more; opens the handle when none is open (a failed open is tried
// again by the next request).
void retainGETInternetHandle();
// One live request fewer; the last one closes the handle.
void releaseGETInternetHandle();
// The shared handle, or null when none is open.
HINTERNET getInternetHandle();

void beginGETShutdown();
bool getShutdownBegun();

}  // namespace zel::plat
