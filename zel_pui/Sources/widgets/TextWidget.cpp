/*
 * Implements the shared text style. Each setter stores its flag or value, then rebuilds the font
 * or re-creates the edit control, and then repaints. updateFont turns the point size, scaled to
 * the control's DPI, into a Tahoma font and hands it to the control. Both measuring functions
 * build a TextMeasurer for the point size.
 */
#include "zel_pui/Sources/widgets/TextWidget.h"

#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/TextMeasurer.h"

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
    // Only edit controls need re-creating; other kinds just repaint with the stored value.
    const bool editControl = type() == kTextFieldType || type() == kTextViewType;
    if (editControl && placed != nullptr && platformWindow() != nullptr) {
        // Removing and adding the widget again rebuilds its edit control with the new alignment
        // style; without a window or a control, only the stored value changes.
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
    // Points to pixels, negated so the size is the character height: 12 pt at 96 dpi gives
    // -MulDiv(12, 96, 72) = -16.
    face.lfHeight = -MulDiv(static_cast<int>(fontSize()), dpi, 72);
    face.lfWeight = FW_NORMAL;
    face.lfItalic = italic_ ? TRUE : FALSE;
    face.lfCharSet = DEFAULT_CHARSET;
    wcscpy(face.lfFaceName, bold_ ? L"Tahoma Bold" : L"Tahoma");
    // A CFont holds one font, so the previous one is released before the new one is created.
    textFont_.DeleteObject();
    textFont_.CreateFontIndirect(&face);
    // TRUE asks the control to redraw with the new font at once.
    control->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(HFONT(textFont_)), TRUE);
}

void TextWidget::repaint() {
    CWnd* control = platformWindow();
    // A null region invalidates the whole client area; FALSE keeps the background from being
    // erased first.
    if (control != nullptr && control->GetSafeHwnd() != nullptr) InvalidateRgn(control->GetSafeHwnd(), nullptr, FALSE);
}

double measureWrappedTextHeight(const std::string& text, double width, double pointSize) {
    return TextMeasurer(pointSize).wrappedHeight(text, width);
}

double measureTextWidth(const std::string& text, double height, double pointSize) {
    return TextMeasurer(pointSize).width(text, height);
}

}  // namespace zel::pui
