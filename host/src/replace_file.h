// Files the host writes whole: its document files and its preferences.
#pragma once
#include <string>
#include <string_view>

namespace aihost {

// Writes `text` to a temporary file beside `path` and then renames it over `path`, so a write
// that fails or stops part-way leaves the file that was there. False when the text could not
// be written whole or put in place; the temporary file is removed then.
bool replaceFile(const std::string& path, std::string_view text);

}  // namespace aihost
