/*
 * Sizes and places dialog windows. The font size follows the font override or the host's UI
 * language, converted at the scaled DPI of the window's DC. Content sizes in points are multiplied
 * by the UI scale, the frame and caption thickness measured from the live window is added, and
 * results are rounded half away from zero to whole pixels.
 */
#include "zel_pui/Sources/ui/DialogFrame.h"

#include <cwchar>
#include <vector>

#include "aip/Illustrator.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

int dialogFontSize() {
    bool large = false;
    // With no override set, only UI language codes 8, 9 and 10 get the large 10-point font; with
    // no host instance the code is 0, giving 9 points.
    if (!largeFontOverride(large)) {
        zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
        const std::int32_t language = app != nullptr ? app->uiLanguage() : 0;
        large = language == 8 || language == 9 || language == 10;
    }
    return large ? 10 : 9;
}

}  // namespace

int scaledPixels(double points, double scale) { return int(zel::geo::roundHalfAwayFromZero(points * scale)); }

void applyDialogFont(CWnd& dialog, CFont& font) {
    // A window DC, not BeginPaint: outside WM_PAINT that would validate the dialog.
    HWND hwnd = dialog.GetSafeHwnd();
    HDC dc = GetDC(hwnd);
    const int dpi = scaledDpi(dc);
    ReleaseDC(hwnd, dc);
    LOGFONTW face{};
    // Negative height asks for the character height; 9 points at 96 DPI gives -MulDiv(9, 96, 72) =
    // -12 pixels.
    face.lfHeight = -MulDiv(dialogFontSize(), dpi, 72);
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    wcscpy(face.lfFaceName, L"Tahoma");
    font.CreateFontIndirect(&face);
    dialog.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetSafeHandle()), TRUE);
}

SIZE frameThickness(HWND dialog) {
    RECT outer{};
    RECT client{};
    GetWindowRect(dialog, &outer);
    GetClientRect(dialog, &client);
    // A window 416 by 339 with a 400 by 300 client area gives a frame of 16 by 39.
    return SIZE{(outer.right - outer.left) - (client.right - client.left),
                (outer.bottom - outer.top) - (client.bottom - client.top)};
}

void centreOnScreen(CWnd& dialog, const zel::aip::Size& content, double scale) {
    const SIZE frame = frameThickness(dialog.GetSafeHwnd());
    const double outerWidth = scale * content.width + frame.cx;
    const double outerHeight = scale * content.height + frame.cy;
    // Example: a 1920-wide screen, content 400 wide at scale 1.5 and a frame of 16 give an outer
    // width of 616 and x = 960 - 308 = 652.
    const double x = GetSystemMetrics(SM_CXSCREEN) * 0.5 - outerWidth * 0.5;
    const double y = GetSystemMetrics(SM_CYSCREEN) * 0.5 - outerHeight * 0.5;
    // Scale 1 here only rounds values that are already in pixels.
    dialog.SetWindowPos(nullptr, scaledPixels(x, 1), scaledPixels(y, 1), scaledPixels(outerWidth, 1),
                        scaledPixels(outerHeight, 1), SWP_NOZORDER);
}

void resizeAroundContent(CWnd& dialog, const zel::aip::Size& content, double scale) {
    const SIZE frame = frameThickness(dialog.GetSafeHwnd());
    RECT outer{};
    GetWindowRect(dialog.GetSafeHwnd(), &outer);
    dialog.SetWindowPos(nullptr, outer.left, outer.top, scaledPixels(scale * content.width + frame.cx, 1),
                        scaledPixels(scale * content.height + frame.cy, 1), SWP_NOZORDER);
}

std::string windowTextUtf8(CWnd& window) {
    const int length = window.GetWindowTextLength();
    // One element more than the length for the terminating null that GetWindowText writes.
    std::vector<wchar_t> buffer(std::size_t(length) + 1, L'\0');
    window.GetWindowText(buffer.data(), length + 1);
    return zel::aip::wideToUtf8(std::wstring(buffer.data()));
}

}  // namespace zel::pui
