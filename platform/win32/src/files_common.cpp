// Path mapping and the translations from POSIX file facts to Win32 ones that the file,
// folder and shell functions share.
#include "files_internal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace win32impl {

namespace {

// The letter of a path that starts on a drive ("c:..."), else 0.
WCHAR driveLetterOf(LPCWSTR path) {
    // path[1] is read only after path[0] is known to be non-zero, and only ASCII letters count as
    // drives.
    if (path == nullptr || path[0] == 0 || path[1] != L':') return 0;
    const WCHAR letter = path[0];
    return (letter >= L'a' && letter <= L'z') || (letter >= L'A' && letter <= L'Z') ? letter : 0;
}

}  // namespace

std::string posixPath(LPCWSTR path) {
    if (path == nullptr) return {};
    std::string text = utf16ToUtf8(std::wstring_view(path, wideLength(path)));
    for (char& c : text) {
        // Backslashes become forward slashes before any drive mapping.
        if (c == '\\') c = '/';
    }
    const WCHAR letter = driveLetterOf(path);
    // A path without a drive letter is returned as it stands, relative or rooted.
    if (letter == 0) return text;
    // "c:\x" and "c:x" both name x in the drive's folder; an unmapped drive names nothing.
    std::string folder;
    if (!driveFolder(letter, &folder)) return {};
    const std::string rest = text.substr(2);
    // For example, with the drive's folder "/mnt/c", both "c:\x" and "c:x" give "/mnt/c/x", and a
    // bare "c:" gives "/mnt/c".
    return rest.empty() || rest.front() == '/' ? folder + rest : folder + "/" + rest;
}

// Lets callers tell an unmapped drive from other paths that map to nothing, and choose a not-found
// error for it.
bool onUnmappedDrive(LPCWSTR path) {
    std::string folder;
    const WCHAR letter = driveLetterOf(path);
    return letter != 0 && !driveFolder(letter, &folder);
}

// Works purely on the text, without resolving symbolic links. A relative path is joined to the
// working directory, and the result is empty when that cannot be read.
std::string absolutePath(const std::string& path) {
    if (path.empty()) return {};
    std::string full = path;
    if (full.front() != '/') {
        char cwd[PATH_MAX];
        if (::getcwd(cwd, sizeof cwd) == nullptr) return {};
        full = std::string(cwd) + "/" + full;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= full.size()) {
        std::size_t end = full.find('/', start);
        if (end == std::string::npos) end = full.size();
        const std::string part = full.substr(start, end - start);
        if (part == "..") {
            // ".." at the root stays at the root.
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string& part : parts) result += "/" + part;
    // Keeps a trailing slash and turns an empty result into "/", e.g. "/a/./b/../c/" gives
    // "/a/c/".
    if (result.empty() || path.back() == '/') result += '/';
    return result;
}

DWORD errorFromErrno(int error) {
    switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EMFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    // Any errno not listed maps to access denied.
    default: return ERROR_ACCESS_DENIED;
    }
}

DWORD attributesFromMode(mode_t mode) {
    DWORD attributes = 0;
    if (S_ISDIR(mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
    if (S_ISCHR(mode) || S_ISBLK(mode)) attributes |= FILE_ATTRIBUTE_DEVICE;
    // Read-only follows the owner's write bit alone.
    if ((mode & S_IWUSR) == 0) attributes |= FILE_ATTRIBUTE_READONLY;
    // FILE_ATTRIBUTE_NORMAL is returned only when no other attribute applies.
    return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

FILETIME fileTimeFrom(const timespec& time) {
    constexpr std::int64_t kSeconds1601To1970 = 11644473600LL;
    // FILETIME counts 100-nanosecond ticks from 1601, e.g. tv_sec 0 gives 116444736000000000
    // ticks; the value is split into low and high DWORDs.
    const std::uint64_t ticks =
        static_cast<std::uint64_t>(time.tv_sec + kSeconds1601To1970) * 10000000ULL +
        static_cast<std::uint64_t>(time.tv_nsec / 100);
    return FILETIME{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

std::string dataHomeFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored, as the base directory convention says.
    if (dataHome != nullptr && dataHome[0] == '/') return absolutePath(dataHome);
    const char* home = std::getenv("HOME");
    // Empty when neither variable gives an absolute path.
    if (home == nullptr || home[0] != '/') return {};
    return absolutePath(std::string(home) + "/.local/share");
}

bool makeFolders(const std::string& path, mode_t mode) {
    struct stat status;
    // An existing path succeeds only if it is a folder.
    if (::stat(path.c_str(), &status) == 0) return S_ISDIR(status.st_mode);
    // The search starts before the last character, so a trailing slash is not taken as the
    // parent's separator; parents are created first, recursively.
    const std::size_t slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash), mode)) return false;
    // EEXIST counts as success, for a folder made between the stat and the mkdir.
    return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

DWORD copyToBuffer(const std::wstring& text, LPWSTR buffer, DWORD size) {
    const DWORD length = static_cast<DWORD>(text.size());
    // A null or too small buffer gets the needed size including the terminator; on success, the
    // result is the length without it. For example, "abc" with size 3 returns 4, and with size 4
    // copies and returns 3.
    if (buffer == nullptr || size <= length) return length + 1;
    text.copy(buffer, length);
    buffer[length] = L'\0';
    return length;
}

}  // namespace win32impl
