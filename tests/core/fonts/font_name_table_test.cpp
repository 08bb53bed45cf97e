// A font's full name from its "name" table, with the table's bounds checked.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/fonts/FontNameTable.h"
#include "support/font_bytes.h"

using testfonts::ascii;
using testfonts::Bytes;
using testfonts::nameTable;
using testfonts::utf16be;

namespace {

// Passes the buffer's pointer and length; fullNameFromNameTable returns no value when it cannot
// find or cannot decode a full name.
std::optional<std::wstring> fullName(const Bytes& table) {
    return zel::core::fullNameFromNameTable(table.data(), table.size());
}

}  // namespace

TEST(FontNameTable, DecodesTheFirstFullNameRecordByItsPlatform) {
    struct Case {
        const char* name;
        Bytes table;
        std::wstring expected;
    };
    // Raw bytes written out by hand rather than produced through utf16be.
    const Bytes arial = {0x00, 0x41, 0x00, 0x72, 0x00, 0x69, 0x00, 0x61, 0x00, 0x6C};
    // Each record gives a platform ID, an encoding ID, a language value, a name ID and the string
    // bytes. Name ID 4 is the full name and 1 the family, and an optional last argument to
    // nameTable sets the table format.
    const Case cases[] = {
        {"Windows Unicode", nameTable({{3, 1, 0x409, 4, arial}}), L"Arial"},
        {"Macintosh Roman first, Windows after",
         nameTable({{1, 0, 0, 4, ascii("Caf\x8E Sans")}, {3, 1, 0x409, 4, utf16be(u"Windows Name")}}),
         L"Caf\u00e9 Sans"},
        {"other names before the full name",
         nameTable({{3, 1, 0x409, 1, utf16be(u"Family")}, {3, 1, 0x409, 4, utf16be(u"Family Bold")}}),
         L"Family Bold"},
        {"Unicode platform", nameTable({{0, 3, 0, 4, utf16be(u"\u00c5ngstr\u00f6m")}}), L"\u00c5ngstr\u00f6m"},
        {"Windows Shift-JIS", nameTable({{3, 2, 0x411, 4, ascii("\x83\x65\x83\x58\x83\x67")}}), L"\u30c6\u30b9\u30c8"},
        {"format 1", nameTable({{3, 1, 0x409, 4, utf16be(u"One")}}, 1), L"One"},
        {"empty Unicode name", nameTable({{3, 1, 0x409, 4, {}}}), L""},
    };
    // The cases show that the first record with name ID 4 is used even when a Windows record
    // follows it, and that formats 0 and 1 both decode.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto name = fullName(c.table);
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, c.expected);
    }
}

TEST(FontNameTable, MalformedOrUndecodableTablesGiveNoName) {
    // good is the control: each malformed table below is an edited copy of it, and the last check
    // shows that good itself still decodes.
    const Bytes good = nameTable({{3, 1, 0x409, 4, utf16be(u"Good Name")}});
    Bytes recordsPastEnd = good;
    // Byte 3 is the low byte of the record count, which follows the two-byte format field.
    recordsPastEnd[3] = 3;  // three records claimed, one present
    // Keeps the 6-byte header, one 12-byte record and 4 more bytes, so the second and third
    // claimed records would run past the end.
    recordsPastEnd.resize(6 + 12 + 4);
    Bytes stringPastEnd = good;
    // Dropping the last byte leaves the record's string one byte longer than the data that
    // remains.
    stringPastEnd.resize(stringPastEnd.size() - 1);
    Bytes storagePastEnd = good;
    // Byte 4 is the high byte of the string storage offset.
    storagePastEnd[4] = 0xFF;  // string storage far beyond the table
    struct Case {
        const char* name;
        Bytes table;
    };
    // The unknown Macintosh encoding case shows there is no fallback: a first full-name record
    // that cannot be decoded gives no value, even though a decodable Windows record follows. An
    // empty code-page string also fails, unlike the empty Unicode name above.
    const Case cases[] = {
        {"shorter than the header", Bytes{0, 0, 0, 1}},
        {"empty", Bytes{}},
        {"format 2", nameTable({{3, 1, 0x409, 4, utf16be(u"Name")}}, 2)},
        {"records past the end", recordsPastEnd},
        {"string past the end", stringPastEnd},
        {"storage past the end", storagePastEnd},
        {"odd UTF-16 length", nameTable({{3, 1, 0x409, 4, Bytes{0x00, 0x41, 0x00}}})},
        {"odd length on the Unicode platform", nameTable({{0, 3, 0, 4, Bytes{0x00}}})},
        {"no full name", nameTable({{3, 1, 0x409, 1, utf16be(u"Family")}})},
        {"unknown Macintosh encoding", nameTable({{1, 8, 0, 4, ascii("Name")}, {3, 1, 0x409, 4, utf16be(u"Name")}})},
        {"unknown Windows encoding", nameTable({{3, 7, 0x409, 4, ascii("Name")}})},
        {"unknown platform", nameTable({{2, 0, 0, 4, ascii("Name")}})},
        {"empty code-page string", nameTable({{1, 0, 0, 4, {}}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(fullName(c.table).has_value());
    }
    // A null pointer gives no value whatever length is claimed.
    EXPECT_FALSE(zel::core::fullNameFromNameTable(nullptr, 100).has_value());
    EXPECT_EQ(fullName(good), L"Good Name");
}
