/*
 * Text and number helpers for the rest of the plug-in. Numbers are written and read with "." as
 * the decimal mark, whatever the locale. Texts can be split, joined and searched and replaced.
 * Doubles are converted to 32-bit integers with clamping at the ends of the range. The tag helpers
 * only join text, adding a label or a line feed.
 */
#include "plugin/krv/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>

#include "core/utils/Strings.h"

namespace krv {

namespace {

constexpr std::int16_t kMostDecimals = 8;

}  // namespace

std::string numberToText(double value, std::int16_t decimals) {
    std::ostringstream text;
    // The classic locale keeps the decimal mark "." and drops digit grouping under any user
    // locale, so 1234.5 with one decimal gives "1234.5" rather than a grouped form with a comma.
    text.imbue(std::locale::classic());
    // The count is capped at kMostDecimals: one third with 12 decimals gives "0.33333333".
    if (decimals >= 0) text << std::fixed << std::setprecision(std::min(decimals, kMostDecimals));
    text << value;
    return text.str();
}

bool parseNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    double read = 0;
    // Commas become dots first, so "3,5" reads as 3.5. The scan reads only a leading number, so
    // "12 days" gives 12. When nothing converts, the return is not 1 and `value` is left as it
    // was.
    if (std::sscanf(replaceAll(text, ",", ".").c_str(), "%lf", &read) != 1) return false;
    value = read;
    return true;
}

std::string replaceAll(std::string text, std::string search, std::string replacement) {
    return zel::utils::replaceAll(text, search, replacement);
}

std::vector<std::string> split(const std::string& text, char delimiter) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    std::string piece;
    // The loop ends without a piece for an empty text or after a final delimiter: "a,b," gives
    // {"a", "b"}. The stripped CR lets CRLF text split on '\n'.
    while (std::getline(stream, piece, delimiter)) {
        if (!piece.empty() && piece.back() == '\r') piece.pop_back();
        pieces.push_back(piece);
    }
    return pieces;
}

std::string join(std::vector<std::string> pieces, std::string separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += separator;
        joined += pieces[i];
    }
    return joined;
}

std::string boolToText(bool value) { return value ? "true" : "false"; }

// The rounding goes half away from zero, so 2.5 gives 3 and -2.5 gives -3. The clamping is then
// done by truncateToInt32.
std::int32_t roundToInt32(double value) { return truncateToInt32(std::round(value)); }

std::int32_t truncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double cut = std::trunc(value);
    // The range is checked before the cast, because converting an out-of-range double to int32 is
    // undefined. For example, 3e9 gives 2147483647.
    if (cut >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (cut <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(cut);
}

}  // namespace krv

namespace tag {

std::string withLineFeed(std::string text) { return text + "\n"; }

std::string prefixed(const std::string& label, const std::string& text) { return label + text; }

}  // namespace tag
