/*
 * Writes a file whole into a temporary file named after the path plus ".new", then renames it over
 * the path only when the stream still shows no error after closing.
 */
#include "replace_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace aihost {

bool replaceFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    const std::string temporary = path + ".new";
    std::error_code failed;
    std::ofstream out(temporary, std::ios::trunc | std::ios::binary);
    try {
        if (out) write(out);
    } catch (...) {
        out.close();
        std::filesystem::remove(temporary, failed);
        throw;
    }
    out.close();
    if (out) std::filesystem::rename(temporary, path, failed);
    if (out && !failed) return true;
    // Reached after a failed write or rename; the temporary file is removed, any error in that
    // ignored.
    std::filesystem::remove(temporary, failed);
    return false;
}

bool replaceFile(const std::string& path, std::string_view text) {
    return replaceFile(path, [text](std::ostream& out) { out.write(text.data(), static_cast<std::streamsize>(text.size())); });
}

}  // namespace aihost
