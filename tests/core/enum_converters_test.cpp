/*
 * Checks the integer converters between host and core enum values, value tables and bit masks, by
 * feeding each one inputs and comparing outputs. The value tables map every known input and send
 * anything else to a fixed fallback, which for some converters is 0 and for others a particular
 * value. The hit-request converters pass composite values through unchanged and keep only some
 * bits of the rest. The attribute converters move each single bit to its host bit, and the
 * type-mask converter lists host types in bit order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "aip/EnumConverters.h"

using Converter = std::int32_t (*)(std::int32_t);

namespace {

struct Row {
    std::int32_t in;
    std::int32_t out;
};

// Each failure message names the converter and its input, so a bad row is found without counting
// rows.
void expectMapping(const char* name, Converter convert, std::initializer_list<Row> rows) {
    for (const Row& row : rows) EXPECT_EQ(convert(row.in), row.out) << name << "(" << row.in << ")";
}

}  // namespace

TEST(EnumConverters, ValueTablesMapTheirValuesAndFallBackOutsideThem) {
    using namespace zel::aip;
    // Inputs 0, 4, 5, 6, 8, 16 and -1 have no entry and map to 0.
    expectMapping("hostArtTypeToCore", hostArtTypeToCore,
                  {{1, 100}, {2, 110}, {3, 120}, {7, 200}, {9, 300}, {10, 310}, {11, 320}, {12, 330}, {13, 340},
                   {14, 350}, {15, 360}, {0, 0}, {4, 0}, {5, 0}, {6, 0}, {8, 0}, {16, 0}, {-1, 0}});
    // Unknown inputs fall back to 100 here, not 0.
    expectMapping("hostCharEnumToCore100", hostCharEnumToCore100, {{0, 100}, {1, 110}, {2, 120}, {3, 100}, {7, 100}, {-1, 100}});
    expectMapping("coreCharEnum100ToHost", coreCharEnum100ToHost, {{100, 0}, {110, 1}, {120, 2}, {130, 0}, {0, 0}});
    expectMapping("hostParaFlagToCore", hostParaFlagToCore, {{0, 10}, {1, 20}, {2, 0}, {-1, 0}});
    expectMapping("coreParaFlagToHost", coreParaFlagToHost, {{10, 0}, {20, 1}, {30, 0}, {21, 0}, {0, 0}});
    expectMapping("hostCharEnum5ToCore", hostCharEnum5ToCore, {{0, 10}, {2, 30}, {4, 50}, {5, 0}, {-1, 0}});
    expectMapping("coreCharEnum5ToHost", coreCharEnum5ToHost, {{10, 0}, {30, 2}, {50, 4}, {60, 0}, {15, 0}, {-10, 0}});
    expectMapping("hostCharEnum3ToCore", hostCharEnum3ToCore, {{0, 10}, {1, 20}, {2, 30}, {3, 0}});
    expectMapping("coreCharEnum3ToHost", coreCharEnum3ToHost, {{10, 0}, {20, 1}, {30, 2}, {40, 0}});
    expectMapping("hostCharEnum4ToCore", hostCharEnum4ToCore, {{0, 10}, {3, 40}, {4, 0}});
    expectMapping("coreCharEnum4ToHost", coreCharEnum4ToHost, {{10, 0}, {20, 1}, {40, 3}, {50, 0}, {0, 0}});
    // Unknown justification values fall back to 100 toward core and to 0 toward the host.
    expectMapping("hostParaJustificationToCore", hostParaJustificationToCore,
                  {{0, 100}, {1, 110}, {2, 120}, {3, 200}, {4, 210}, {5, 220}, {6, 300}, {7, 100}, {-1, 100}});
    expectMapping("coreParaJustificationToHost", coreParaJustificationToHost,
                  {{100, 0}, {110, 1}, {120, 2}, {200, 3}, {210, 4}, {220, 5}, {300, 6}, {130, 0}, {0, 0}});
    // Paint order falls back to 5, the host value that 140 also maps to.
    expectMapping("corePaintOrderToHost", corePaintOrderToHost,
                  {{100, 1}, {110, 2}, {120, 3}, {130, 4}, {140, 5}, {150, 6}, {0, 5}, {160, 5}});
    // Only 2 and 9 pass through; 0, 10 and -3 all become 1.
    expectMapping("normalizeRectPointType", normalizeRectPointType, {{0, 1}, {1, 1}, {2, 2}, {9, 9}, {10, 1}, {-3, 1}});
}

TEST(EnumConverters, HitRequestsKeepTheHostBitsOrPassTheCompositesUnchanged) {
    for (Converter convert : {zel::aip::coreHitRequestToHost, zel::aip::hostHitRequestToCore}) {
        expectMapping("hit request", convert,
                      {{-1, -1}, {-65537, -65537}, {7, 7}, {0x30001, 0x10001}, {-2, 0x1001E}, {0x20, 0}, {0, 0}});
    }
}

TEST(EnumConverters, AttributeBitsEachMapToTheirHostBit) {
    using zel::aip::coreArtAttrsToHost;
    using zel::aip::coreArtSearchAttrsToHost;
    // Each core bit maps to one host bit, not always the same one: 0x2 becomes 0x8 and 0x4 becomes
    // 0x2.
    const Row artBits[] = {{0x1, 0x1},     {0x2, 0x8},     {0x4, 0x2},       {0x8, 0x4},
                           {0x10, 0x10},   {0x20, 0x20},   {0x40, 0x1000},   {0x80, 0x10000},
                           {0x100, 0x200}, {0x200, 0x400}, {0x400, 0x40000}, {0x800, 0x800}};
    // These bits exist only in the search converter; the plain attribute converter drops them to
    // 0.
    const Row searchOnlyBits[] = {{0x1000, 0x40},    {0x2000, 0x80},    {0x4000, 0x100},    {0x8000, 0x2000},
                                  {0x10000, 0x4000}, {0x20000, 0x8000}, {0x40000, 0x20000}, {0x80000, 0x80000}};
    for (const Row& bit : artBits) {
        EXPECT_EQ(coreArtAttrsToHost(bit.in), bit.out) << bit.in;
        EXPECT_EQ(coreArtSearchAttrsToHost(bit.in), bit.out) << bit.in;
    }
    for (const Row& bit : searchOnlyBits) {
        EXPECT_EQ(coreArtAttrsToHost(bit.in), 0) << bit.in;
        EXPECT_EQ(coreArtSearchAttrsToHost(bit.in), bit.out) << bit.in;
    }
    // Bits combine by OR: 0x6 is 0x2 plus 0x4, giving 0x8 plus 0x2 = 0xA, and 0x1001 gives 0x1
    // plus 0x40 = 0x41.
    EXPECT_EQ(coreArtAttrsToHost(0x6), 0xA);
    EXPECT_EQ(coreArtSearchAttrsToHost(0x1001), 0x41);
    EXPECT_EQ(coreArtSearchAttrsToHost(0x100000), 0);
}

TEST(EnumConverters, AnArtTypeMaskListsItsHostTypesInBitOrder) {
    using zel::aip::coreArtTypeMaskToHostTypes;
    using Types = std::vector<std::int32_t>;
    // -1 passes through as the single entry -1.
    EXPECT_EQ(coreArtTypeMaskToHostTypes(-1), Types{-1});
    // Bit 0 lists host type 1 and bit 7 lists 12, the eighth entry of the eleven-type order shown
    // for 0x7FF.
    EXPECT_EQ(coreArtTypeMaskToHostTypes(0x81), (Types{1, 12}));
    EXPECT_EQ(coreArtTypeMaskToHostTypes(0x7FF), (Types{1, 2, 3, 7, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(coreArtTypeMaskToHostTypes(0), Types{});
    // Bit 11 and above list nothing, so 0x800 gives an empty list, as 0 does.
    EXPECT_EQ(coreArtTypeMaskToHostTypes(0x800), Types{});
}
