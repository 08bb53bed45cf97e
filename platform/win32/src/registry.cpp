// The registry: one in-memory hive per process, read through opened keys. Keys are kept
// by their full path (root and names, upper-cased) so a lookup is one map search.
#include "internal.h"

#include <win32/testing_registry.h>

#include <cstring>
#include <map>
#include <mutex>

namespace {

// One stored value. RegQueryValueExW returns `number` for REG_DWORD and `text` with its
// terminating null for every other type, so the type decides which field is read.
struct Value {
    DWORD type = REG_SZ;
    std::wstring text;  // REG_SZ, REG_EXPAND_SZ
    DWORD number = 0;   // REG_DWORD
};

struct Key {
    // Names are folded with upperAscii, so "Path" and "PATH" are the same value. Only ASCII
    // letters fold.
    std::map<std::wstring, Value> values;  // by upper-cased name
};

struct Hive {
    std::mutex mutex;
    std::map<std::wstring, Key> keys;  // by upper-cased "root\path"
    // Each entry holds the full path captured at open time. Removing the key later leaves the
    // entry, and a query through that handle then returns ERROR_FILE_NOT_FOUND.
    std::map<ULONG_PTR, std::wstring> open;  // handle -> key path
    // RegOpenKeyExW steps this by 4 and nothing lowers it, so a closed handle's number is never
    // handed out again, even after reset.
    ULONG_PTR nextHandle = 0x1000;
};

Hive& hive() {
    static Hive* instance = new Hive;  // never destroyed: keys may be closed at exit
    return *instance;
}

// Only these two roots are recognised, so pathOf rejects any other predefined key as an invalid
// handle.
bool isRoot(HKEY key) { return key == HKEY_LOCAL_MACHINE || key == HKEY_CURRENT_USER; }

// The upper-cased path with single separators and none at either end.
std::wstring normalized(std::wstring_view path) {
    // Example: "\\Software\\\\Foo\\". The leading separator is dropped because out is empty, the
    // doubled one collapses, and the trailing one is popped, giving "SOFTWARE\\FOO".
    std::wstring out;
    for (wchar_t c : path) {
        if (c == L'\\') {
            if (!out.empty() && out.back() != L'\\') out += L'\\';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == L'\\') out.pop_back();
    return win32impl::upperAscii(out);
}

// Any root other than HKEY_LOCAL_MACHINE gets the "HKCU" prefix.
std::wstring rootName(HKEY root) { return root == HKEY_LOCAL_MACHINE ? L"HKLM" : L"HKCU"; }

std::wstring join(const std::wstring& base, const std::wstring& sub) {
    // An empty or null subkey names the base itself, with no trailing separator.
    return sub.empty() ? base : base + L"\\" + sub;
}

// Example: (HKEY_CURRENT_USER, "Software\\App") gives "HKCU\\SOFTWARE\\APP".
std::wstring keyPath(HKEY root, const std::wstring& key) { return join(rootName(root), normalized(key)); }

// The path an open handle or a root names; false for anything else.
bool pathOf(Hive& h, HKEY key, std::wstring* path) {
    if (isRoot(key)) {
        *path = rootName(key);
        return true;
    }
    const auto found = h.open.find(reinterpret_cast<ULONG_PTR>(key));
    if (found == h.open.end()) return false;
    *path = found->second;
    return true;
}

// Makes the key and each missing parent.
Key& makeKey(Hive& h, const std::wstring& path) {
    // For "HKCU\\A\\B" this touches "HKCU", then "HKCU\\A", then "HKCU\\A\\B". operator[] leaves
    // existing keys and their values untouched, and the root entry itself is created too.
    for (std::size_t at = path.find(L'\\'); at != std::wstring::npos; at = path.find(L'\\', at + 1))
        h.keys[path.substr(0, at)];
    return h.keys[path];
}

}  // namespace

namespace win32::testing {

void Registry::createKey(HKEY root, const std::wstring& key) {
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    makeKey(h, keyPath(root, key));
}

void Registry::setString(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& value,
                         DWORD type) {
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    // Replaces any earlier value of this name, whatever its type.
    makeKey(h, keyPath(root, key)).values[win32impl::upperAscii(name)] = Value{type, value, 0};
}

void Registry::setDword(HKEY root, const std::wstring& key, const std::wstring& name, DWORD value) {
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    makeKey(h, keyPath(root, key)).values[win32impl::upperAscii(name)] = Value{REG_DWORD, {}, value};
}

void Registry::removeKey(HKEY root, const std::wstring& key) {
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    const std::wstring path = keyPath(root, key);
    for (auto it = h.keys.begin(); it != h.keys.end();) {
        // The separator in the prefix test keeps a sibling such as "HKCU\\APPX" when "HKCU\\APP"
        // is removed.
        const bool inside = it->first == path || it->first.starts_with(path + L"\\");
        // erase returns the following iterator, so the walk stays valid while it removes entries.
        it = inside ? h.keys.erase(it) : std::next(it);
    }
}

void Registry::removeValue(HKEY root, const std::wstring& key, const std::wstring& name) {
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    const auto found = h.keys.find(keyPath(root, key));
    // A missing key or value is ignored.
    if (found != h.keys.end()) found->second.values.erase(win32impl::upperAscii(name));
}

void Registry::reset() {
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    h.keys.clear();
    // Every open handle becomes invalid, and later calls through it return ERROR_INVALID_HANDLE.
    h.open.clear();
}

Registry& registry() {
    static Registry instance;
    return instance;
}

}  // namespace win32::testing

extern "C" {

LSTATUS WINAPI RegOpenKeyExW(HKEY hKey, LPCWSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult) {
    if (phkResult == nullptr) return ERROR_INVALID_PARAMETER;
    *phkResult = nullptr;
    // The hive is read-only to the system's code.
    if ((samDesired & ~(KEY_READ | KEY_WOW64_64KEY | KEY_WOW64_32KEY)) != 0) return ERROR_ACCESS_DENIED;
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    std::wstring base;
    // hKey may be a root or a handle from an earlier open, so the subkey is appended to whatever
    // path that handle names.
    if (!pathOf(h, hKey, &base)) return ERROR_INVALID_HANDLE;
    const std::wstring path = join(base, normalized(lpSubKey != nullptr ? lpSubKey : L""));
    // A root opens even when nothing under it was created. Any other path must already exist,
    // since opening never creates keys.
    const bool rootItself = path == L"HKLM" || path == L"HKCU";
    if (!rootItself && h.keys.find(path) == h.keys.end()) return ERROR_FILE_NOT_FOUND;
    const ULONG_PTR handle = h.nextHandle;
    h.nextHandle += 4;
    h.open[handle] = path;
    *phkResult = reinterpret_cast<HKEY>(handle);
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegQueryValueExW(HKEY hKey, LPCWSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData,
                                LPDWORD lpcbData) {
    if (lpReserved != nullptr || (lpData != nullptr && lpcbData == nullptr)) return ERROR_INVALID_PARAMETER;
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    std::wstring path;
    if (!pathOf(h, hKey, &path)) return ERROR_INVALID_HANDLE;
    const auto key = h.keys.find(path);
    if (key == h.keys.end()) return ERROR_FILE_NOT_FOUND;
    const auto value = key->second.values.find(win32impl::upperAscii(lpValueName != nullptr ? lpValueName : L""));
    if (value == key->second.values.end()) return ERROR_FILE_NOT_FOUND;
    const Value& v = value->second;
    const bool text = v.type != REG_DWORD;
    // Text sizes count the terminating null. "abc" needs (3 + 1) * 2 = 8 bytes, and a DWORD needs
    // 4.
    const DWORD size = text ? static_cast<DWORD>((v.text.size() + 1) * sizeof(WCHAR)) : sizeof(DWORD);
    if (lpType != nullptr) *lpType = v.type;
    // With no buffer the call only reports the type and the size.
    if (lpData == nullptr) {
        if (lpcbData != nullptr) *lpcbData = size;
        return ERROR_SUCCESS;
    }
    // A buffer that is too small receives nothing, and the caller learns the size it needs.
    if (*lpcbData < size) {
        *lpcbData = size;
        return ERROR_MORE_DATA;
    }
    if (text) {
        std::memcpy(lpData, v.text.c_str(), size);
    } else {
        std::memcpy(lpData, &v.number, size);
    }
    *lpcbData = size;
    return ERROR_SUCCESS;
}

LSTATUS WINAPI RegCloseKey(HKEY hKey) {
    if (isRoot(hKey)) return ERROR_SUCCESS;
    Hive& h = hive();
    std::lock_guard lock(h.mutex);
    // erase returns how many entries went, so closing the same handle twice fails the second time.
    // Closing a root always succeeds.
    return h.open.erase(reinterpret_cast<ULONG_PTR>(hKey)) == 1 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

}  // extern "C"
