// Device contexts, font objects, the font enumeration and GetFontData, over the installed
// fonts and fonts fed from bytes.
#include <windows.h>
#include <win32/testing_gdi.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/font_bytes.h"

using testfonts::Bytes;

namespace {

// Tags are packed little-endian, first letter in the low byte; the last letter is widened to DWORD
// because 'e' << 24 would overflow a signed int.
constexpr DWORD kNameTag = 'n' | ('a' << 8) | ('m' << 16) | (static_cast<DWORD>('e') << 24);
constexpr DWORD kHeadTag = 'h' | ('e' << 8) | ('a' << 16) | (static_cast<DWORD>('d') << 24);
// Read directly, so the whole-file answer of GetFontData can be compared byte for byte.
const char* const kDejaVuSansFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct Seen {
    std::wstring faceName;
    BYTE charSet;
    LONG weight;
    DWORD fontType;
};

// Checks that the metrics agree with the logical font on the character set, then appends to the
// vector passed through LPARAM; returning 1 lets the enumeration continue.
int CALLBACK collect(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD type, LPARAM out) {
    EXPECT_EQ(metrics->tmCharSet, font->lfCharSet);
    reinterpret_cast<std::vector<Seen>*>(out)->push_back({font->lfFaceName, font->lfCharSet, font->lfWeight, type});
    return 1;
}

// Returns 0 after counting, so the enumeration should end after its first font.
int CALLBACK countAndStop(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return 0;
}

// The zeroed struct keeps a NUL in the last element, because at most LF_FACESIZE-1 characters are
// copied; longer names are cut. An empty name matches every family.
LOGFONTW logFont(const std::wstring& faceName, BYTE charSet = DEFAULT_CHARSET) {
    LOGFONTW font{};
    font.lfCharSet = charSet;
    faceName.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

std::vector<Seen> enumerate(HDC dc, LOGFONTW filter) {
    std::vector<Seen> seen;
    EnumFontFamiliesExW(dc, &filter, &collect, reinterpret_cast<LPARAM>(&seen), 0);
    return seen;
}

// A first call with a null buffer and size 0 yields the needed size, and a second call fills the
// bytes. GDI_ERROR yields an empty result, so callers read empty as failure. The previous object
// is put back before DeleteObject, because a selected font cannot be deleted.
Bytes fontData(HDC dc, const std::wstring& faceName, DWORD table, DWORD offset = 0) {
    const LOGFONTW wanted = logFont(faceName);
    const HFONT font = CreateFontIndirectW(&wanted);
    const HGDIOBJ previous = SelectObject(dc, font);
    Bytes bytes;
    const DWORD size = GetFontData(dc, table, offset, nullptr, 0);
    if (size != GDI_ERROR) {
        bytes.resize(size);
        EXPECT_EQ(GetFontData(dc, table, offset, bytes.data(), size), size);
    }
    SelectObject(dc, previous);
    DeleteObject(font);
    return bytes;
}

// A missing file yields no bytes.
Bytes fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// TearDown removes every font added with addTestFont, so later enumerations do not see it.
class GdiFonts : public ::testing::Test {
protected:
    void SetUp() override { dc = CreateCompatibleDC(nullptr); }
    void TearDown() override {
        DeleteDC(dc);
        win32::testing::removeTestFonts();
    }
    HDC dc = nullptr;
};

}  // namespace

TEST(DeviceContexts, WindowAndMemoryContextsEndTheirOwnWay) {
    const int before = win32::testing::liveGdiHandles();
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(memory, nullptr);
    // Both a window context and a memory context count as live GDI handles.
    EXPECT_EQ(win32::testing::liveGdiHandles(), before + 2);
    // Each kind must be ended by its own call: DeleteDC refuses the window context, and ReleaseDC
    // returns 0 for the memory one.
    EXPECT_FALSE(DeleteDC(screen));  // a window context is released, not deleted
    EXPECT_EQ(ReleaseDC(nullptr, memory), 0);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_EQ(win32::testing::liveGdiHandles(), before);
    // A handle that was never created yields no context and sets the window-handle error.
    EXPECT_EQ(GetDC(reinterpret_cast<HWND>(0x1234)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    // memory was deleted above, so it can no longer serve as the model for a new context.
    EXPECT_EQ(CreateCompatibleDC(memory), nullptr);  // dead context
}

TEST_F(GdiFonts, ASelectedFontCannotBeDeletedAndTheStockFontHasNoTables) {
    const LOGFONTW wanted = logFont(L"DejaVu Sans");
    const HFONT font = CreateFontIndirectW(&wanted);
    ASSERT_NE(font, nullptr);
    // A fresh memory context starts with the stock system font selected, and that font has no
    // tables.
    EXPECT_EQ(GetFontData(dc, kNameTag, 0, nullptr, 0), GDI_ERROR);  // the stock system font
    const HGDIOBJ stock = SelectObject(dc, font);
    ASSERT_NE(stock, nullptr);
    EXPECT_FALSE(DeleteObject(font));
    // Selecting the stock font back hands back the font that was selected.
    EXPECT_EQ(SelectObject(dc, stock), font);
    EXPECT_TRUE(DeleteObject(stock));  // stock objects stay
    EXPECT_EQ(SelectObject(dc, stock), stock);
    EXPECT_TRUE(DeleteObject(font));
    // A second delete fails, and a deleted font can no longer be selected.
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_EQ(SelectObject(dc, font), nullptr);
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
}

TEST_F(GdiFonts, InstalledFontsAreEnumeratedAndReadFromTheirFiles) {
    bool sawDejaVu = false;
    // With an empty name and DEFAULT_CHARSET, each family is reported once for each character set,
    // so the ANSI entry of the family must appear exactly once.
    for (const Seen& s : enumerate(dc, logFont(L"")))
        if (s.faceName == L"DejaVu Sans" && s.charSet == ANSI_CHARSET) {
            EXPECT_EQ(s.weight, FW_NORMAL);  // each family once, by its regular face
            EXPECT_EQ(s.fontType, static_cast<DWORD>(TRUETYPE_FONTTYPE));
            EXPECT_FALSE(sawDejaVu);
            sawDejaVu = true;
        }
    EXPECT_TRUE(sawDejaVu);

    // With a face name: every face of that family, in every character set it covers.
    std::vector<LONG> weights;
    // The face name matches without regard to case, and each reported face carries the requested
    // character set.
    for (const Seen& s : enumerate(dc, logFont(L"dejavu sans", RUSSIAN_CHARSET))) {
        EXPECT_EQ(s.faceName, L"DejaVu Sans");
        EXPECT_EQ(s.charSet, RUSSIAN_CHARSET);
        weights.push_back(s.weight);
    }
    EXPECT_GE(weights.size(), 2u);  // book and bold at least

    const Bytes file = fileBytes(kDejaVuSansFile);
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(fontData(dc, L"DejaVu Sans", 0), file);  // table 0: the whole file
    const Bytes name = fontData(dc, L"DejaVu Sans", kNameTag);
    ASSERT_GE(name.size(), 6u);
    // The first two bytes hold the big-endian format field.
    EXPECT_EQ(name[0] << 8 | name[1], 0);  // format 0
    // An offset of 4 returns the table without its first four bytes.
    EXPECT_EQ(fontData(dc, L"DejaVu Sans", kNameTag, 4).size(), name.size() - 4);
    // An unknown name maps to some installed font.
    EXPECT_FALSE(fontData(dc, L"No Such Family", kNameTag).empty());
}

TEST_F(GdiFonts, TestFontsComeFirstOncePerCharacterSet) {
    // Test fonts come ahead of installed ones, with one entry for each listed character set, in
    // the order listed.
    win32::testing::addTestFont({L"Zel Test Face", testfonts::sfnt({}), 0, 700, true, {ANSI_CHARSET, GREEK_CHARSET}});
    const std::vector<Seen> seen = enumerate(dc, logFont(L""));
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0].faceName, L"Zel Test Face");
    EXPECT_EQ(seen[0].charSet, ANSI_CHARSET);
    EXPECT_EQ(seen[0].weight, 700);
    EXPECT_EQ(seen[1].faceName, L"Zel Test Face");
    EXPECT_EQ(seen[1].charSet, GREEK_CHARSET);
    // A character set the test face does not list hides it from the enumeration.
    for (const Seen& s : enumerate(dc, logFont(L"", HEBREW_CHARSET))) EXPECT_NE(s.faceName, L"Zel Test Face");

    // A callback answering 0 ends the enumeration with that answer.
    int calls = 0;
    LOGFONTW all = logFont(L"");
    const int result = EnumFontFamiliesExW(dc, &all, &countAndStop, reinterpret_cast<LPARAM>(&calls), 0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, 1);
    // An invalid context makes the enumeration return 0 without calling back.
    EXPECT_EQ(EnumFontFamiliesExW(reinterpret_cast<HDC>(0x99), &all, &collect, 0, 0), 0);
}

TEST_F(GdiFonts, TablesAreFoundInFacesAndCollectionsWithinTheFile) {
    const Bytes name = testfonts::nameTable({{3, 1, 0x409, 4, testfonts::utf16be(u"One")}});
    const Bytes otherName = testfonts::nameTable({{3, 1, 0x409, 4, testfonts::utf16be(u"Two")}});
    win32::testing::addTestFont({L"Zel Single", testfonts::sfnt({{"head", Bytes(54, 1)}, {"name", name}})});
    // Face index 1 selects the second face of the collection, so its name table is otherName.
    win32::testing::addTestFont(
        {L"Zel Second Face", testfonts::collection({{{"name", name}}, {{"name", otherName}}}), 1});
    // Index 1 in a one-face collection points at no face, so no table is found below.
    win32::testing::addTestFont({L"Zel Missing Face", testfonts::collection({{{"name", name}}}), 1});
    Bytes truncated = testfonts::sfnt({{"name", name}});
    truncated.resize(truncated.size() - 1);  // the table reaches past the end of the file
    win32::testing::addTestFont({L"Zel Truncated", truncated});
    win32::testing::addTestFont({L"Zel Not A Font", testfonts::ascii("just some text")});

    EXPECT_EQ(fontData(dc, L"Zel Single", kNameTag), name);
    EXPECT_EQ(fontData(dc, L"Zel Single", kHeadTag), Bytes(54, 1));
    EXPECT_EQ(fontData(dc, L"zel single", kNameTag, 3), Bytes(name.begin() + 3, name.end()));
    EXPECT_EQ(fontData(dc, L"Zel Second Face", kNameTag), otherName);

    const LOGFONTW wanted = logFont(L"Zel Single");
    const HFONT font = CreateFontIndirectW(&wanted);
    const HGDIOBJ previous = SelectObject(dc, font);
    Bytes part(4);
    EXPECT_EQ(GetFontData(dc, kNameTag, 0, part.data(), 4), 4u);  // a short buffer gets what fits
    EXPECT_EQ(part, Bytes(name.begin(), name.begin() + 4));
    // An offset past the end of the table fails rather than returning nothing.
    EXPECT_EQ(GetFontData(dc, kNameTag, static_cast<DWORD>(name.size() + 1), nullptr, 0), GDI_ERROR);
    EXPECT_EQ(GetFontData(dc, 'x' | ('x' << 8), 0, nullptr, 0), GDI_ERROR);  // no such table
    SelectObject(dc, previous);
    DeleteObject(font);

    EXPECT_TRUE(fontData(dc, L"Zel Missing Face", kNameTag).empty());
    EXPECT_TRUE(fontData(dc, L"Zel Truncated", kNameTag).empty());
    EXPECT_TRUE(fontData(dc, L"Zel Not A Font", kNameTag).empty());
    // Table 0 still returns the raw bytes even when they are not a font.
    EXPECT_EQ(fontData(dc, L"Zel Not A Font", 0), testfonts::ascii("just some text"));
}
