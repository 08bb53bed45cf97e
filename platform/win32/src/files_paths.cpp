// Full path names and the temporary folder.
#include "files_internal.h"

#include <cstdlib>

extern "C" {

DWORD WINAPI GetFullPathNameW(LPCWSTR lpFileName, DWORD nBufferLength, LPWSTR lpBuffer, LPWSTR* lpFilePart) {
    const std::string full = win32impl::absolutePosixPath(lpFileName);
    if (full.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return 0;
    }
    const std::wstring wide = win32impl::utf8ToUtf16(full);
    const DWORD result = win32impl::copyToBuffer(wide, lpBuffer, nBufferLength);
    if (lpFilePart != nullptr && result < nBufferLength) {
        // The last component, or null when the path ends with a separator.
        *lpFilePart = wide.back() == L'/' ? nullptr : lpBuffer + wide.find_last_of(L'/') + 1;
    }
    return result;
}

DWORD WINAPI GetTempPathW(DWORD nBufferLength, LPWSTR lpBuffer) {
    const char* tmpdir = std::getenv("TMPDIR");
    std::string folder = tmpdir != nullptr && tmpdir[0] == '/' ? win32impl::absolutePath(tmpdir) : "/tmp";
    if (folder.back() != '/') folder += '/';
    return win32impl::copyToBuffer(win32impl::utf8ToUtf16(folder), lpBuffer, nBufferLength);
}

}  // extern "C"
