#include "zel_plat/Sources/prefs/PreferenceFile.h"

#include <windows.h>

#include <cstdio>

#include "core/utils/Strings.h"
#include "zel_plat/Sources/files/Files.h"
#include "core/json/HeldNode.h"
#include "core/json/JsonText.h"

namespace zel::plat {

namespace {

const char kPrefsKey[] = "Prefs";
// Damaged files kept beside the preference file: "<name>.bad", then "<name>.bad.1" and on.
constexpr int kMostKeptCopies = 10;

// The file's bytes, untranslated (binary mode: no Ctrl-Z end, no CR LF change).
bool readBytes(const std::string& path, std::string& bytes) {
    FILE* file = _wfsopen(utils::utf8ToWide(path).c_str(), L"rb", _SH_DENYNO);
    if (file == nullptr) return false;
    bytes.clear();
    char chunk[16384];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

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
    std::string bytes;
    if (!readBytes(path, bytes)) return false;
    text = utils::replaceAll(bytes, "\r\n", "\n");
    return true;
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
    const std::string text = utils::replaceAll(bytes, "\r\n", "\n");
    if (utils::trim(text).empty()) return true;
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
