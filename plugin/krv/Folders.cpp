/*
 * Forms the plug-in's presets path under the maker's data folder, and tests whether a path is a
 * folder by listing it.
 */
#include "plugin/krv/Folders.h"

#include <vector>

#include "core/files/Files.h"

namespace krv {

std::string standardPresetsFolder() {
    const std::string maker = zel::core::appDataFolderPath(kMakerFolderName, false);
    // With no data folder, returns empty rather than a bare suffix path.
    return maker.empty() ? maker : maker + kPluginFolderSuffix + "\\Presets";
}

bool folderExists(const std::string& path) {
    std::vector<std::string> names;
    // An empty path is rejected before any listing.
    return !path.empty() && zel::core::listFolder(path, names);
}

}  // namespace krv
