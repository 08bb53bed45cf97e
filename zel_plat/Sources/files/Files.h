// Files and folders. Paths are UTF-8; files are read and written whole, in the platform's
// text mode (a read ends every line with CR LF, a write turns each LF into CR LF), with no
// other change to their bytes. Every failure is a false or empty result.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zel::plat {

bool pathExists(const std::string& path);
// The size in bytes of the file at `path`, without reading it; -1 when there is none.
std::int64_t fileSize(const std::string& path);
// Appends the names in the folder ("." and ".." left out) in the order the system gives
// them; false, with `names` untouched, when the folder cannot be listed.
bool listFolder(const std::string& folder, std::vector<std::string>& names);
// Empty when the file cannot be read (or is empty).
std::string readFile(const std::string& path);
// Writes beside the file first and then replaces it, so a failed write keeps the old file.
bool writeFile(const std::string& path, const std::string& text);
// Creates the last component only, with an access list from `access`: read, write and
// execute bits for the current user, Administrators and SYSTEM, three each, like a POSIX
// mode (0770 is full access for the user and Administrators, none for SYSTEM). False when
// the folder exists already or cannot be created.
bool createFolder(const std::string& path, std::int32_t access);
// The user's local application-data folder, "\" and `subPath`; created (full access for the
// user and Administrators) when `create` is set. Empty when that folder cannot be found.
std::string appDataFolderPath(const std::string& subPath, bool create);
bool moveToRecycleBin(const std::string& path);

}  // namespace zel::plat
