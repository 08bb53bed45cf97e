/*
 * Offers each format byte to the writer and copies it when declined; a backslash copies the next
 * byte without asking the writer.
 */
#include "zel_plat/Sources/time/FormatWalker.h"

namespace zel::plat {

std::string walkFormat(const std::string& format, const FormatLetterWriter& appendLetter) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '\\') {
            if (i + 1 < format.size()) out += format[++i];
            continue;
        }
        if (!appendLetter(c, out)) out += c;
    }
    return out;
}

}  // namespace zel::plat
