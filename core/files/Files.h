// Public file and folder services; each forwards to its zel::plat function (see
// zel_plat/Sources/files/Files.h for what they do).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zel::core {

// Blanks around the path and separators at its end are ignored.
bool pathExists(const std::string& path);
std::int64_t fileSize(const std::string& path);
bool listFolder(const std::string& folder, std::vector<std::string>& names);
std::string readFile(const std::string& path);
bool writeFile(const std::string& path, const std::string& text);
bool createFolder(const std::string& path, std::int32_t access);
std::string appDataFolderPath(const std::string& subPath, bool create);
bool moveToRecycleBin(const std::string& path);

}  // namespace zel::core
