/*
 * Translates between the text engine's language values and the framework's codes with two tables:
 * an array indexed by host value for reading, and an ordered map from code to host value for
 * writing. Several host values share a code, so reading a value and writing it back can set a
 * different host value.
 */
#include "aip/text/TextLanguages.h"

#include <array>
#include <map>

namespace zel::aip {

namespace {
// The code of each host value, by value.
constexpr std::array<std::int32_t, 63> kCodeOfHost{
    130, 180, 190, 200, 210, 210, 220, 290, 50,
    370, 400, 410, 480, 490, 140, 120, 110, 70,
    440, 540, 60, 450, 100, 390, 430, 230, 530,
    280, 270, 80, 300, 90, 250, 470, 30, 10,
    340, 330, 460, 20, 160, 170, 210, 120, 220,
    150, 520, 550, 320, 260, 360, 40, 420, 240,
    380, 500, 510, 310, 350, 65, 455, 315, 285,
};
// The host value a code sets; where several host values share a code, the one chosen.
const std::map<std::int32_t, std::int32_t>& hostOfCode() {
    // Built once, on first use. Host values 4, 5 and 42 all read as 210, and the map sends 210
    // back to 42, so reading 4 and writing the result sets 42.
    static const std::map<std::int32_t, std::int32_t> table{
        {10, 35}, {20, 39}, {30, 34}, {40, 51}, {50, 8}, {60, 20}, {70, 17},
        {80, 29}, {90, 31}, {100, 22}, {110, 16}, {120, 43}, {130, 0}, {140, 14},
        {150, 45}, {160, 40}, {170, 41}, {180, 1}, {190, 2}, {200, 3}, {210, 42},
        {220, 44}, {230, 25}, {240, 53}, {250, 32}, {260, 49}, {270, 28}, {280, 27},
        {290, 7}, {300, 30}, {310, 57}, {320, 48}, {330, 37}, {340, 36}, {350, 58},
        {360, 50}, {370, 9}, {380, 54}, {390, 23}, {400, 10}, {410, 11}, {420, 52},
        {430, 24}, {440, 18}, {450, 21}, {460, 38}, {470, 33}, {480, 12}, {490, 13},
        {500, 55}, {510, 56}, {520, 46}, {530, 26}, {540, 19}, {550, 47},
    };
    return table;
}
}  // namespace

std::optional<std::int32_t> hostLanguageToCore(std::int32_t hostValue) {
    // The bounds check comes before indexing: -1 or 63 give no code, and every value from 0 to 62
    // gives one.
    if (hostValue < 0 || hostValue >= static_cast<std::int32_t>(kCodeOfHost.size())) return std::nullopt;
    return kCodeOfHost[static_cast<std::size_t>(hostValue)];
}

std::optional<std::int32_t> coreLanguageToHost(std::int32_t code) {
    // Codes absent from the map give no host value; this includes 65, 455, 315 and 285, which host
    // values 59 to 62 produce.
    const auto it = hostOfCode().find(code);
    if (it == hostOfCode().end()) return std::nullopt;
    return it->second;
}

}  // namespace zel::aip
