#include "zel_plat/Sources/prefs/PreferenceFile.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "core/utils/Strings.h"
#include "zel_plat/Sources/files/Files.h"
#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"

namespace zel::plat {

namespace {

const char kPrefsKey[] = "Prefs";
// Damaged files kept beside the preference file: "<name>.bad", then "<name>.bad.1" and on.
constexpr int kMostKeptCopies = 10;

// The file's length where the stream can tell it, else 0; the stream is left at the start.
std::size_t lengthOf(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long length = std::ftell(file);
    std::rewind(file);
    return length > 0 ? static_cast<std::size_t>(length) : 0;
}

// The file's bytes, untranslated (binary mode: no Ctrl-Z end, no CR LF change), read
// straight into `bytes`, sized by the file's length first (one byte more, so that a read
// that fills it has met a file that grew).
bool readBytes(const std::string& path, std::string& bytes) {
    FILE* file = _wfsopen(utils::utf8ToWide(path).c_str(), L"rb", _SH_DENYNO);
    if (file == nullptr) return false;
    bytes.resize(lengthOf(file) + 1);
    std::size_t size = 0;
    for (;;) {
        const std::size_t wanted = bytes.size() - size;
        const std::size_t count = std::fread(bytes.data() + size, 1, wanted, file);
        size += count;
        if (count < wanted) break;
        bytes.resize(2 * bytes.size());
    }
    bytes.resize(size);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

// Turns every CR LF of the `size` bytes at `bytes` into LF in place, runs between line
// ends moved whole; the new size.
std::size_t undoCrLf(char* bytes, std::size_t size) {
    const char* const end = bytes + size;
    char* out = bytes;
    const char* from = bytes;
    const auto keep = [&out](const char* run, const char* runEnd) {
        const auto length = static_cast<std::size_t>(runEnd - run);
        if (out != run) std::memmove(out, run, length);
        out += length;
    };
    while (const auto* cr = static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)))) {
        const bool lineEnd = cr + 1 != end && cr[1] == '\n';
        keep(from, lineEnd ? cr : cr + 1);
        from = cr + 1;
    }
    keep(from, end);
    return static_cast<std::size_t>(out - bytes);
}

void undoCrLf(std::string& text) { text.resize(undoCrLf(text.data(), text.size())); }

bool writeBytes(const std::string& path, const std::string& bytes) {
    FILE* file = _wfsopen(utils::utf8ToWide(path).c_str(), L"wb", _SH_DENYNO);
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::string keptCopyName(const std::string& path, int number) {
    return path + ".bad" + (number == 0 ? std::string() : "." + std::to_string(number));
}

json::Node* defaultRoot() {
    json::Node* root = json::Node::create(json::Object, std::string());
    const json::HeldNode prefs(json::Node::create(json::Object, kPrefsKey));
    root->addMember(prefs.get());
    return root;
}

}  // namespace

bool readPreferenceText(const std::string& path, std::string& text) {
    if (!readBytes(path, text)) return false;
    undoCrLf(text);
    return true;
}

bool preferenceFileHolds(const std::string& path, const std::string& text) {
    FILE* file = _wfsopen(utils::utf8ToWide(path).c_str(), L"rb", _SH_DENYNO);
    if (file == nullptr) return false;
    char block[65536];
    std::size_t held = 0;  // a CR from the end of the last block, which an LF may follow
    std::size_t matched = 0;
    bool same = true;
    for (bool end = false; same && !end;) {
        const std::size_t count = std::fread(block + held, 1, sizeof block - held, file);
        end = count < sizeof block - held;
        std::size_t size = held + count;
        held = !end && block[size - 1] == '\r' ? 1 : 0;
        size = undoCrLf(block, size - held);
        same = size <= text.size() - matched && std::memcmp(block, text.data() + matched, size) == 0;
        matched += size;
        if (held != 0) block[0] = '\r';
    }
    same = same && matched == text.size() && std::ferror(file) == 0;
    std::fclose(file);
    return same;
}

json::Node* parsePreferenceRoot(const std::string& text) {
    json::HeldNode root(json::parse(text));
    if (!root || root->type() != json::Object) return nullptr;
    const json::HeldNode prefs(root->member(kPrefsKey));
    if (!prefs || prefs->type() != json::Object) return nullptr;
    return root.take();
}

json::Node* loadPreferenceRoot(const std::string& path) {
    std::string text;
    json::Node* root = readPreferenceText(path, text) ? parsePreferenceRoot(text) : nullptr;
    return root != nullptr ? root : defaultRoot();
}

bool keepUnreadablePreferenceFile(const std::string& path) {
    std::string bytes;
    if (!readBytes(path, bytes)) return true;
    if (utils::isBlank(bytes)) return true;
    std::string text = bytes;
    undoCrLf(text);
    if (const json::HeldNode root{parsePreferenceRoot(text)}) return true;
    // A copy already kept with these bytes is enough; otherwise the first free name.
    for (int number = 0; number < kMostKeptCopies; ++number) {
        const std::string copy = keptCopyName(path, number);
        std::string kept;
        if (readBytes(copy, kept)) {
            if (kept == bytes) return true;
        } else if (!pathExists(copy)) {
            return writeBytes(copy, bytes);
        }
    }
    return false;
}

}  // namespace zel::plat
