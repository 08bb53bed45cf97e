// SHGetFolderPathW: the user's folders as POSIX paths.
#include "files_internal.h"

#include <cstdlib>

namespace {

std::string documentsFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? win32impl::absolutePath(std::string(home) + "/Documents") : "";
}

}  // namespace

extern "C" {

// The folder is made (0700, with its parents) when missing, as a Windows profile always
// has it, so CSIDL_FLAG_CREATE changes nothing.
HRESULT WINAPI SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath) {
    if (pszPath == nullptr || hToken != nullptr) return E_INVALIDARG;
    pszPath[0] = L'\0';
    std::string folder;
    switch (csidl & ~CSIDL_FLAG_MASK) {
    case CSIDL_LOCAL_APPDATA: folder = win32impl::dataHomeFolder(); break;
    case CSIDL_PERSONAL: folder = documentsFolder(); break;
    default: return E_INVALIDARG;
    }
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    if (folder.empty() || !win32impl::makeFolders(folder, 0700)) return E_FAIL;
    const std::wstring wide = win32impl::utf8ToUtf16(folder);
    if (wide.size() >= MAX_PATH) return E_FAIL;
    win32impl::copyToBuffer(wide, pszPath, MAX_PATH);
    return S_OK;
}

}  // extern "C"
