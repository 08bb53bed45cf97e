#include "replace_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace aihost {

bool replaceFile(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".new";
    std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    std::error_code failed;
    if (out) std::filesystem::rename(temporary, path, failed);
    if (out && !failed) return true;
    std::filesystem::remove(temporary, failed);
    return false;
}

}  // namespace aihost
