/*
 * Formats a status code for traces: 0 as "0"; a code whose four bytes, high to low, are all
 * printable ASCII as those characters in single quotes; any other in decimal.
 */
#include <aihost/errors.h>

namespace aihost {

std::string formatCode(std::int32_t code) {
    if (code == 0) return "0";
    const auto u = static_cast<std::uint32_t>(code);
    std::string letters;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned char c = static_cast<unsigned char>((u >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E) return std::to_string(code);
        letters += static_cast<char>(c);
    }
    return "'" + letters + "'";
}

}  // namespace aihost
