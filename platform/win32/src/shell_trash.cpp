// SHFileOperationW's delete to the recycle bin, which here is the user's freedesktop trash:
// the item moves to <data folder>/Trash/files and a .trashinfo file in Trash/info records
// where it came from and when it was deleted.
#include "files_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// The trash keeps the original path URL-escaped.
std::string percentEncoded(const std::string& path) {
    // Every byte outside letters, digits, "-_.~" and '/' becomes %XX in upper-case hex. A space
    // becomes "%20", and a multi-byte UTF-8 character is escaped byte by byte.
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string trashInfo(const std::string& source) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char date[64];
    // Local time as zero-padded year-month-dayThour:minute:second, with no zone suffix.
    std::snprintf(date, sizeof date, "%04u-%02u-%02uT%02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    return "[Trash Info]\nPath=" + percentEncoded(source) + "\nDeletionDate=" + date + "\n";
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // An interrupted write is retried. A write of zero bytes counts as failure, so the loop
        // cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Moves one file or folder into the trash; 0, or a Win32 error code.
int moveToTrash(const std::string& path) {
    std::string source = win32impl::absolutePath(path);
    // Dropping a trailing '/' makes the name taken below the last component rather than empty.
    if (source.size() > 1 && source.back() == '/') source.pop_back();
    struct stat status;
    // lstat is used, so a symbolic link is itself trashed rather than its target. The root folder
    // is refused.
    if (source.empty() || source == "/" || ::lstat(source.c_str(), &status) != 0) return ERROR_FILE_NOT_FOUND;

    const std::string dataHome = win32impl::dataHomeFolder();
    if (dataHome.empty()) return ERROR_PATH_NOT_FOUND;
    const std::string files = dataHome + "/Trash/files/";
    const std::string info = dataHome + "/Trash/info/";
    if (!win32impl::makeFolders(files, 0700) || !win32impl::makeFolders(info, 0700)) return ERROR_ACCESS_DENIED;

    const std::string name = source.substr(source.find_last_of('/') + 1);
    const std::string record = trashInfo(source);
    // A name is free when no item holds it; the info file, created exclusively, claims it.
    for (unsigned number = 1;; ++number) {
        // Candidates run "a.txt", "a.txt.2", "a.txt.3" and so on.
        const std::string candidate = number == 1 ? name : name + "." + std::to_string(number);
        const std::string target = files + candidate;
        const std::string infoPath = info + candidate + ".trashinfo";
        struct stat existing;
        // A name already held by an item in Trash/files is skipped even when no info file claims
        // it.
        if (::lstat(target.c_str(), &existing) == 0) continue;
        // O_EXCL makes the claim atomic, so two processes picking the same name cannot both win;
        // the loser moves on to the next number.
        const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return static_cast<int>(win32impl::errorFromErrno(errno));
        const bool written = writeAll(fd, record);
        ::close(fd);
        const DWORD error = !written                                       ? ERROR_ACCESS_DENIED
                            : ::rename(source.c_str(), target.c_str()) != 0 ? win32impl::errorFromErrno(errno)
                                                                            : ERROR_SUCCESS;
        // On failure the info file is removed, so no record describes an item that never arrived.
        if (error != ERROR_SUCCESS) ::unlink(infoPath.c_str());
        return static_cast<int>(error);
    }
}

}  // namespace

extern "C" {

int WINAPI SHFileOperationW(LPSHFILEOPSTRUCTW lpFileOp) {
    if (lpFileOp == nullptr) return ERROR_INVALID_PARAMETER;
    lpFileOp->fAnyOperationsAborted = FALSE;
    // Only a delete with FOF_ALLOWUNDO is carried out here. Any other operation, or an empty list,
    // is rejected.
    if (lpFileOp->wFunc != FO_DELETE || (lpFileOp->fFlags & FOF_ALLOWUNDO) == 0 || lpFileOp->pFrom == nullptr ||
        lpFileOp->pFrom[0] == L'\0') {
        return ERROR_INVALID_PARAMETER;
    }
    // pFrom is a double-null-terminated list. Each step skips one string and its null, and the
    // loop ends at the empty string.
    for (PCZZWSTR item = lpFileOp->pFrom; *item != L'\0'; item += win32impl::wideLength(item) + 1) {
        const int result = moveToTrash(win32impl::posixPath(item));
        // Stops at the first failure. Items already moved stay in the trash.
        if (result != 0) return result;
    }
    return 0;
}

}  // extern "C"
