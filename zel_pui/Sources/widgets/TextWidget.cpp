#include "zel_pui/Sources/widgets/TextWidget.h"

#include "aip/events/ScheduledCallbacks.h"
#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"

namespace zel::pui {

void TextWidget::setBold(bool bold) {
    bold_ = bold;
    updateFont();
    repaint();
}

void TextWidget::setItalic(bool italic) {
    italic_ = italic;
    updateFont();
    repaint();
}

void TextWidget::setJustification(std::int32_t justification) {
    justification_ = justification;
    Window* placed = window();
    const bool editControl = type() == kTextFieldType || type() == kTextViewType;
    if (editControl && placed != nullptr && platformWindow() != nullptr) {
        placed->removeWidget(this);
        placed->addWidget(this);
    }
    repaint();
}

void TextWidget::updateFont() {
    CWnd* control = platformWindow();
    if (window() == nullptr || control == nullptr || control->GetSafeHwnd() == nullptr) return;
    HWND hwnd = control->GetSafeHwnd();
    // A device context of its own: BeginPaint outside a paint would drop pending repaints.
    HDC dc = GetDC(hwnd);
    const int dpi = scaledDpi(dc);
    ReleaseDC(hwnd, dc);
    LOGFONTW face{};
    face.lfHeight = -MulDiv(static_cast<int>(fontSize()), dpi, 72);
    face.lfWeight = FW_NORMAL;
    face.lfItalic = italic_ ? TRUE : FALSE;
    face.lfCharSet = DEFAULT_CHARSET;
    wcscpy(face.lfFaceName, bold_ ? L"Tahoma Bold" : L"Tahoma");
    textFont_.DeleteObject();
    textFont_.CreateFontIndirect(&face);
    control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(HFONT(textFont_)), TRUE);
}

void TextWidget::repaint() {
    CWnd* control = platformWindow();
    if (control != nullptr && control->GetSafeHwnd() != nullptr) InvalidateRgn(control->GetSafeHwnd(), nullptr, FALSE);
}

namespace {

// The text's DT_CALCRECT rectangle in the measuring font, from (0, 0, right, bottom).
bool measure(const std::string& text, double pointSize, RECT& rect, UINT format) {
    HWND window = zel::aip::timerWindowHandle();
    if (window == nullptr) return false;
    HDC dc = GetDC(window);
    LOGFONTW description{};
    description.lfHeight = -MulDiv(static_cast<int>(pointSize), 96, 72);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    wcscpy(description.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ previous = SelectObject(dc, font);
    const CStringW wide = zel::plat::utf8ToUtf16(text);
    DrawTextW(dc, wide, -1, &rect, DT_CALCRECT | DT_NOPREFIX | format);
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(window, dc);
    return true;
}

}  // namespace

double measureWrappedTextHeight(const std::string& text, double width, double pointSize) {
    RECT rect{0, 0, static_cast<LONG>(width), 7};
    if (!measure(text, pointSize, rect, DT_WORDBREAK)) return 0;
    return static_cast<double>(rect.bottom - rect.top);
}

double measureTextWidth(const std::string& text, double height, double pointSize) {
    RECT rect{0, 0, 7, static_cast<LONG>(height)};
    if (!measure(text, pointSize, rect, DT_SINGLELINE)) return 0;
    const long width = rect.right - rect.left;
    const long lineHeight = rect.bottom - rect.top;
    // Without a measured line the text is taken as one line.
    if (lineHeight <= 0) return static_cast<double>(width);
    const double lines = height / lineHeight;
    if (lines < 2.5) return static_cast<double>(width);
    return static_cast<double>(width / static_cast<long>(lines / 1.25));
}

}  // namespace zel::pui
