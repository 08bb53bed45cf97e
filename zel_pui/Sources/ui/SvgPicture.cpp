/*
 * Renders SVG markup resources to GDI+ bitmaps by putting them into an HTML page in a hidden MFC
 * browser view and drawing that page into a DIB. renderSVG first looks in a per-id cache keyed by
 * background colour, theme brightness and pixel size. On a miss it reads the resource, creates the
 * message-only host window and the view if they are absent, and pumps messages until the view's
 * blank page has loaded. It then resizes the view, writes the page into the document body and
 * draws it. The host window, the view and the cached bitmaps persist in SvgPictures until its
 * destructor releases them.
 */
#include "zel_pui/Sources/ui/SvgPicture.h"

#include <mshtml.h>
#include <oleidl.h>

#include <string>
#include <vector>

#include "aip/Illustrator.h"
#include "aip/events/ScheduledCallbacks.h"
#include "core/geo/math/Numeric.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/PluginResource.h"
#include "zel_pui/Sources/ui/GdiPlusBitmap.h"

namespace zel::pui {

// Set by the browser when a navigation finishes; waitUntilLoaded polls this flag.
void __WinMfcHtmlSvgHelper::OnNavigateComplete2(LPCWSTR) { loaded = true; }

void __WinMfcHtmlSvgHelper::navigate(LPCWSTR url) {
    // Cleared before navigating, so that a completion left from an earlier navigation is not taken
    // for this one.
    loaded = false;
    Navigate2(url);
}

SvgPictures::~SvgPictures() {
    // The cached holders are deleted first, then the view's window and object, and last the host
    // window, whose handle is detached from its CWnd before it is destroyed.
    for (auto& [id, byKey] : cache)
        for (auto& [key, holder] : byKey) delete holder;
    if (view != nullptr) view->DestroyWindow();
    delete view;
    if (hostWindow.GetSafeHwnd() != nullptr) DestroyWindow(hostWindow.Detach());
}

namespace {

using geo::roundHalfAwayFromZero;

// The markup is stored under one of the type codes that resource tools give "SVG".
bool readSvgMarkup(std::uint16_t id, std::string& markup) {
    static constexpr std::uint32_t kTypes[] = {0x535647, 0x53564720, 0x20535647, 0x5356475F};
    std::vector<std::uint8_t> bytes;
    // The codes are tried in order, and the first one that yields a resource wins.
    for (const std::uint32_t type : kTypes) {
        if (readPluginResource(type, static_cast<std::int16_t>(id), bytes)) {
            markup.assign(bytes.begin(), bytes.end());
            return true;
        }
    }
    return false;
}

bool makeHostWindow(SvgPictures& pictures) {
    // A class name of its own for each run of the plug-in: a class left registered by an
    // earlier, unloaded run would point at code that is gone.
    static unsigned runs = 0;
    const std::wstring className = L"ZelSvgHost_" + std::to_wstring(reinterpret_cast<std::uintptr_t>(&pictures)) +
                                   L"_" + std::to_wstring(GetTickCount64()) + L"_" + std::to_wstring(++runs);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // Windows of this class dispatch through the shared timer window procedure.
    wc.lpfnWndProc = zel::aip::timerWindowProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className.c_str();
    if (RegisterClassExW(&wc) == 0) return false;
    const int width = static_cast<int>(pictures.renderSize.width);
    const int height = static_cast<int>(pictures.renderSize.height);
    // A message-only window (parent HWND_MESSAGE), which is never shown. It is sized from the
    // current renderSize.
    HWND host = CreateWindowExW(0, className.c_str(), className.c_str(), 0, -width, -height, width, height,
                                HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    return host != nullptr && pictures.hostWindow.Attach(host);
}

bool makeView(SvgPictures& pictures) {
    auto* view = new __WinMfcHtmlSvgHelper;
    // The view starts at renderSize, 1000 x 1000 by default; each render moves it to its own size
    // later.
    const RECT rect{0, 0, static_cast<LONG>(pictures.renderSize.width), static_cast<LONG>(pictures.renderSize.height)};
    if (!view->Create(nullptr, L"__WinMfcHtmlSvgHelper", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect,
                      &pictures.hostWindow, 32000)) {
        // On failure the object is deleted and pictures.view stays null, so the next render tries
        // again.
        delete view;
        return false;
    }
    pictures.view = view;
    // Silent mode keeps the browser from showing its own script-error dialogs.
    view->SetSilent(TRUE);
    // Loading a blank page gives the view a document whose body fillPage can write into. The load
    // is awaited in waitUntilLoaded, not here.
    view->navigate(L"about:blank");
    return true;
}

// Pumps messages until the view has loaded. The wait is bounded so a browser that never
// reports back cannot hang the paint that asked; a quit request met on the way is posted
// again afterwards, once.
bool waitUntilLoaded(__WinMfcHtmlSvgHelper& view) {
    constexpr int kMaxRounds = 10'000;
    constexpr ULONGLONG kMaxMilliseconds = 5'000;
    const ULONGLONG start = GetTickCount64();
    bool quit = false;
    WPARAM exitCode = 0;
    // Stops at whichever comes first: loaded, 10,000 rounds or 5 seconds. Rounds in which no
    // message was waiting still count, so an idle queue ends the wait after 10,000 empty peeks.
    for (int round = 0; !view.loaded && round < kMaxRounds && GetTickCount64() - start < kMaxMilliseconds; ++round) {
        MSG message{};
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) continue;
        // WM_QUIT is held back instead of dispatched, so the loop keeps waiting; if several
        // arrive, only the last exit code is kept.
        if (message.message == WM_QUIT) {
            quit = true;
            exitCode = message.wParam;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    if (quit) PostQuitMessage(static_cast<int>(exitCode));
    // Reports whether the page loaded, whatever ended the wait.
    return view.loaded;
}

// Wraps the markup in a page whose body and a background pseudo-element both use the rgb colour.
// The div clips the picture to width x height, and the pseudo-element's bottom border, `bottom`
// pixels tall, paints the colour under that area and the margin.
std::string pageText(int red, int green, int blue, std::int64_t width, std::int64_t height, std::int64_t bottom,
                     const std::string& markup) {
    const std::string rgb = std::to_string(red) + "," + std::to_string(green) + "," + std::to_string(blue);
    return "<html>\t<head>\t\t<style media=\"all\">\t\t\tbody\t\t\t{\t\t\t\tmargin: 0;\t\t\t\tpadding: 0;"
           "\t\t\t\twidth: 100%;\t\t\t\theight: 100%;\t\t\t\tbackground-color: rgb(" +
           rgb +
           ");\t\t\t}\t\t\t.force_bg:before\t\t\t{\t\t\t\tcontent: '';\t\t\t\tdisplay: block;"
           "\t\t\t\tposition: absolute;\t\t\t\ttop: 0;\t\t\t\tright: 0;\t\t\t\tleft: 0;\t\t\t\tz-index: -1;"
           "\t\t\t\tborder-bottom: " +
           std::to_string(bottom) + "px solid rgb(" + rgb +
           ");\t\t\t}\t\t</style>\t</head>\t<body>\t\t<div class=\"force_bg\" style=\"\t\t\twidth: " +
           std::to_string(width) + "px;\t\t\theight: " + std::to_string(height) +
           "px;\t\t\toverflow: hidden;\"\t\t>\t\t\t" + markup + "\t\t</div>\t</body></html>";
}

template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p != nullptr) p->Release();
    }
};

bool fillPage(__WinMfcHtmlSvgHelper& view, const std::string& page, IDispatch*& document) {
    // The document reference goes to the caller, which releases it even when a later step here
    // fails.
    document = view.GetHtmlDocument();
    if (document == nullptr) return false;
    Released<IHTMLDocument2> html;
    if (FAILED(document->QueryInterface(IID_IHTMLDocument2, reinterpret_cast<void**>(&html.p))) || html.p == nullptr)
        return false;
    Released<IHTMLElement> body;
    if (FAILED(html.p->get_body(&body.p)) || body.p == nullptr) return false;
    // The UTF-8 page is widened to UTF-16 and copied into a BSTR, which is freed right after
    // put_innerHTML.
    const CStringW wide = zel::plat::utf8ToUtf16(page);
    BSTR text = SysAllocString(static_cast<LPCWSTR>(wide));
    const HRESULT put = body.p->put_innerHTML(text);
    SysFreeString(text);
    return SUCCEEDED(put);
}

// Draws the document on the background into a DIB and copies its top-left w x h.
Gdiplus::Bitmap* drawPage(IDispatch& document, COLORREF background, int width, int height, int margin) {
    Released<IViewObject2> viewObject;
    if (FAILED(document.QueryInterface(IID_IViewObject2, reinterpret_cast<void**>(&viewObject.p))) ||
        viewObject.p == nullptr)
        return nullptr;
    // The DIB is the picture plus margin plus 4 pixels each way: 32 x 32 at margin 16 gives a 52 x
    // 52 DIB.
    const int dibWidth = width + margin + 4;
    const int dibHeight = height + margin + 4;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = dibWidth;
    info.bmiHeader.biHeight = -dibHeight;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    Gdiplus::Bitmap* clone = nullptr;
    if (dib != nullptr) {
        HGDIOBJ previous = SelectObject(memory, dib);
        const RECT all{0, 0, dibWidth, dibHeight};
        HBRUSH brush = CreateSolidBrush(background);
        // Filled with the background first, so that any area the page leaves undrawn matches it.
        FillRect(memory, &all, brush);
        DeleteObject(brush);
        const RECTL bounds{0, 0, dibWidth, dibHeight};
        // Draws the document's content into the memory DC across the full DIB bounds.
        viewObject.p->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, memory, &bounds, nullptr, nullptr, 0);
        // The DIB is deselected before GDI+ reads it through FromHBITMAP.
        SelectObject(memory, previous);
        if (Gdiplus::Bitmap* whole = Gdiplus::Bitmap::FromHBITMAP(dib, nullptr)) {
            // Only the top-left width x height is kept, which drops the margin and the extra
            // pixels. The clone outlives the wrapper and the DIB, both freed next.
            clone = whole->Clone(0, 0, width, height, whole->GetPixelFormat());
            delete whole;
        }
        DeleteObject(dib);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // A clone in an error state is discarded, so the caller gets either a usable bitmap or null.
    if (clone != nullptr && clone->GetLastStatus() != Gdiplus::Ok) {
        delete clone;
        clone = nullptr;
    }
    return clone;
}

}  // namespace

bool renderSVG(std::uint16_t id, const zel::aip::Size& size, double scale, CGdiPlusBitmapResource** out,
               const zel::aip::Color* background) {
    PluginGlobals* globals = uiGlobals();
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    // These checks come before any state is touched, which leaves `out` unchanged on these
    // failures.
    if (out == nullptr || app == nullptr || globals == nullptr || id == 0) return false;

    // Theme brightness as a whole percentage, so 0.5 gives 50; it fills the key's low byte.
    const auto brightness = static_cast<std::uint32_t>(roundHalfAwayFromZero(app->uiBrightness() * 100));
    const zel::aip::Color colour = background != nullptr ? *background : app->uiThemeColor(10, 10);
    // Maps channels from 0..1 to 0..255, so 0.2 gives 51.
    const auto channel = [](double value) { return static_cast<int>(roundHalfAwayFromZero(value * 255)); };
    const int red = channel(colour.red), green = channel(colour.green), blue = channel(colour.blue);
    const std::int64_t width = roundHalfAwayFromZero(scale * size.width);
    const std::int64_t height = roundHalfAwayFromZero(scale * size.height);
    // A 16-point margin at the render scale: 32 pixels at scale 2.
    const std::int64_t margin = roundHalfAwayFromZero(scale * 16);

    // The SvgPictures object is created once and then lives in the globals.
    if (globals->svgPictures == nullptr) globals->svgPictures = new SvgPictures;
    SvgPictures& pictures = *globals->svgPictures;
    // operator[] creates an empty inner map for a new id, even when the render later fails.
    auto& byKey = pictures.cache[id];
    // Colour rgb(51, 51, 51) at brightness 50 gives 0x33333332 as the first key field.
    const SvgPictures::Key key{static_cast<std::uint32_t>(red) << 24 | static_cast<std::uint32_t>(green) << 16 |
                                   static_cast<std::uint32_t>(blue) << 8 | brightness,
                               width, height};
    // A hit returns the cached holder without touching the browser.
    if (const auto hit = byKey.find(key); hit != byKey.end()) {
        *out = hit->second;
        return true;
    }
    // Sizes that round to zero or less are rejected only after the lookup; no key with such a size
    // is ever stored.
    if (width <= 0 || height <= 0) return false;

    std::string markup;
    if (!readSvgMarkup(id, markup)) return false;
    // The host window and the view are made once and reused. A failure leaves them absent, so the
    // next call tries again.
    if (pictures.hostWindow.GetSafeHwnd() == nullptr && !makeHostWindow(pictures)) return false;
    if (pictures.view == nullptr && !makeView(pictures)) return false;
    if (!waitUntilLoaded(*pictures.view)) return false;

    // renderSize is set only after the host and the view exist, so on the first render both are
    // made at the default size and the view is then moved to the picture plus margin.
    pictures.renderSize = zel::aip::Size(static_cast<double>(width + margin), static_cast<double>(height + margin));
    pictures.view->MoveWindow(0, 0, static_cast<int>(width + margin), static_cast<int>(height + margin));

    IDispatch* document = nullptr;
    const bool filled = fillPage(*pictures.view, pageText(red, green, blue, width, height, height + margin, markup),
                                 document);
    Gdiplus::Bitmap* bitmap = nullptr;
    if (filled) bitmap = drawPage(*document, colour.asCOLORREF(), static_cast<int>(width), static_cast<int>(height),
                                  static_cast<int>(margin));
    // Released whether or not the fill succeeded, because fillPage can hand out a document and
    // still fail.
    if (document != nullptr) document->Release();
    if (bitmap == nullptr) return false;

    auto* holder = new CGdiPlusBitmapResource;
    holder->bitmap = bitmap;
    // From here the cache owns the holder; callers must not delete it.
    byKey.emplace(key, holder);
    *out = holder;
    return true;
}

}  // namespace zel::pui
