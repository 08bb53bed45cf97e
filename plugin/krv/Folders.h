// The maker's folders: "Kestrov" in the user's local application-data folder, and the
// plug-in's own folder inside it.
#pragma once

#include <string>

namespace krv {

inline constexpr char kMakerFolderName[] = "Kestrov";
inline constexpr char kPluginFolderSuffix[] = "\\Plaqet 23";

// The plug-in's presets folder in the maker's folder; not made. Empty without a data folder.
std::string standardPresetsFolder();

// True only for a folder: a file of that name does not count, since nothing can be made in it.
bool folderExists(const std::string& path);

}  // namespace krv
