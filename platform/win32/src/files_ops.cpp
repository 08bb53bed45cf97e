// Creating folders, deleting and moving files, and unique temporary file names.
#include "files_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace {

// Turns a failed lookup along the path into ERROR_PATH_NOT_FOUND. That covers ENOENT, and ENOTDIR
// when some component is a file. Every other errno goes through the general table.
DWORD missingPathError(int error) {
    return error == ENOENT || error == ENOTDIR ? ERROR_PATH_NOT_FOUND : win32impl::errorFromErrno(error);
}

// Uses lstat, so a symbolic link to a folder does not count as a folder, and DeleteFileW unlinks
// such a link instead of refusing it.
bool isFolder(const std::string& path) {
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Opens the path only to fsync it. Returns false when either the open or the fsync fails, and
// callers then read errno for the reason.
bool syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Gives the folder that holds `path`: "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".",
// the working folder.
std::string parentFolder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

extern "C" {

// With a security descriptor the folder gets exactly the mode its access list grants (the
// umask does not narrow an explicit list); without one it gets the default mode.
BOOL WINAPI CreateDirectoryW(LPCWSTR lpPathName, LPSECURITY_ATTRIBUTES lpSecurityAttributes) {
    // An empty result means a null name or a path on an unmapped drive. Both are reported as
    // ERROR_PATH_NOT_FOUND.
    const std::string path = win32impl::posixPath(lpPathName);
    if (path.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    const PSECURITY_DESCRIPTOR descriptor =
        lpSecurityAttributes != nullptr ? lpSecurityAttributes->lpSecurityDescriptor : nullptr;
    // With no descriptor, 0777 lets mkdir narrow the mode by the umask, which gives the default
    // mode.
    mode_t mode = 0777;
    if (descriptor != nullptr && !win32impl::modeFromSecurityDescriptor(descriptor, &mode)) {
        SetLastError(ERROR_INVALID_SECURITY_DESCR);
        return FALSE;
    }
    if (::mkdir(path.c_str(), mode) != 0) {
        SetLastError(missingPathError(errno));
        return FALSE;
    }
    // mkdir has already narrowed `mode` by the umask, and chmod restores the exact bits. For
    // example, a granted 0770 under umask 022 comes out of mkdir as 0750, and chmod sets it back
    // to 0770.
    if (descriptor != nullptr) ::chmod(path.c_str(), mode);
    return TRUE;
}

BOOL WINAPI DeleteFileW(LPCWSTR lpFileName) {
    const std::string path = win32impl::posixPath(lpFileName);
    // A folder is refused with ERROR_ACCESS_DENIED. An empty path is told apart as an unmapped
    // drive (path not found) or a null name (file not found).
    if (path.empty() || isFolder(path)) {
        SetLastError(path.empty() ? (win32impl::onUnmappedDrive(lpFileName) ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND)
                                  : ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (::unlink(path.c_str()) != 0) {
        SetLastError(win32impl::errorFromErrno(errno));
        return FALSE;
    }
    return TRUE;
}

// MOVEFILE_WRITE_THROUGH flushes the file's data before the move and the folder's entry
// after it, so a crash leaves either the old or the new file.
BOOL WINAPI MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags) {
    const std::string from = win32impl::posixPath(lpExistingFileName);
    const std::string to = win32impl::posixPath(lpNewFileName);
    // An empty name comes either from an unmapped drive on either side or from a null pointer,
    // which gets ERROR_INVALID_PARAMETER.
    if (from.empty() || to.empty()) {
        const bool unmapped = win32impl::onUnmappedDrive(lpExistingFileName) || win32impl::onUnmappedDrive(lpNewFileName);
        SetLastError(unmapped ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Neither a folder nor a read-only file is ever replaced, as on Windows.
    struct stat target;
    if (::lstat(to.c_str(), &target) == 0) {
        const bool replaceable = !S_ISDIR(target.st_mode) && (target.st_mode & S_IWUSR) != 0;
        if ((dwFlags & MOVEFILE_REPLACE_EXISTING) == 0 || !replaceable) {
            // Without MOVEFILE_REPLACE_EXISTING, any existing target fails with
            // ERROR_ALREADY_EXISTS. With it, only a folder or a target lacking the owner's write
            // bit fails, with ERROR_ACCESS_DENIED.
            SetLastError((dwFlags & MOVEFILE_REPLACE_EXISTING) == 0 ? ERROR_ALREADY_EXISTS : ERROR_ACCESS_DENIED);
            return FALSE;
        }
    }
    const bool writeThrough = (dwFlags & MOVEFILE_WRITE_THROUGH) != 0;
    // Folders are moved without a data flush. If flushing a file fails, the call stops before
    // anything is renamed.
    if (writeThrough && !isFolder(from) && !syncPath(from, O_RDONLY)) {
        SetLastError(win32impl::errorFromErrno(errno));
        return FALSE;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        SetLastError(missingPathError(errno));
        return FALSE;
    }
    // rename changed an entry in the target's folder, and syncing that folder makes the new name
    // durable. Its result is not checked because the move has already taken effect.
    if (writeThrough) syncPath(parentFolder(to), O_RDONLY | O_DIRECTORY);
    return TRUE;
}

// Names are the folder, the first three units of the prefix, four hexadecimal digits and
// ".TMP". With uUnique 0 the file is created (empty) under the first free number.
UINT WINAPI GetTempFileNameW(LPCWSTR lpPathName, LPCWSTR lpPrefixString, UINT uUnique, LPWSTR lpTempFileName) {
    const std::string folder = win32impl::posixPath(lpPathName);
    if (folder.empty() || lpTempFileName == nullptr) {
        SetLastError(win32impl::onUnmappedDrive(lpPathName) ? ERROR_PATH_NOT_FOUND : ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::size_t prefixLength = lpPrefixString == nullptr ? 0 : win32impl::wideLength(lpPrefixString);
    // At most three units of the prefix are used: "TMPFILE" gives "TMP", and a null prefix gives
    // none.
    const std::wstring prefix(lpPrefixString, std::min<std::size_t>(3, prefixLength));
    const std::string stem = (folder.back() == '/' ? folder : folder + "/") + win32impl::utf16ToUtf8(prefix);
    const auto nameFor = [&](UINT number) {
        char digits[8];
        // Only the low 16 bits are written, as four uppercase hex digits: 0x1A2B gives "1A2B" and
        // 0x12345 gives "2345".
        std::snprintf(digits, sizeof digits, "%04X", number & 0xFFFF);
        return stem + digits + ".TMP";
    };

    // Every name has the same length, so checking number 0 covers them all. A name that would not
    // fit MAX_PATH units with its NUL fails before any file is made.
    if (win32impl::utf8ToUtf16(nameFor(0)).size() >= MAX_PATH) {
        SetLastError(ERROR_BUFFER_OVERFLOW);
        return 0;
    }
    // A nonzero uUnique makes no file and checks nothing on disk. It just returns its low 16 bits
    // with the name.
    UINT number = uUnique & 0xFFFF;
    if (uUnique == 0) {
        // The clock and the process id vary the starting number. The walk then goes upward and
        // wraps at 0xFFFF, skipping 0 because 0 is the failure return. For example, starting at
        // 0xFFFE it tries FFFE, FFFF, then 0001.
        const UINT start = static_cast<UINT>(win32impl::tickMillis() ^ static_cast<UINT>(::getpid()));
        bool created = false;
        for (UINT attempt = 0; attempt <= 0xFFFF && !created; ++attempt) {
            number = (start + attempt) & 0xFFFF;
            if (number == 0) continue;
            // O_EXCL makes creating the file the claim on the number. EEXIST just moves on to the
            // next number.
            const int fd = ::open(nameFor(number).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                ::close(fd);
                created = true;
            } else if (errno != EEXIST) {
                // A missing or non-folder path means the folder itself is unusable, so the call
                // fails with ERROR_DIRECTORY rather than trying further numbers.
                SetLastError(errno == ENOENT || errno == ENOTDIR ? ERROR_DIRECTORY : win32impl::errorFromErrno(errno));
                return 0;
            }
        }
        // All 65535 nonzero numbers are taken.
        if (!created) {
            SetLastError(ERROR_FILE_EXISTS);
            return 0;
        }
    }
    const std::wstring name = win32impl::utf8ToUtf16(nameFor(number));
    // The length check above ensures the name fits MAX_PATH units.
    win32impl::copyToBuffer(name, lpTempFileName, MAX_PATH);
    return number;
}

}  // extern "C"
