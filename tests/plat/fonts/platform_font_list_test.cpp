// The platform font list built over the fonts GDI enumerates: installed fonts and fonts
// fed from bytes with chosen (and broken) name tables.
#include <gtest/gtest.h>
#include <win32/testing_gdi.h>

#include <string>

#include "core/fonts/PlatformFontList.h"
#include "support/fixtures/framework_globals.h"
#include "support/font_bytes.h"

using testfonts::Bytes;
using testfonts::nameTable;
using testfonts::utf16be;

namespace {

// Builds a font whose only table is the given name table and registers it under the face name,
// once for each listed charset. The default is charset 0 alone.
void addFont(const std::wstring& faceName, const Bytes& nameTableBytes, std::vector<std::uint8_t> charSets = {0}) {
    win32::testing::addTestFont({faceName, testfonts::sfnt({{"name", nameTableBytes}}), 0, 400, false, charSets});
}

class PlatformFontList : public ::testing::Test {
protected:
    void SetUp() override { dc = CreateCompatibleDC(nullptr); }
    // Test fonts are removed after each test, so no font leaks into the next test's enumeration.
    void TearDown() override {
        DeleteDC(dc);
        win32::testing::removeTestFonts();
    }

    // Looks the font up by face name across the map's values, because a skipped font has no
    // full-name key to look up.
    bool listsFace(const std::wstring& faceName) const {
        for (const auto& [name, font] : globals.core.platformFonts)
            if (faceName == font->lfFaceName) return true;
        return false;
    }

    FrameworkGlobals globals;
    HDC dc = nullptr;
};

}  // namespace

TEST_F(PlatformFontList, NamesFontsByTheFullNameOfTheirNameTable) {
    addFont(L"Zel Windows", nameTable({{3, 1, 0x409, 1, utf16be(u"Zel Windows")},
                                       {3, 1, 0x409, 4, utf16be(u"Zel Windows Regular \u00e9")}}));
    addFont(L"Zel Mac First", nameTable({{1, 0, 0, 4, testfonts::ascii("Zel Mac \x8E")},
                                         {3, 1, 0x409, 4, utf16be(u"Zel Mac Windows Record")}}));
    addFont(L"Zel Two Sets", nameTable({{3, 1, 0x409, 4, utf16be(u"Zel Two Sets")}}), {GREEK_CHARSET, ANSI_CHARSET});
    // The handle count is taken before the rebuild and compared after it.
    const int handles = win32::testing::liveGdiHandles();

    zel::core::rebuildPlatformFontList(dc);

    const auto& fonts = globals.core.platformFonts;
    // Keys are the UTF-8 full name from the name table. é is stored as C3 A9.
    ASSERT_EQ(fonts.count("Zel Windows Regular \xC3\xA9"), 1u);
    EXPECT_EQ(std::wstring(fonts.at("Zel Windows Regular \xC3\xA9")->lfFaceName), L"Zel Windows");
    // The first full-name record wins whatever its platform. Its Macintosh text comes out as
    // UTF-8, here the same é as above.
    EXPECT_EQ(fonts.count("Zel Mac \xC3\xA9"), 1u);  // the Macintosh record came first
    EXPECT_EQ(fonts.count("Zel Mac Windows Record"), 0u);
    ASSERT_EQ(fonts.count("Zel Two Sets"), 1u);
    // A font enumerated once per charset has the same full name each time; a later entry does not
    // replace the first.
    EXPECT_EQ(fonts.at("Zel Two Sets")->lfCharSet, GREEK_CHARSET);  // the first enumerated stays
    // A real installed font, found by its full name.
    ASSERT_EQ(fonts.count("DejaVu Sans"), 1u);
    EXPECT_EQ(std::wstring(fonts.at("DejaVu Sans")->lfFaceName), L"DejaVu Sans");
    EXPECT_EQ(win32::testing::liveGdiHandles(), handles);  // every created font deleted
}

TEST_F(PlatformFontList, FontsWithMalformedNameTablesAreSkipped) {
    Bytes recordsPastEnd = nameTable({{3, 1, 0x409, 4, utf16be(u"Zel Past End")}});
    // Byte 3 is the low byte of the table's record count, so the count now runs past the records
    // written.
    recordsPastEnd[3] = 40;  // forty records claimed
    Bytes stringPastEnd = nameTable({{3, 1, 0x409, 4, utf16be(u"Zel String Past End")}});
    // Dropping the last two bytes leaves the string's stated length past the end of the table.
    stringPastEnd.resize(stringPastEnd.size() - 2);
    // Three bytes is shorter than the table's header.
    addFont(L"Zel Truncated Table", Bytes{0, 0, 0});
    addFont(L"Zel Records Past End", recordsPastEnd);
    addFont(L"Zel String Past End", stringPastEnd);
    // Three bytes cannot be whole UTF-16 characters.
    addFont(L"Zel Odd Length", nameTable({{3, 1, 0x409, 4, Bytes{0x00, 0x5A, 0x00}}}));
    // The second argument sets the table's format number to 2.
    addFont(L"Zel Format Two", nameTable({{3, 1, 0x409, 4, utf16be(u"Zel Format Two")}}, 2));
    // This font has a head table but no name table at all.
    win32::testing::addTestFont({L"Zel No Name Table", testfonts::sfnt({{"head", Bytes(54, 0)}})});
    addFont(L"Zel After The Broken Ones", nameTable({{3, 1, 0x409, 4, utf16be(u"Zel Fine")}}));

    zel::core::rebuildPlatformFontList(dc);

    for (const wchar_t* face : {L"Zel Truncated Table", L"Zel Records Past End", L"Zel String Past End",
                                L"Zel Odd Length", L"Zel Format Two", L"Zel No Name Table"})
        EXPECT_FALSE(listsFace(face));
    // A broken font is skipped without ending the enumeration, so the font added after it is still
    // listed.
    EXPECT_EQ(globals.core.platformFonts.count("Zel Fine"), 1u);  // the enumeration went on
}

TEST_F(PlatformFontList, ARebuildStartsFromAnEmptyList) {
    addFont(L"Zel Gone Later", nameTable({{3, 1, 0x409, 4, utf16be(u"Zel Gone Later")}}));
    zel::core::rebuildPlatformFontList(dc);
    ASSERT_EQ(globals.core.platformFonts.count("Zel Gone Later"), 1u);
    // The rebuild clears the earlier entries: the removed font disappears while installed fonts
    // come back.
    win32::testing::removeTestFonts();
    zel::core::rebuildPlatformFontList(dc);
    EXPECT_EQ(globals.core.platformFonts.count("Zel Gone Later"), 0u);
    EXPECT_EQ(globals.core.platformFonts.count("DejaVu Sans"), 1u);
}

TEST_F(PlatformFontList, TheCallbackStopsOnlyForMissingArguments) {
    LOGFONTW font{};
    // Copying at most LF_FACESIZE - 1 characters into the value-initialised LOGFONTW keeps the
    // name zero-terminated.
    std::wstring(L"DejaVu Sans").copy(font.lfFaceName, LF_FACESIZE - 1);
    // A null LOGFONTW or a zero LPARAM makes the callback return 0, which stops the enumeration.
    // With both present it returns 1 and adds the font.
    EXPECT_EQ(zel::core::fontFamilyProc(nullptr, nullptr, 0, reinterpret_cast<LPARAM>(dc)), 0);
    EXPECT_EQ(zel::core::fontFamilyProc(&font, nullptr, 0, 0), 0);
    EXPECT_EQ(zel::core::fontFamilyProc(&font, nullptr, 0, reinterpret_cast<LPARAM>(dc)), 1);
    EXPECT_EQ(globals.core.platformFonts.count("DejaVu Sans"), 1u);
}

TEST(PlatformFontListWithoutGlobals, NothingHappens) {
    const HDC dc = CreateCompatibleDC(nullptr);
    // With no globals chain, the rebuild returns without touching a list, and the callback returns
    // 0.
    zel::core::rebuildPlatformFontList(dc);  // no globals chain: no list to fill
    LOGFONTW font{};
    EXPECT_EQ(zel::core::fontFamilyProc(&font, nullptr, 0, reinterpret_cast<LPARAM>(dc)), 0);
    DeleteDC(dc);
}
