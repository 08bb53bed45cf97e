// DrawTextW's layout measured against GetTextExtentPoint32W, text metrics, and the face
// aliases that make drawn text independent of the machine.
#include "window_fixture.h"

#include <string>

namespace winmgr_test {
namespace {

// Each test gets a memory DC with a Tahoma font of height -12 selected and its metrics in tm. The
// helpers width() and calc() measure with that DC.
class TextLayout : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dc = CreateCompatibleDC(nullptr);
        font = makeFont(L"Tahoma", -12, FW_NORMAL);
        // The old object is kept so that TearDown can select it back before deleting the font; a
        // font must not be deleted while it is still selected.
        old = SelectObject(dc, font);
        GetTextMetricsW(dc, &tm);
    }

    void TearDown() override {
        SelectObject(dc, old);
        DeleteObject(font);
        DeleteDC(dc);
        WindowTest::TearDown();
    }

    static HFONT makeFont(const wchar_t* face, LONG height, LONG weight) {
        LOGFONTW lf{};
        lf.lfHeight = height;
        lf.lfWeight = weight;
        // At most LF_FACESIZE - 1 characters are copied, and lf{} zeroed the rest, so the name
        // stays terminated. A negative height asks for that character height in pixels.
        for (int i = 0; face[i] && i < LF_FACESIZE - 1; ++i) lf.lfFaceName[i] = face[i];
        return CreateFontIndirectW(&lf);
    }

    LONG width(const std::wstring& text) const {
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }

    // DT_CALCRECT of a text in a rectangle `w` wide: the measured size.
    SIZE calc(const std::wstring& text, LONG w, UINT format) const {
        // The rectangle starts at (10, 20) with zero height. DT_CALCRECT moves its right and
        // bottom edges, and the size is taken as differences so the origin does not matter.
        RECT r{10, 20, 10 + w, 20};
        DrawTextW(dc, text.c_str(), -1, &r, format | DT_CALCRECT);
        return SIZE{r.right - r.left, r.bottom - r.top};
    }

    HDC dc = nullptr;
    HFONT font = nullptr;
    HGDIOBJ old = nullptr;
    TEXTMETRICW tm{};
};

TEST_F(TextLayout, MetricsAreWholePixelsAndAWideTextIsWider) {
    EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
    EXPECT_GE(tm.tmHeight, 12);
    // A height of -12 asks for a 12-pixel character height, so the internal leading is whatever
    // the cell adds above that.
    EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - 12);
    EXPECT_GT(width(L"WWWW"), width(L"iiii"));
    EXPECT_EQ(width(L"ab") + width(L"cd"), width(L"abcd"));  // hinted whole-pixel advances add up
    SIZE size{};
    GetTextExtentPoint32W(dc, L"x", 1, &size);
    EXPECT_EQ(size.cy, tm.tmHeight);
}

TEST_F(TextLayout, CalcRectMeasuresLinesAndWrapping) {
    struct Case {
        const char* name;
        std::wstring text;
        LONG boxWidth;  // 0: wide enough for anything
        UINT format;
        LONG expectedWidth;
        int expectedLines;
    };
    const LONG wide = 1000;
    // For example, "ab\ncd\r\nlonger\rx" breaks into ab, cd, longer and x, giving 4 lines as wide
    // as "longer". "&File && more" is measured as "File & more".
    const Case cases[] = {
        {"one line", L"Hello world", wide, 0, width(L"Hello world"), 1},
        {"single line ignores line ends", L"ab\r\ncd", wide, DT_SINGLELINE, width(L"abcd"), 1},
        {"LF, CR LF and CR break lines", L"ab\ncd\r\nlonger\rx", wide, 0, width(L"longer"), 4},
        {"word break at the space", L"Hello world", std::max(width(L"Hello"), width(L"world")) + 2, DT_WORDBREAK,
         std::max(width(L"Hello"), width(L"world")), 2},
        {"word break of one long word between characters", L"aaaaaa", width(L"aaa"), DT_WORDBREAK, width(L"aaa"), 2},
        {"no word break without the flag", L"Hello world", width(L"Hello"), 0, width(L"Hello world"), 1},
        {"prefix characters", L"&File && more", wide, 0, width(L"File & more"), 1},
        {"no prefix processing", L"&File", wide, DT_NOPREFIX, width(L"&File"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SIZE size = calc(c.text, c.boxWidth, c.format);
        EXPECT_EQ(size.cx, c.expectedWidth);
        // The expected height is the line count times tmHeight, so every line is one whole cell
        // tall.
        EXPECT_EQ(size.cy, c.expectedLines * tm.tmHeight);
    }
}

TEST_F(TextLayout, EndEllipsisCutsATextThatDoesNotFit) {
    const std::wstring text = L"Hello world";
    // The box is one pixel narrower than the text, so the text cannot fit whole.
    const LONG box = width(text) - 1;
    const SIZE size = calc(text, box, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(size.cx, box);
    bool matchesAPrefix = false;
    // The cut width must equal the width of some prefix of the text followed by U+2026.
    for (std::size_t n = 0; n < text.size(); ++n)
        matchesAPrefix = matchesAPrefix || size.cx == width(text.substr(0, n) + L"\x2026");
    EXPECT_TRUE(matchesAPrefix);
    EXPECT_EQ(calc(text, width(text), DT_SINGLELINE | DT_END_ELLIPSIS).cx, width(text));  // it fits: unchanged
}

TEST_F(TextLayout, VerticalCentringMovesTheSingleLineAndTheAnswerCountsFromTheTop) {
    RECT r{0, 0, 200, 40};
    // The return value is the bottom of the drawn text measured from r's top. For example, if
    // tmHeight were 15, centring in 40 pixels gives (40 - 15) / 2 + 15 = 27.
    EXPECT_EQ(DrawTextW(dc, L"x", 1, &r, DT_SINGLELINE), tm.tmHeight);
    EXPECT_EQ(DrawTextW(dc, L"x", 1, &r, DT_SINGLELINE | DT_VCENTER), (40 - tm.tmHeight) / 2 + tm.tmHeight);
    EXPECT_EQ(DrawTextW(dc, L"x", 1, &r, DT_SINGLELINE | DT_BOTTOM), 40);
    EXPECT_EQ(DrawTextW(dc, L"a\nb", -1, &r, DT_VCENTER), 2 * tm.tmHeight);  // multi-line: no centring
}

TEST_F(TextLayout, TheAliasFacesAreFixedDejaVuFaces) {
    struct Case {
        const wchar_t* face;
        LONG weight;
        LONG expectedWeight;
    };
    const Case cases[] = {
        {L"Tahoma", FW_NORMAL, FW_NORMAL},
        {L"Tahoma", FW_BOLD, FW_BOLD},
        {L"Tahoma Bold", FW_NORMAL, FW_BOLD},  // a face name that is bold at any weight asked
    };
    for (const Case& c : cases) {
        HFONT f = makeFont(c.face, -12, c.weight);
        HGDIOBJ previous = SelectObject(dc, f);
        TEXTMETRICW m{};
        GetTextMetricsW(dc, &m);
        EXPECT_EQ(m.tmWeight, c.expectedWeight) << static_cast<int>(c.weight);
        SelectObject(dc, previous);
        DeleteObject(f);
    }
}

TEST_F(TextLayout, BadArgumentsAreRefused) {
    RECT r{0, 0, 10, 10};
    // Null text and then a null rectangle are both refused with 0. The error code is checked after
    // the second call.
    EXPECT_EQ(DrawTextW(dc, nullptr, 1, &r, 0), 0);
    EXPECT_EQ(DrawTextW(dc, L"x", 1, nullptr, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // A handle that no call here returned is refused with ERROR_INVALID_HANDLE.
    EXPECT_EQ(DrawTextW(reinterpret_cast<HDC>(0x10), L"x", 1, &r, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    SIZE size{};
    // Unlike DrawTextW, a count of -1 is not taken as a terminated string here.
    EXPECT_FALSE(GetTextExtentPoint32W(dc, L"x", -1, &size));
}

}  // namespace
}  // namespace winmgr_test
