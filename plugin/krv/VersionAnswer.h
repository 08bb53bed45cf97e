// The maker's server's answer to the version query, read from its start: a version number,
// -1 for a version that is no longer supported, 0 for a product it does not list.
#pragma once

#include <optional>
#include <string>

namespace krv {

struct VersionAnswer {
    double number = 0;
    // The text the number was read from: its leading digits and dots and an exponent, at
    // most 16 bytes, so that the server's other bytes never reach the screen.
    std::string shown;
};

// Leading white space is skipped; then an optional "-", digits and dots, and an optional
// exponent. Empty when the answer does not start with a number or its number is beyond the
// range of doubles.
std::optional<VersionAnswer> readVersionAnswer(const std::string& body);

}  // namespace krv
