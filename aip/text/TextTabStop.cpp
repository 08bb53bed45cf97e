/*
 * Reads and writes one host tab stop in `ate`, converting its leader and decimal character between
 * the host's UTF-16 units and UTF-8.
 */
#include "aip/text/TextTabStop.h"

#include <array>

#include "aip/text/TextUnits.h"

namespace zel::aip {

namespace {
constexpr std::int32_t kMaxLeaderUnits = 511;
}

std::int32_t TextTabStop::tabType() const { return ate.GetTabType(); }
void TextTabStop::setTabType(std::int32_t type) { ate.SetTabType(type); }
double TextTabStop::position() const { return ate.GetPosition(); }
void TextTabStop::setPosition(double position) { ate.SetPosition(static_cast<float>(position)); }
bool TextTabStop::hasLeader() const { return ate.HasLeader(); }

std::string TextTabStop::leader() const {
    // Zero-filled, with one unit past the 511 the host may write, so the scan below stops at a
    // terminator or at 511 units.
    std::array<ASUnicode, kMaxLeaderUnits + 1> buffer{};
    ate.GetLeader(buffer.data(), kMaxLeaderUnits);
    std::int32_t count = 0;
    while (count < kMaxLeaderUnits && buffer[static_cast<std::size_t>(count)] != 0) ++count;
    return hostTextToUtf8(buffer.data(), count);
}

void TextTabStop::setLeader(const std::string& leader) {
    const std::u16string units = utf8ToHostText(leader);
    // The host reads the leader as a zero-terminated string, so a terminator unit is appended to
    // the converted units.
    const std::u16string terminated = units + u'\0';
    ate.SetLeader(reinterpret_cast<const ASUnicode*>(terminated.c_str()));
}

std::string TextTabStop::decimalCharacter() const {
    const ASUnicode character = ate.GetDecimalCharacter();
    // The character 0 gives a count of 0 and so an empty string.
    return hostTextToUtf8(&character, character != 0 ? 1 : 0);
}

void TextTabStop::setDecimalCharacter(const std::string& character) {
    if (character.empty()) return;
    const std::u16string units = utf8ToHostText(character);
    // Only the first UTF-16 unit is sent: "ab" sets 'a' and drops the rest.
    if (!units.empty()) ate.SetDecimalCharacter(units.front());
}

}  // namespace zel::aip
