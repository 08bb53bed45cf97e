#include "plugin/krv/Folders.h"

#include <vector>

#include "core/files/Files.h"

namespace krv {

bool folderExists(const std::string& path) {
    std::vector<std::string> names;
    return !path.empty() && zel::core::listFolder(path, names);
}

}  // namespace krv
