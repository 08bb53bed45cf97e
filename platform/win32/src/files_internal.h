// Shared internals of the file, folder and shell parts of the stand-in.
#pragma once

#include "internal.h"

#include <sys/types.h>

#include <ctime>
#include <string>

namespace win32impl {

// ---- files_common.cpp ----
// The POSIX form of a Windows path: UTF-16 to UTF-8, each `\` a `/`, a mapped drive
// ("c:") replaced by its folder. Empty for null and for a path on an unmapped drive.
std::string posixPath(LPCWSTR path);
// Whether the path starts on a drive that no folder is mapped to (ERROR_PATH_NOT_FOUND).
bool onUnmappedDrive(LPCWSTR path);
// `path` made absolute against the working folder, with `.`, `..` and repeated separators
// resolved by name, as GetFullPathNameW does; a trailing separator is kept.
std::string absolutePath(const std::string& path);
// The POSIX form of `path`, absolute.
inline std::string absolutePosixPath(LPCWSTR path) { return absolutePath(posixPath(path)); }
// The Win32 error code for an errno value.
DWORD errorFromErrno(int error);
// FILE_ATTRIBUTE_* for a file of this POSIX mode.
DWORD attributesFromMode(mode_t mode);
// 100-nanosecond intervals since 1601-01-01 UTC.
FILETIME fileTimeFrom(const timespec& time);
// The user's data folder: $XDG_DATA_HOME when absolute, else $HOME/.local/share; empty
// when neither can be had.
std::string dataHomeFolder();
// Creates the folder and any missing parents with `mode`; true when it exists afterwards.
bool makeFolders(const std::string& path, mode_t mode);
// Copies `text` and a NUL into a caller's buffer of `size` units as the path functions
// do: the length without the NUL when it fits, else the size needed with the NUL.
DWORD copyToBuffer(const std::wstring& text, LPWSTR buffer, DWORD size);

// ---- files_security.cpp ----
// The POSIX mode a security descriptor made by
// ConvertStringSecurityDescriptorToSecurityDescriptorW grants; false when `descriptor`
// is not one.
bool modeFromSecurityDescriptor(PSECURITY_DESCRIPTOR descriptor, mode_t* mode);

}  // namespace win32impl
