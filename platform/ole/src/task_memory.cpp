// The task allocator: the C heap, so either side of an interface may free what the other
// allocated.
#include <objbase.h>

#include <cstdlib>

extern "C" {

LPVOID WINAPI CoTaskMemAlloc(SIZE_T cb) { return std::malloc(cb == 0 ? 1 : cb); }

void WINAPI CoTaskMemFree(LPVOID pv) { std::free(pv); }

}  // extern "C"
