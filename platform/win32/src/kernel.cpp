// Last error, thread and process ids.
#include "internal.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace {
// Each thread keeps its own last error, starting at ERROR_SUCCESS.
thread_local DWORD t_lastError = ERROR_SUCCESS;
}

extern "C" {

DWORD WINAPI GetLastError(void) { return t_lastError; }

VOID WINAPI SetLastError(DWORD dwErrCode) { t_lastError = dwErrCode; }

DWORD WINAPI GetCurrentThreadId(void) {
    // The kernel's thread id from gettid, so each live thread gets a distinct number.
    return static_cast<DWORD>(::syscall(SYS_gettid));
}

DWORD WINAPI GetCurrentProcessId(void) { return static_cast<DWORD>(::getpid()); }

}  // extern "C"
