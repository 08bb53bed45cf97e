// Where the host window finds a browser runtime and keeps the browser's profile.
#include "zel_pui/Sources/widgets/WinMfcWebView.h"

namespace zel::pui {

namespace {

// A string value of at most `capacity` characters; false when it is missing, not a
// string or longer.
bool readString(HKEY key, const wchar_t* name, DWORD capacity, std::wstring* value) {
    std::wstring buffer(capacity + 1, L'\0');
    DWORD type = REG_NONE;
    DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(WCHAR));
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(buffer.data()), &bytes) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ)) {
        return false;
    }
    buffer.resize(bytes / sizeof(WCHAR));
    const std::size_t end = buffer.find(L'\0');
    if (end != std::wstring::npos) buffer.resize(end);
    if (buffer.size() > capacity) return false;
    *value = buffer;
    return true;
}

// Whether the name scans as four integers "a.b.c.d" (as "%d.%d.%d.%d" would; what follows
// the fourth is not looked at).
bool isVersionName(const wchar_t* name) {
    const wchar_t* at = name;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && *at++ != L'.') return false;
        while (*at == L' ' || *at == L'\t' || *at == L'\n') ++at;  // as %d skips white space
        if (*at == L'+' || *at == L'-') ++at;
        if (*at < L'0' || *at > L'9') return false;
        while (*at >= L'0' && *at <= L'9') ++at;
    }
    return true;
}

}  // namespace

std::wstring WinMfcWebView::findRuntimeInRegistry(bool webViewRuntime) {
    const std::wstring product = webViewRuntime ? L"Microsoft EdgeWebView" : L"Microsoft Edge";
    const std::wstring native = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product;
    const std::wstring wow = L"SOFTWARE\\WOW6432Node\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\" + product;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, native.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS &&
        RegOpenKeyExW(HKEY_LOCAL_MACHINE, wow.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return {};
    }
    std::wstring location;
    std::wstring version;
    std::wstring folder;
    // Both values are needed: a version without a location names no folder.
    if (readString(key, L"InstallLocation", 260, &location) && !location.empty() &&
        readString(key, L"Version", 100, &version)) {
        folder = location.back() == L'\\' ? location : location + L"\\";
        folder += version;
    }
    RegCloseKey(key);
    return folder;
}

std::wstring WinMfcWebView::findRuntimeFolder(bool webViewRuntime) {
    const std::wstring base = webViewRuntime ? L"c:\\Program Files (x86)\\Microsoft\\EdgeWebView\\Application\\"
                                             : L"c:\\Program Files (x86)\\Microsoft\\Edge\\Application\\";
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW((base + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return {};
    std::wstring folder;
    do {
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 && isVersionName(entry.cFileName)) {
            folder = base + entry.cFileName;
            break;
        }
    } while (FindNextFileW(search, &entry));
    FindClose(search);
    return folder;
}

std::wstring WinMfcWebView::userDataFolder() {
    WCHAR path[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path))) return {};
    // The browser's profile in a folder of the plug-in's own, not in the shared root.
    std::wstring folder = path;
    for (const wchar_t* part : {L"\\Kestrov", L"\\Plaqet 23", L"\\WebView2"}) {
        folder += part;
        CreateDirectoryW(folder.c_str(), nullptr);
    }
    return folder;
}

}  // namespace zel::pui
