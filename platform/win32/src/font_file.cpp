// The sfnt table directory, and the collection header in front of it.
#include "internal_font_file.h"

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace win32impl {

namespace {

constexpr std::uint32_t kCollection = fontTag("ttcf");
constexpr std::uint32_t kTrueTypeOutlines = 0x00010000;
constexpr std::uint64_t kOffsetTableSize = 12;
constexpr std::uint64_t kTableRecordSize = 16;

// Reads big-endian, as every sfnt field is. The caller must have read at least at + 4 bytes. Bytes
// 00 01 00 00 give 0x00010000.
std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) |
           std::uint32_t(b[at + 3]);
}

std::uint16_t u16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>((b[at] << 8) | b[at + 1]);
}

// These are the three version tags a single face's offset table may start with. Anything else, a
// collection tag included, makes findTable fail.
bool isFaceVersion(std::uint32_t version) {
    return version == kTrueTypeOutlines || version == fontTag("OTTO") || version == fontTag("true");
}

}  // namespace

// An empty path means the font lives in memory. The file then uses source.bytes, a descriptor of
// -1 and the byte count as its size. A path that cannot be opened, or that names something other
// than a regular file, yields nothing, and on that path the descriptor is closed before returning.
std::optional<FontFile> FontFile::open(const FontSource& source) {
    if (source.path.empty()) {
        if (!source.bytes) return std::nullopt;
        return FontFile(source, -1, source.bytes->size());
    }
    const int fd = ::open(source.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return FontFile(source, fd, static_cast<std::uint64_t>(info.st_size));
}

FontFile::FontFile(const FontSource& source, int fd, std::uint64_t size) : source_(source), fd_(fd), size_(size) {}

// Clearing other's descriptor leaves one object to close it.
FontFile::FontFile(FontFile&& other) noexcept : source_(std::move(other.source_)), fd_(other.fd_), size_(other.size_) {
    other.fd_ = -1;
}

FontFile::~FontFile() {
    if (fd_ >= 0) ::close(fd_);
}

std::optional<std::vector<std::uint8_t>> FontFile::read(std::uint64_t offset, std::uint64_t length) const {
    // The offset is tested first so that size_ - offset cannot wrap. With size 100, offset 90 and
    // length 20 the read is refused because 20 > 10.
    if (offset > size_ || length > size_ - offset) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(length));
    if (fd_ < 0) {
        if (length > 0) std::memcpy(bytes.data(), source_.bytes->data() + offset, bytes.size());
        return bytes;
    }
    std::size_t done = 0;
    // pread may return fewer bytes than asked, so the loop resumes where it stopped. A result of
    // zero (end of file) or an error ends the read with nothing.
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (got <= 0) return std::nullopt;
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

// A collection header holds its face count at byte 8 and a 4-byte offset per face from byte 12, so
// face 2's offset is read at 20. A lone face lives at offset 0, and 0 is the only index it
// accepts.
std::optional<std::uint64_t> FontFile::faceOffset() const {
    const auto header = read(0, kOffsetTableSize);
    if (!header) return std::nullopt;
    if (u32At(*header, 0) != kCollection) {
        if (source_.faceIndex != 0) return std::nullopt;
        return 0;
    }
    const std::uint32_t faces = u32At(*header, 8);
    if (source_.faceIndex >= faces) return std::nullopt;
    const auto entry = read(kOffsetTableSize + 4ULL * source_.faceIndex, 4);
    if (!entry) return std::nullopt;
    return u32At(*entry, 0);
}

// The face's offset table gives the table count at byte 4. Each 16-byte record holds the tag at 0,
// the offset at 8 and the length at 12. The first record with the tag wins, and a table reaching
// past the end of the file is refused. Zero tables read an empty block and find nothing.
std::optional<TableRange> FontFile::findTable(std::uint32_t tag) const {
    const auto face = faceOffset();
    if (!face) return std::nullopt;
    const auto header = read(*face, kOffsetTableSize);
    if (!header || !isFaceVersion(u32At(*header, 0))) return std::nullopt;
    const std::uint16_t tables = u16At(*header, 4);
    const auto records = read(*face + kOffsetTableSize, tables * kTableRecordSize);
    if (!records) return std::nullopt;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t at = i * kTableRecordSize;
        if (u32At(*records, at) != tag) continue;
        const TableRange range{u32At(*records, at + 8), u32At(*records, at + 12)};
        if (range.offset > size_ || range.length > size_ - range.offset) return std::nullopt;
        return range;
    }
    return std::nullopt;
}

}  // namespace win32impl
