// Readable, CMake-safe names for the rows of the format tables (gtest prints a
// parameter with PrintTo; ctest shows that text in the test's name).
#pragma once
#include <cctype>
#include <ostream>
#include <string>

namespace zel_test {

inline std::string safeText(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == ':' || c == ' ' || c == '.') out += static_cast<char>(c);
        else out += '_';
    }
    return out;
}

}  // namespace zel_test
