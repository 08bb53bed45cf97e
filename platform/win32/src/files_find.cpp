// Folder searches: FindFirstFileW, FindNextFileW, FindClose. A search reads the folder
// once, when it starts, and hands the matching entries out in the order readdir gave them.
#include "files_handles.h"
#include "files_internal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace {

struct FolderSearch : win32impl::KernelObject {
    // The matching entries are captured once at the start, and `next` is the index of the next one
    // to hand out.
    std::vector<WIN32_FIND_DATAW> entries;
    std::size_t next = 0;
    // CloseHandle refuses this object, so only FindClose ends a search.
    bool closesWithCloseHandle() const override { return false; }
};

// Only ASCII letters are folded; any other unit must match exactly.
WCHAR foldAscii(WCHAR c) { return c >= L'a' && c <= L'z' ? static_cast<WCHAR>(c - L'a' + L'A') : c; }

// `*` matches any run of units, `?` any one unit; letters compare without case, as the
// Windows file systems do.
bool matches(std::wstring_view pattern, std::wstring_view name) {
    // On a mismatch after a `*`, the match resumes with that star covering one more name unit. For
    // example, "*.txt" against "a.txt" first fails at 'a', then the star takes "a" and the rest
    // matches.
    std::size_t p = 0, n = 0, star = std::wstring_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == L'?' || foldAscii(pattern[p]) == foldAscii(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            star = p++;
            resume = n;
        } else if (star != std::wstring_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*') ++p;
    return p == pattern.size();
}

WIN32_FIND_DATAW describe(int folder, const char* name, const std::wstring& wideName) {
    WIN32_FIND_DATAW data{};
    struct stat status;
    // A dangling symbolic link is still an entry: describe the link itself.
    if (::fstatat(folder, name, &status, 0) == 0 || ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
        data.dwFileAttributes = win32impl::attributesFromMode(status.st_mode);
        data.ftCreationTime = win32impl::fileTimeFrom(status.st_ctim);
        data.ftLastAccessTime = win32impl::fileTimeFrom(status.st_atim);
        data.ftLastWriteTime = win32impl::fileTimeFrom(status.st_mtim);
        // Folders report size 0.
        const auto size = static_cast<std::uint64_t>(S_ISDIR(status.st_mode) ? 0 : status.st_size);
        data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
        data.nFileSizeLow = static_cast<DWORD>(size);
    } else {
        // An entry that cannot be stat'ed at all still appears, with normal attributes and zero
        // times and size.
        data.dwFileAttributes = FILE_ATTRIBUTE_NORMAL;
    }
    // The name is cut to MAX_PATH - 1 units; the zeroed structure supplies the terminator.
    wideName.copy(data.cFileName, std::min<std::size_t>(wideName.size(), MAX_PATH - 1));
    return data;
}

}  // namespace

extern "C" {

HANDLE WINAPI FindFirstFileW(LPCWSTR lpFileName, LPWIN32_FIND_DATAW lpFindFileData) {
    const std::string path = win32impl::posixPath(lpFileName);
    if (path.empty() || lpFindFileData == nullptr) {
        SetLastError(win32impl::onUnmappedDrive(lpFileName) ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::size_t slash = path.find_last_of('/');
    // The folder part is "." when there is no slash and "/" when the only slash is the first
    // character.
    const std::string folderPath = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::wstring pattern = win32impl::utf8ToUtf16(path.substr(slash == std::string::npos ? 0 : slash + 1));

    // A path ending in a slash has an empty pattern, and its folder is not opened.
    DIR* folder = pattern.empty() ? nullptr : ::opendir(folderPath.c_str());
    if (folder == nullptr) {
        const int error = errno;
        SetLastError(pattern.empty() ? ERROR_FILE_NOT_FOUND
                     : error == ENOENT || error == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                            : win32impl::errorFromErrno(error));
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_shared<FolderSearch>();
    // Every entry readdir returns is tested, "." and ".." included.
    while (const dirent* entry = ::readdir(folder)) {
        const std::wstring name = win32impl::utf8ToUtf16(entry->d_name);
        if (matches(pattern, name)) search->entries.push_back(describe(::dirfd(folder), entry->d_name, name));
    }
    ::closedir(folder);
    // No match creates no handle.
    if (search->entries.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    *lpFindFileData = search->entries[search->next++];
    return win32impl::addHandle(std::move(search));
}

BOOL WINAPI FindNextFileW(HANDLE hFindFile, LPWIN32_FIND_DATAW lpFindFileData) {
    const auto search = win32impl::objectOf<FolderSearch>(hFindFile);
    // A missing search object is an invalid handle; a missing output structure is an invalid
    // parameter.
    if (search == nullptr || lpFindFileData == nullptr) {
        SetLastError(search == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Running out leaves the handle open; FindClose must still be called.
    if (search->next >= search->entries.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *lpFindFileData = search->entries[search->next++];
    return TRUE;
}

BOOL WINAPI FindClose(HANDLE hFindFile) {
    // Removes the handle from the table, so later FindNextFileW or FindClose calls with it fail.
    if (win32impl::objectOf<FolderSearch>(hFindFile) == nullptr || !win32impl::removeHandle(hFindFile)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

}  // extern "C"
