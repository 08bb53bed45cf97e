// Whole text files, read and written through the C runtime's text mode.
#include <windows.h>

#include <cstdio>

#include "core/utils/Strings.h"
#include "zel_plat/Sources/files/Files.h"

namespace zel::plat {

namespace {

// Every line, the last one included, ends with CR LF; CR bytes inside a line go.
std::string withCrLfLineEnds(const std::string& text) {
    std::string result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        for (std::size_t i = start; i < end; ++i) {
            if (text[i] != '\r') result.push_back(text[i]);
        }
        result += "\r\n";
        start = end + 1;
    }
    return result;
}

// A new, empty file in the target's folder, so that renaming it over the target stays
// on one volume; empty when it cannot be made.
std::wstring temporaryFileBeside(const std::wstring& target) {
    if (target.empty()) return {};
    const DWORD needed = GetFullPathNameW(target.c_str(), 0, nullptr, nullptr);
    std::wstring full(needed, L'\0');
    LPWSTR name = nullptr;
    if (needed == 0 || GetFullPathNameW(target.c_str(), needed, full.data(), &name) != needed - 1 || name == nullptr) {
        return {};
    }
    const std::wstring folder(full.data(), name);
    WCHAR temporary[MAX_PATH] = {};
    if (GetTempFileNameW(folder.c_str(), L"zel", 0, temporary) == 0) return {};
    return temporary;
}

}  // namespace

std::string readFile(const std::string& path) {
    FILE* file = _wfsopen(utils::utf8ToWide(path).c_str(), L"rt", _SH_DENYNO);
    if (file == nullptr) return {};
    std::string text;
    char chunk[16384];
    std::size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed ? std::string() : withCrLfLineEnds(text);
}

bool writeFile(const std::string& path, const std::string& text) {
    const std::wstring target = utils::utf8ToWide(path);
    const std::wstring temporary = temporaryFileBeside(target);
    if (temporary.empty()) return false;
    bool written = false;
    if (FILE* file = _wfsopen(temporary.c_str(), L"wt", _SH_DENYNO)) {
        written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::ferror(file) == 0;
        // Only a successful close has flushed the whole text.
        written = std::fclose(file) == 0 && written;
    }
    if (written && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return true;
    }
    DeleteFileW(temporary.c_str());
    return false;
}

}  // namespace zel::plat
