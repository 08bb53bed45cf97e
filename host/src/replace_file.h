// Files the host writes whole: its document files and its preferences.
#pragma once
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace aihost {

// Lets `write` fill a temporary file beside `path` and then renames it over `path`, so a
// write that fails, throws or stops part-way leaves the file that was there. False when the
// text could not be written whole or put in place; the temporary file is removed then (and
// after an exception, which goes on to the caller).
bool replaceFile(const std::string& path, const std::function<void(std::ostream&)>& write);

// The same with the whole text in hand.
bool replaceFile(const std::string& path, std::string_view text);

}  // namespace aihost
