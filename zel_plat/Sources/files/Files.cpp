/*
 * Answers questions about paths: existence and size come from the C runtime's 64-bit status call,
 * and folder listings from the Win32 find functions. UTF-8 paths are widened on the way in, and
 * found names are narrowed back to UTF-8.
 */
#include "zel_plat/Sources/files/Files.h"

#include <windows.h>

#include "core/utils/Strings.h"

namespace zel::plat {

bool pathExists(const std::string& path) {
    std::wstring wide = utils::utf8ToWide(path);
    // The C runtime's status query fails on a path that ends with a separator.
    while (wide.size() >= 2 && wide.back() == L'\\') wide.pop_back();
    struct _stat64 status;
    return _wstat64(wide.c_str(), &status) == 0;
}

std::int64_t fileSize(const std::string& path) {
    struct _stat64 status;
    if (_wstat64(utils::utf8ToWide(path).c_str(), &status) != 0) return -1;
    return status.st_size;
}

bool listFolder(const std::string& folder, std::vector<std::string>& names) {
    if (!pathExists(folder)) return false;
    const std::wstring wide = utils::utf8ToWide(folder);
    if (wide.empty()) return false;
    // With no buffer the call returns the length including the NUL; the filled call returns it
    // without, hence the needed - 1 check.
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring pattern(needed, L'\0');
    if (needed == 0 || GetFullPathNameW(wide.c_str(), needed, pattern.data(), nullptr) != needed - 1) return false;
    // Drops the NUL that the filled buffer holds at its end.
    pattern.pop_back();
    const wchar_t last = pattern.back();
    // A path already ending in a separator or colon, such as "C:\", gets no second backslash
    // before the "*".
    if (last != L'/' && last != L':' && last != L'\\') pattern += L'\\';
    pattern += L'*';

    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
    // Returning here comes before any append, so `names` stays untouched.
    if (search == INVALID_HANDLE_VALUE) return false;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..") names.push_back(utils::wideToUtf8(name));
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return true;
}

}  // namespace zel::plat
