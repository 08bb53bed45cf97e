/*
 * Keeps the single tooltip window in shared_. createShared makes it once from a dialog template
 * and replaces its style with a bare pop-up, hidden; destroyShared destroys and frees it. Its
 * whole look is drawn while erasing the background: a fill, then a frame, then the current
 * widget's tooltip text in the frame colour, inset from the clip box.
 */
#include "zel_pui/Sources/widgets/WinMfcTooltip.h"

#include "aip/text/HostText.h"
#include "aip/ui/Color.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

constexpr UINT kTemplateId = 20;
const COLORREF kBackground = RGB(241, 242, 248);
constexpr int kInsetX = 6;
constexpr int kInsetY = 4;

}  // namespace

WinMfcTooltip* WinMfcTooltip::shared_ = nullptr;

WinMfcTooltip* WinMfcTooltip::shared() { return shared_; }

void WinMfcTooltip::createShared(HWND appWindow) {
    // A second call keeps the existing window. A failed creation leaves shared_ null, so a later
    // call tries again.
    if (shared_ != nullptr) return;
    auto* tooltip = new WinMfcTooltip;
    if (!tooltip->Create(kTemplateId, CWnd::FromHandle(appWindow))) {
        delete tooltip;
        return;
    }
    // Replacing the style with WS_POPUP alone drops the template's caption and border.
    SetWindowLongPtrW(tooltip->GetSafeHwnd(), GWL_STYLE, WS_POPUP);
    tooltip->SetWindowText(L"");
    tooltip->ShowWindow(SW_HIDE);
    shared_ = tooltip;
}

void WinMfcTooltip::destroyShared() {
    if (shared_ == nullptr) return;
    shared_->DestroyWindow();
    delete shared_;
    shared_ = nullptr;
}

HFONT createTooltipFont(HDC dc) {
    LOGFONTW face{};
    // Converts 8 points at the scaled DPI: at 96 DPI, -MulDiv(8, 96, 72) gives -11.
    face.lfHeight = -MulDiv(8, scaledDpi(dc), 72);
    face.lfWeight = FW_NORMAL;
    wcscpy(face.lfFaceName, L"Tahoma");
    return CreateFontIndirectW(&face);
}

BEGIN_MESSAGE_MAP(WinMfcTooltip, CDialog)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL WinMfcTooltip::OnEraseBkgnd(CDC* dc) {
    HDC hdc = dc->m_hDC;
    RECT clip{};
    // The fill, the frame and the text layout are all taken from the clip box rather than the
    // client rectangle.
    GetClipBox(hdc, &clip);
    HBRUSH background = CreateSolidBrush(kBackground);
    FillRect(hdc, &clip, background);
    DeleteObject(background);
    const COLORREF frameColor = zel::aip::Color::kDarkGray.asCOLORREF();
    HBRUSH frame = CreateSolidBrush(frameColor);
    FrameRect(hdc, &clip, frame);
    DeleteObject(frame);
    // Without a widget, the tooltip shows only its background and frame.
    if (widget_ == nullptr) return TRUE;

    HFONT font = createTooltipFont(hdc);
    HGDIOBJ previousFont = SelectObject(hdc, font);
    const int previousMode = SetBkMode(hdc, TRANSPARENT);
    const COLORREF previousColor = SetTextColor(hdc, frameColor);
    RECT textRect{clip.left + kInsetX, clip.top + kInsetY, clip.right - kInsetX, clip.bottom - kInsetY};
    const std::wstring text = zel::aip::utf8ToWide(widget_->tooltip());
    // The first call only measures, adjusting textRect to the wrapped text's extent; the second
    // draws the text in that rectangle.
    DrawTextW(hdc, text.c_str(), int(text.size()), &textRect, DT_CALCRECT | kTooltipTextFormat);
    DrawTextW(hdc, text.c_str(), int(text.size()), &textRect, kTooltipTextFormat);
    // The DC's text colour, font and background mode are restored before the font is deleted.
    SetTextColor(hdc, previousColor);
    SelectObject(hdc, previousFont);
    SetBkMode(hdc, previousMode);
    DeleteObject(font);
    return TRUE;
}

}  // namespace zel::pui
