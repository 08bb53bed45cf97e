// The C runtime's _wfsopen. Text mode ("t", the default) translates as the Windows C
// runtime does: reading turns CR LF into LF and ends the text at a Ctrl-Z byte; writing
// turns each LF into CR LF. Every other byte passes unchanged. Binary mode ("b") passes
// every byte.
#include "files_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr char kCtrlZ = 0x1A;

class TextModeFile {
public:
    explicit TextModeFile(int fd) : fd_(fd) {}

    ssize_t read(char* out, std::size_t size) {
        std::size_t produced = 0;
        while (produced < size && !ended_ && fill(1)) {
            const char c = raw_[pos_];
            if (c == kCtrlZ) {
                ended_ = true;
            } else if (c == '\r' && fill(2) && raw_[pos_ + 1] == '\n') {
                out[produced++] = '\n';
                pos_ += 2;
            } else {
                out[produced++] = c;
                ++pos_;
            }
        }
        return produced == 0 && failed_ ? -1 : static_cast<ssize_t>(produced);
    }

    // All or nothing: a failed write reports 0, which marks the stream as failed. The text
    // goes out through one block of kBlockBytes, translated a run of lines at a time, so a
    // large write needs no copy of its own size.
    ssize_t write(const char* data, std::size_t size) {
        if (block_.empty()) block_.resize(kBlockBytes);
        std::size_t filled = 0;
        const char* const end = data + size;
        for (const char* from = data; from < end;) {
            // A line end takes two bytes, so half a block of input always fits.
            const std::size_t take = std::min(static_cast<std::size_t>(end - from), (kBlockBytes - filled) / 2);
            filled = translate(from, from + take, filled);
            from += take;
            if (kBlockBytes - filled < 2 || from == end) {
                if (!writeAll(block_.data(), filled)) return 0;
                filled = 0;
            }
        }
        return static_cast<ssize_t>(size);
    }

    int close() { return ::close(fd_) == 0 ? 0 : EOF; }

private:
    static constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

    // Copies [from, to) into the block at `filled`, each LF as CR LF; the new fill.
    std::size_t translate(const char* from, const char* to, std::size_t filled) {
        char* out = block_.data() + filled;
        while (from < to) {
            const auto* lineEnd = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(to - from)));
            const char* const runEnd = lineEnd != nullptr ? lineEnd : to;
            out = std::copy(from, runEnd, out);
            if (lineEnd == nullptr) break;
            *out++ = '\r';
            *out++ = '\n';
            from = lineEnd + 1;
        }
        return static_cast<std::size_t>(out - block_.data());
    }

    bool writeAll(const char* bytes, std::size_t size) {
        std::size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd_, bytes + done, size - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

    // Makes at least `count` unread raw bytes available; false at the end of the file or
    // on a read error (which is remembered).
    bool fill(std::size_t count) {
        while (raw_.size() - pos_ < count) {
            raw_.erase(0, pos_);
            pos_ = 0;
            char chunk[4096];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed_ = true;
            if (n <= 0) return false;
            raw_.append(chunk, static_cast<std::size_t>(n));
        }
        return true;
    }

    int fd_;
    std::string raw_;
    std::size_t pos_ = 0;
    std::string block_;
    bool ended_ = false;
    bool failed_ = false;
};

FILE* openTextMode(int fd, bool reading) {
    auto* file = new TextModeFile(fd);
    cookie_io_functions_t functions{};
    functions.read = [](void* cookie, char* out, std::size_t size) {
        return static_cast<TextModeFile*>(cookie)->read(out, size);
    };
    functions.write = [](void* cookie, const char* data, std::size_t size) {
        return static_cast<TextModeFile*>(cookie)->write(data, size);
    };
    functions.close = [](void* cookie) {
        auto* file = static_cast<TextModeFile*>(cookie);
        const int result = file->close();
        delete file;
        return result;
    };
    // The descriptor itself appends in "a" mode, so the stream never seeks.
    FILE* stream = ::fopencookie(file, reading ? "r" : "w", functions);
    if (stream == nullptr) functions.close(file);
    return stream;
}

struct OpenMode {
    int flags = 0;
    bool reading = false;
    bool binary = false;
};

// "r", "w" or "a", then "t" or "b"; false for anything else ("+" and "ccs=" included).
bool parseMode(const wchar_t* mode, OpenMode* parsed) {
    if (mode == nullptr) return false;
    switch (mode[0]) {
    case L'r': parsed->flags = O_RDONLY; parsed->reading = true; break;
    case L'w': parsed->flags = O_WRONLY | O_CREAT | O_TRUNC; break;
    case L'a': parsed->flags = O_WRONLY | O_CREAT | O_APPEND; break;
    default: return false;
    }
    for (const wchar_t* c = mode + 1; *c != L'\0'; ++c) {
        if (*c == L'b') parsed->binary = true;
        else if (*c != L't') return false;
    }
    return true;
}

}  // namespace

extern "C" {

// Share modes are accepted and not enforced: POSIX has no mandatory sharing.
FILE* _wfsopen(const wchar_t* filename, const wchar_t* mode, int shflag) {
    OpenMode parsed;
    const std::string path = win32impl::posixPath(filename);
    if (path.empty() || !parseMode(mode, &parsed) ||
        (shflag != _SH_DENYRW && shflag != _SH_DENYWR && shflag != _SH_DENYRD && shflag != _SH_DENYNO)) {
        errno = win32impl::onUnmappedDrive(filename) ? ENOENT : EINVAL;
        return nullptr;
    }
    const int fd = ::open(path.c_str(), parsed.flags | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EISDIR) errno = EACCES;  // as the Windows C runtime reports a folder
        return nullptr;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        errno = EACCES;
        return nullptr;
    }
    if (parsed.binary) {
        FILE* stream = ::fdopen(fd, parsed.reading ? "r" : "w");
        if (stream == nullptr) ::close(fd);
        return stream;
    }
    return openTextMode(fd, parsed.reading);
}

}  // extern "C"
