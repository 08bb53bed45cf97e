/*
 * File and folder services that pass their arguments unchanged to the platform layer, except
 * pathExists, which tidies its path first.
 */
#include "core/files/Files.h"

#include "core/utils/Strings.h"
#include "zel_plat/Sources/files/Files.h"

namespace zel::core {

bool pathExists(const std::string& path) {
    std::string bare = utils::trim(path);
    while (!bare.empty() && (bare.back() == '\\' || bare.back() == '/')) bare.pop_back();
    return plat::pathExists(bare);
}

std::int64_t fileSize(const std::string& path) { return plat::fileSize(path); }
bool listFolder(const std::string& folder, std::vector<std::string>& names) { return plat::listFolder(folder, names); }
std::string readFile(const std::string& path) { return plat::readFile(path); }
bool writeFile(const std::string& path, const std::string& text) { return plat::writeFile(path, text); }
bool createFolder(const std::string& path, std::int32_t access) { return plat::createFolder(path, access); }
std::string appDataFolderPath(const std::string& subPath, bool create) {
    return plat::appDataFolderPath(subPath, create);
}
bool moveToRecycleBin(const std::string& path) { return plat::moveToRecycleBin(path); }

}  // namespace zel::core
