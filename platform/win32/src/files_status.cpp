// File status: the C runtime's _wstat64 and GetFileAttributesW / GetFileAttributesExW.
#include "files_internal.h"

#include <sys/stat.h>

#include <cerrno>

// glibc's macros for its own struct stat would rename the members of struct _stat64.
#undef st_atime
#undef st_mtime
#undef st_ctime

namespace {

// Follows symbolic links (stat, not lstat), so callers see the target. For an empty POSIX path it
// sets errno to ENOTDIR on an unmapped drive and ENOENT otherwise, so the two cases reach
// errorFromErrno differently.
bool statPath(LPCWSTR path, struct stat* status) {
    const std::string posix = win32impl::posixPath(path);
    if (posix.empty()) {
        errno = win32impl::onUnmappedDrive(path) ? ENOTDIR : ENOENT;
        return false;
    }
    return ::stat(posix.c_str(), status) == 0;
}

}  // namespace

extern "C" {

int _wstat64(const wchar_t* path, struct _stat64* buffer) {
    struct stat status;
    if (buffer == nullptr) {
        errno = EINVAL;
        return -1;
    }
    // On failure errno comes from statPath or from stat itself.
    if (!statPath(path, &status)) return -1;
    // Values are narrowed to the widths of struct _stat64. st_size keeps its full value, and the
    // times keep whole seconds only.
    buffer->st_dev = static_cast<unsigned int>(status.st_dev);
    buffer->st_ino = static_cast<unsigned short>(status.st_ino);
    buffer->st_mode = static_cast<unsigned short>(status.st_mode);
    buffer->st_nlink = static_cast<short>(status.st_nlink);
    buffer->st_uid = static_cast<short>(status.st_uid);
    buffer->st_gid = static_cast<short>(status.st_gid);
    buffer->st_rdev = static_cast<unsigned int>(status.st_rdev);
    buffer->st_size = status.st_size;
    buffer->st_atime = status.st_atim.tv_sec;
    buffer->st_mtime = status.st_mtim.tv_sec;
    buffer->st_ctime = status.st_ctim.tv_sec;
    return 0;
}

DWORD WINAPI GetFileAttributesW(LPCWSTR lpFileName) {
    struct stat status;
    if (!statPath(lpFileName, &status)) {
        SetLastError(win32impl::errorFromErrno(errno));
        return INVALID_FILE_ATTRIBUTES;
    }
    return win32impl::attributesFromMode(status.st_mode);
}

BOOL WINAPI GetFileAttributesExW(LPCWSTR lpFileName, GET_FILEEX_INFO_LEVELS fInfoLevelId, LPVOID lpFileInformation) {
    // Only GetFileExInfoStandard is filled.
    if (fInfoLevelId != GetFileExInfoStandard || lpFileInformation == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    struct stat status;
    // The errno left by statPath becomes the last error.
    if (!statPath(lpFileName, &status)) {
        SetLastError(win32impl::errorFromErrno(errno));
        return FALSE;
    }
    auto* data = static_cast<WIN32_FILE_ATTRIBUTE_DATA*>(lpFileInformation);
    data->dwFileAttributes = win32impl::attributesFromMode(status.st_mode);
    // POSIX keeps no creation time; the status change time is the nearest.
    data->ftCreationTime = win32impl::fileTimeFrom(status.st_ctim);
    data->ftLastAccessTime = win32impl::fileTimeFrom(status.st_atim);
    data->ftLastWriteTime = win32impl::fileTimeFrom(status.st_mtim);
    // Folders report size 0. The 64-bit size is split into two DWORDs: 5 GiB (0x140000000) gives
    // high 1 and low 0x40000000.
    const auto size = static_cast<std::uint64_t>(S_ISDIR(status.st_mode) ? 0 : status.st_size);
    data->nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data->nFileSizeLow = static_cast<DWORD>(size);
    return TRUE;
}

}  // extern "C"
