// The format strings of dates, times and date-times: letters stand for parts of the value,
// a backslash copies the character after it as it is (a backslash at the end is dropped),
// and every other character is copied as it is.
#pragma once
#include <functional>
#include <string>

namespace zel::plat {

// Appends the text of one format letter and answers true, or answers false for a
// character that is no letter of the value.
using FormatLetterWriter = std::function<bool(char letter, std::string& out)>;

std::string walkFormat(const std::string& format, const FormatLetterWriter& appendLetter);

}  // namespace zel::plat
