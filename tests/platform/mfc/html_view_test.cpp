// HTML views and the browser behind them: navigation finishes through the message queue,
// and a page of a background and a box with an inline SVG picture draws those colours.
#include <afxhtml.h>
#include <oleidl.h>
#include <win32/testing_system.h>

#include "mfc_fixture.h"

#include <algorithm>
#include <cstring>

using namespace mfc_test;

namespace {

class LoadingView : public CHtmlView {
public:
    // Records each completed URL in the order the completions were handled.
    void OnNavigateComplete2(LPCWSTR url) override { completed.push_back(url); }
    std::vector<std::wstring> completed;
};

// The page an image widget builds around an SVG picture: the background, a box of
// width x height pixels and the picture in it.
std::string picturePage(int r, int g, int b, int width, int height, const std::string& svg) {
    // One rgb string colours both the body and the band drawn below the box.
    const std::string rgb = std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
    // A zero margin and padding place the box at (0, 0), which is what the pixel probes rely on.
    // The :before band's border is the box height plus 16 pixels, in the background colour.
    return "<html>\t<head>\t\t<style media=\"all\">\t\t\tbody\t\t\t{\t\t\t\tmargin: 0;\t\t\t\tpadding: 0;"
           "\t\t\t\twidth: 100%;\t\t\t\theight: 100%;\t\t\t\tbackground-color: rgb(" + rgb + ");\t\t\t}"
           "\t\t\t.force_bg:before\t\t\t{\t\t\t\tcontent: '';\t\t\t\tdisplay: block;\t\t\t\tposition: absolute;"
           "\t\t\t\ttop: 0;\t\t\t\tright: 0;\t\t\t\tleft: 0;\t\t\t\tz-index: -1;\t\t\t\tborder-bottom: " +
           std::to_string(height + 16) + "px solid rgb(" + rgb + ");\t\t\t}\t\t</style>\t</head>\t<body>"
           "\t\t<div class=\"force_bg\" style=\"\t\t\twidth: " + std::to_string(width) + "px;\t\t\theight: " +
           std::to_string(height) + "px;\t\t\toverflow: hidden;\"\t\t>\t\t\t" + svg + "\t\t</div>\t</body></html>";
}

// Widens byte by byte, so it only suits ASCII text.
std::wstring wide(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

// A top-down 24-bit DIB selected into a memory context, as pictures are rendered into.
struct Dib24 {
    Dib24(int w, int h) : width(w), height(h) {
        screen = GetDC(nullptr);
        memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // A negative height makes the bitmap top-down, so row 0 of bits is y = 0.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        // bits receives the pixel memory. Selecting the bitmap into the memory context makes
        // drawing there land in bits.
        bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(memory, bitmap);
    }
    ~Dib24() {
        // The original bitmap is put back before deletion, because GDI does not delete a bitmap
        // still selected into a context.
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
    }
    COLORREF at(int x, int y) const {
        // Rows are padded to 4 bytes, so a width of 50 gives 150 bytes, stored as 152 per row.
        // Each pixel's bytes are blue, green, red, which RGB reorders.
        const auto* row = static_cast<const BYTE*>(bits) + std::size_t(y) * ((width * 3 + 3) & ~3);
        return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    }
    int width, height;
    HDC screen = nullptr, memory = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ old = nullptr;
    void* bits = nullptr;
};

class HtmlViewTest : public MfcTest {
protected:
    void SetUp() override {
        MfcTest::SetUp();
        // The host is a message-only window. The view is its child with id 32000.
        ASSERT_TRUE(host.CreateEx(0, nullptr, L"svg host", 0, -100, -100, 100, 100, HWND_MESSAGE, nullptr));
        ASSERT_TRUE(view.Create(nullptr, L"view", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 100, 100), &host,
                                32000));
    }
    void TearDown() override {
        view.DestroyWindow();
        host.DestroyWindow();
        MfcTest::TearDown();
    }

    void pump() {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }

    // Navigates to the empty page, puts the markup into its body and draws the page into
    // the DIB over (0, 0, width, height); the draw answers `drawn`.
    void show(const std::string& markup, Dib24& dib, HRESULT drawn = S_OK) {
        // Navigation completes only when queued messages are handled, so the pump must come before
        // the document is fetched.
        view.Navigate2(L"about:blank");
        pump();
        IDispatch* dispatch = view.GetHtmlDocument();
        ASSERT_NE(dispatch, nullptr);
        IHTMLDocument2* document = nullptr;
        ASSERT_EQ(dispatch->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&document)), S_OK);
        // Each interface is released as soon as the next one has been obtained from it.
        dispatch->Release();
        IHTMLElement* body = nullptr;
        ASSERT_EQ(document->get_body(&body), S_OK);
        BSTR text = SysAllocString(wide(markup).c_str());
        EXPECT_EQ(body->put_innerHTML(text), S_OK);
        SysFreeString(text);
        body->Release();
        IViewObject2* viewObject = nullptr;
        ASSERT_EQ(document->QueryInterface(IID_IViewObject2, reinterpret_cast<void**>(&viewObject)), S_OK);
        document->Release();
        const RECTL bounds{0, 0, dib.width, dib.height};
        // lindex -1 and null target device and info draw the whole content into the DIB's context
        // over bounds. The result must equal drawn.
        EXPECT_EQ(viewObject->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dib.memory, &bounds, nullptr,
                                   nullptr, 0),
                  drawn);
        viewObject->Release();
    }

    CWnd host;
    LoadingView view;
};

}  // namespace

TEST_F(HtmlViewTest, NavigationFinishesFromTheMessageQueue) {
    // Before any navigation there is no document.
    EXPECT_EQ(view.GetHtmlDocument(), nullptr);  // nothing loaded yet
    view.SetSilent(TRUE);
    EXPECT_TRUE(view.GetSilent());
    view.Navigate2(L"about:blank");
    // Navigate2 returns before completion, which waits in the message queue.
    EXPECT_TRUE(view.completed.empty());
    pump();
    EXPECT_EQ(view.completed, std::vector<std::wstring>{L"about:blank"});

    // The stand-in loads nothing from elsewhere: no navigation, so no completion either.
    view.Navigate2(L"https://example.com/");
    pump();
    // The completion list still holds only the blank page.
    EXPECT_EQ(view.completed.size(), 1u);
}

TEST_F(HtmlViewTest, APicturePageDrawsTheBackgroundAndThePictureInItsBox) {
    const COLORREF blue = RGB(0, 0, 255), red = RGB(255, 0, 0), green = RGB(0, 255, 0), yellow = RGB(255, 255, 0);
    struct Probe {
        int x, y;
        COLORREF color;
    };
    // In the first case a 20 by 10 red picture sits in a 40 by 30 box. (19, 9) is its last red
    // pixel, (25, 5) is box area outside the picture, and (45, 35) is outside the box; both of
    // those stay blue. In the second case the 2:1 view box fills the box's width of 40 and is 20
    // high, so the left half is green and the right half yellow, and (10, 30) below them is blue.
    const struct {
        const char* what;
        std::string svg;
        int boxWidth, boxHeight;
        std::vector<Probe> probes;
    } cases[] = {
        {"an absolute size is the picture's own",
         R"(<svg width="20" height="10"><rect width="20" height="10" fill="#ff0000"/></svg>)", 40, 30,
         {{5, 5, red}, {19, 9, red}, {25, 5, blue}, {5, 15, blue}, {45, 35, blue}}},
        {"a view box alone fits the box's width",
         R"x(<svg viewBox="0 0 2 1"><rect width="1" height="1" fill="rgb(0,255,0)"/>)x"
         R"(<rect x="1" width="1" height="1" fill="yellow"/></svg>)",
         40, 40, {{10, 10, green}, {30, 10, yellow}, {10, 30, blue}}},
        {"a picture larger than its box is cut at the box",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="red"/></svg>)",
         20, 20, {{10, 10, red}, {19, 19, red}, {25, 10, blue}, {10, 25, blue}}},
    };
    // In the third case a 100 by 100 picture is cut at its 20 by 20 box, so (25, 10) and (10, 25)
    // stay blue.
    for (const auto& c : cases) {
        // Each case gets a fresh DIB and a cleared draw log, so neither pixels nor log lines carry
        // over from an earlier case.
        Dib24 dib(50, 50);
        win32::testing::clearDrawLog();
        show(picturePage(0, 0, 255, c.boxWidth, c.boxHeight, c.svg), dib);
        for (const Probe& p : c.probes)
            EXPECT_EQ(dib.at(p.x, p.y), p.color) << c.what << " at " << p.x << "," << p.y;
        // The expected log line holds the bounds, the background colour in hex and the box size,
        // for example "html.Draw (0,0,50,50) #0000ff svg 40x30".
        const std::string expected = "html.Draw (0,0,50,50) #0000ff svg " + std::to_string(c.boxWidth) + "x" +
                                     std::to_string(c.boxHeight);
        const std::vector<std::string> log = win32::testing::drawLog();
        EXPECT_NE(std::find_if(log.begin(), log.end(),
                               [&](const std::string& line) { return line.find(expected) != std::string::npos; }),
                  log.end())
            << c.what;
    }
}

// The SVG renderer is a library of its own, loaded at the first picture; where it cannot
// be loaded the page shows its background alone and the draw says the module is missing.
TEST_F(HtmlViewTest, WithoutTheSvgRendererAPicturePageDrawsOnlyItsBackground) {
    const std::string page =
        picturePage(0, 0, 255, 40, 30, R"(<svg width="20" height="10"><rect width="20" height="10" fill="red"/></svg>)");
    Dib24 dib(50, 50);
    // From this folder the renderer cannot load, so Draw reports ERROR_MOD_NOT_FOUND. Even (5, 5),
    // inside the picture, shows only the blue background.
    win32::testing::setOwnLibraryFolder("/nonexistent-folder");
    show(page, dib, HRESULT_FROM_WIN32(ERROR_MOD_NOT_FOUND));
    for (const auto& [x, y] : {std::pair{5, 5}, std::pair{45, 45}}) EXPECT_EQ(dib.at(x, y), RGB(0, 0, 255));

    win32::testing::setOwnLibraryFolder("");
    // After the folder is set again, the same page and DIB draw the picture, so (5, 5) turns red.
    show(page, dib);
    EXPECT_EQ(dib.at(5, 5), RGB(255, 0, 0));
}

TEST_F(HtmlViewTest, OtherMarkupDrawsOnlyTheBackground) {
    const struct {
        const char* markup;
        COLORREF background;
    } cases[] = {
        // The picture is not in the box of the picture page.
        {"<html><head><style>body { background-color: rgb(10,20,30); }</style></head><body>"
         "<svg width=\"50\" height=\"50\"><rect width=\"50\" height=\"50\" fill=\"red\"/></svg></body></html>",
         RGB(10, 20, 30)},
        {"<b>no style at all</b>", RGB(255, 255, 255)},
        {"<html><head><style>body { background-color: rgb(300,0,0); }</style></head></html>", RGB(255, 255, 255)},
    };
    for (const auto& c : cases) {
        Dib24 dib(20, 20);
        show(c.markup, dib);
        // Probes a corner, the centre and the opposite corner of the 20 by 20 DIB.
        for (const auto& [x, y] : {std::pair{0, 0}, std::pair{10, 10}, std::pair{19, 19}})
            EXPECT_EQ(dib.at(x, y), c.background) << c.markup;
    }
}

TEST_F(HtmlViewTest, TheDocumentsViewRefusesWhatItCannotDraw) {
    view.Navigate2(L"about:blank");
    // The document is available right after Navigate2, before any pump. The pump at the end then
    // handles the pending completion before teardown.
    IDispatch* dispatch = view.GetHtmlDocument();
    ASSERT_NE(dispatch, nullptr);
    IViewObject2* viewObject = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IViewObject2, reinterpret_cast<void**>(&viewObject)), S_OK);
    IWebBrowser2* notABrowser = nullptr;
    // The document does not answer for the browser interface.
    EXPECT_EQ(dispatch->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&notABrowser)), E_NOINTERFACE);
    dispatch->Release();
    Dib24 dib(4, 4);
    const RECTL bounds{0, 0, 4, 4};
    // Only DVASPECT_CONTENT is drawn. A null context or null bounds gives E_INVALIDARG, and
    // GetExtent is not implemented.
    EXPECT_EQ(viewObject->Draw(DVASPECT_ICON, -1, nullptr, nullptr, nullptr, dib.memory, &bounds, nullptr, nullptr, 0),
              DV_E_DVASPECT);
    EXPECT_EQ(viewObject->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, nullptr, &bounds, nullptr, nullptr, 0),
              E_INVALIDARG);
    EXPECT_EQ(viewObject->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dib.memory, nullptr, nullptr, nullptr, 0),
              E_INVALIDARG);
    SIZEL size{};
    EXPECT_EQ(viewObject->GetExtent(DVASPECT_CONTENT, -1, nullptr, &size), E_NOTIMPL);
    viewObject->Release();
    pump();
}
