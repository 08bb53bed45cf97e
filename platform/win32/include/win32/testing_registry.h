// Test hooks for the registry and the drive letters. Nothing here exists on Windows.
#pragma once

#include <windows.h>

#include <string>

namespace win32::testing {

// The one hive RegOpenKeyExW reads. Key paths are relative to a root (HKEY_LOCAL_MACHINE or
// HKEY_CURRENT_USER), with `\` between names, compared without case; writing a value makes
// the key and its parents. "SOFTWARE\WOW6432Node\..." is an ordinary key, as a 64-bit
// process sees it.
class Registry {
public:
    void createKey(HKEY root, const std::wstring& key);
    // REG_SZ or REG_EXPAND_SZ (kept unexpanded).
    void setString(HKEY root, const std::wstring& key, const std::wstring& name, const std::wstring& value,
                   DWORD type = REG_SZ);
    void setDword(HKEY root, const std::wstring& key, const std::wstring& name, DWORD value);
    // The key with its values and subkeys; nothing when it does not exist.
    void removeKey(HKEY root, const std::wstring& key);
    void removeValue(HKEY root, const std::wstring& key, const std::wstring& name);
    // An empty hive; open keys become invalid handles.
    void reset();
};
Registry& registry();

// Maps the drive letter (either case) to a POSIX folder, so "c:\Program Files" names
// `folder`/Program Files; an empty folder unmaps it. A path on an unmapped drive names
// nothing: the file functions answer ERROR_PATH_NOT_FOUND. No drive is mapped at start.
void mapDrive(wchar_t letter, const std::string& folder);
void unmapAllDrives();

}  // namespace win32::testing
