/*
 * Translates enumerated values and bit flags between the host's numbering and the framework's
 * codes. Most converters are lookups in small pair tables: forward matches a pair's first element
 * and returns its second, backward does the reverse, and each returns a fallback when nothing
 * matches. mapBits ORs together the images of the set bits. Index-like enums use an arithmetic
 * mapping to multiples of ten instead of a table, and the hit-request converters filter bits in
 * place.
 */
#include "aip/EnumConverters.h"

#include <utility>

namespace zel::aip {
namespace {

using Pair = std::pair<std::int32_t, std::int32_t>;

// A linear search in which the first matching pair wins.
template <std::size_t N>
std::int32_t forward(const Pair (&table)[N], std::int32_t value, std::int32_t fallback) {
    for (const Pair& pair : table) {
        if (pair.first == value) return pair.second;
    }
    return fallback;
}

// Matches on the second element; when second elements repeat, only the first pair's first element
// comes back.
template <std::size_t N>
std::int32_t backward(const Pair (&table)[N], std::int32_t value, std::int32_t fallback) {
    for (const Pair& pair : table) {
        if (pair.second == value) return pair.first;
    }
    return fallback;
}

// OR of the images of the bits set; bits without an image are dropped.
template <std::size_t N>
std::int32_t mapBits(const Pair (&table)[N], std::int32_t flags) {
    std::int32_t result = 0;
    for (const Pair& bit : table) {
        // For example, with kArtAttrBits, flags 0x6 give 0x8 | 0x2 = 0xA.
        if ((flags & bit.first) != 0) result |= bit.second;
    }
    return result;
}

// Host values 0..count-1 stand for framework codes 10, 20, ... count * 10; 0 outside.
std::int32_t hostIndexToTens(std::int32_t hostValue, std::int32_t count) {
    // For example, with count 3: 0 gives 10, 2 gives 30, and 3 or -1 give 0.
    return hostValue >= 0 && hostValue < count ? (hostValue + 1) * 10 : 0;
}

std::int32_t tensToHostIndex(std::int32_t code, std::int32_t count) {
    // The inverse, with count 3: 30 gives 2 and 10 gives 0, while 35, 0 and 40 also give 0, the
    // same as 10.
    return code % 10 == 0 && code >= 10 && code <= count * 10 ? code / 10 - 1 : 0;
}

// host art type -> framework art type
constexpr Pair kArtTypes[] = {{1, 100}, {2, 110}, {3, 120}, {7, 200},  {9, 300},  {10, 310},
                              {11, 320}, {12, 330}, {13, 340}, {14, 350}, {15, 360}};

// framework art-type mask bit -> host art type
constexpr Pair kArtTypeBits[] = {{0x1, 1},    {0x2, 2},    {0x4, 3},    {0x8, 7},     {0x10, 9},   {0x20, 10},
                                 {0x40, 11},  {0x80, 12},  {0x100, 13}, {0x200, 14},  {0x400, 15}};

// host value -> framework code
constexpr Pair kChar100[] = {{0, 100}, {1, 110}, {2, 120}};
// Host values 3..5 map to the 200 range and 6 to 300.
constexpr Pair kJustifications[] = {{0, 100}, {1, 110}, {2, 120}, {3, 200}, {4, 210}, {5, 220}, {6, 300}};

// framework paint order -> host placement
constexpr Pair kPaintOrders[] = {{100, 1}, {110, 2}, {120, 3}, {130, 4}, {140, 5}, {150, 6}};

// framework attribute bit -> host attribute bit; the search flags extend the art flags.
constexpr Pair kArtAttrBits[] = {{0x1, 0x1},   {0x2, 0x8},     {0x4, 0x2},     {0x8, 0x4},
                                 {0x10, 0x10}, {0x20, 0x20},   {0x40, 0x1000}, {0x80, 0x10000},
                                 {0x100, 0x200}, {0x200, 0x400}, {0x400, 0x40000}, {0x800, 0x800}};
// These bits exist only in the search form; coreArtSearchAttrsToHost ORs their images with those
// of the art bits.
constexpr Pair kSearchOnlyBits[] = {{0x1000, 0x40},    {0x2000, 0x80},    {0x4000, 0x100},   {0x8000, 0x2000},
                                    {0x10000, 0x4000}, {0x20000, 0x8000}, {0x40000, 0x20000}, {0x80000, 0x80000}};

// A mask of -1 passes through as a single -1 host type instead of being expanded bit by bit.
constexpr std::int32_t kEveryKind = -1;
constexpr std::int32_t kHitRequestAll = -1;
constexpr std::int32_t kHitRequestAllButHighBit = ~0x10000;  // -65537
constexpr std::int32_t kHitRequestBits = 0x1001F;

std::int32_t keepHitRequestBits(std::int32_t request) {
    // The two all-request values pass through untouched; any other value keeps only the bits of
    // 0x1001F.
    if (request == kHitRequestAll || request == kHitRequestAllButHighBit) return request;
    return request & kHitRequestBits;
}

}  // namespace

// Host types missing from the table, such as 4, give 0.
std::int32_t hostArtTypeToCore(std::int32_t hostType) { return forward(kArtTypes, hostType, 0); }

// Unknown host values give 100, and unknown codes give host 0.
std::int32_t hostCharEnumToCore100(std::int32_t hostValue) { return forward(kChar100, hostValue, 100); }
std::int32_t coreCharEnum100ToHost(std::int32_t code) { return backward(kChar100, code, 0); }

// Two values: 0 gives 10 and 1 gives 20; the reverse maps anything else to 0.
std::int32_t hostParaFlagToCore(std::int32_t hostValue) { return hostIndexToTens(hostValue, 2); }
std::int32_t coreParaFlagToHost(std::int32_t code) { return tensToHostIndex(code, 2); }

std::int32_t hostCharEnum5ToCore(std::int32_t hostValue) { return hostIndexToTens(hostValue, 5); }
std::int32_t coreCharEnum5ToHost(std::int32_t code) { return tensToHostIndex(code, 5); }
std::int32_t hostCharEnum3ToCore(std::int32_t hostValue) { return hostIndexToTens(hostValue, 3); }
std::int32_t coreCharEnum3ToHost(std::int32_t code) { return tensToHostIndex(code, 3); }
std::int32_t hostCharEnum4ToCore(std::int32_t hostValue) { return hostIndexToTens(hostValue, 4); }
std::int32_t coreCharEnum4ToHost(std::int32_t code) { return tensToHostIndex(code, 4); }

// Unknown host values give 100, and unknown codes give host 0.
std::int32_t hostParaJustificationToCore(std::int32_t hostValue) { return forward(kJustifications, hostValue, 100); }
std::int32_t coreParaJustificationToHost(std::int32_t code) { return backward(kJustifications, code, 0); }

// Unknown paint orders give host placement 5, the same as 140.
std::int32_t corePaintOrderToHost(std::int32_t code) { return forward(kPaintOrders, code, 5); }

// Codes 2..9 pass through; anything else, including 1, becomes 1.
std::int32_t normalizeRectPointType(std::int32_t code) {
    switch (code) {
        case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
            return code;
        default:
            return 1;
    }
}

// The same filter applies in both directions.
std::int32_t hostHitRequestToCore(std::int32_t request) { return keepHitRequestBits(request); }
std::int32_t coreHitRequestToHost(std::int32_t request) { return keepHitRequestBits(request); }

std::int32_t coreArtAttrsToHost(std::int32_t flags) { return mapBits(kArtAttrBits, flags); }
std::int32_t coreArtSearchAttrsToHost(std::int32_t flags) {
    // For example, flags 0x1001 give 0x1 from the art table plus 0x40 from the search table, that
    // is 0x41.
    return mapBits(kArtAttrBits, flags) | mapBits(kSearchOnlyBits, flags);
}

std::vector<std::int32_t> coreArtTypeMaskToHostTypes(std::int32_t mask) {
    if (mask == kEveryKind) return {kEveryKind};
    std::vector<std::int32_t> types;
    // Types come in table order, one per set bit. Bits outside 0x7FF add nothing, so a mask of 0
    // gives an empty list and 0x9 gives {1, 7}.
    for (const Pair& bit : kArtTypeBits) {
        if ((mask & bit.first) != 0) types.push_back(bit.second);
    }
    return types;
}

}  // namespace zel::aip
