// The default non-client painting (WM_NCPAINT): a grey border, the caption bar with the
// window's text in the active or inactive caption colour, and the close box of a window
// with WS_SYSMENU. The close box is the caption's last 30 pixels. Sizes are given at
// 96 dpi and follow the screen's resolution, as the frame itself does.
#include "internal.h"
#include "internal_gdi.h"
#include "internal_windows.h"

namespace {

constexpr int kCloseBoxWidth = 30;
constexpr COLORREF kBorder = RGB(0x64, 0x64, 0x64);

}  // namespace

namespace win32impl {

void paintFrame(HWND h) {
    DWORD style = 0, exStyle = 0;
    RECT window{}, client{};
    std::wstring title;
    {
        Lock lock(windowState().mutex);
        Window* w = findWindow(h);
        if (!w) return;
        style = w->style;
        exStyle = w->exStyle;
        window = RECT{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
        client = w->client;
        title = w->title;
    }
    const RECT insets = defaultInsets(style, exStyle);
    if (insets.left == 0 && insets.top == 0) return;
    const bool active = GetActiveWindow() == h;
    HDC dc = GetWindowDC(h);
    if (!dc) return;
    HBRUSH border = CreateSolidBrush(kBorder);
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    FrameRect(dc, &window, border);
    const RECT inner{1, 1, window.right - 1, window.bottom - 1};
    // The frame between the border and the client area, one band per side.
    const RECT bands[] = {{inner.left, inner.top, inner.right, client.top},
                          {inner.left, client.bottom, inner.right, inner.bottom},
                          {inner.left, client.top, client.left, client.bottom},
                          {client.right, client.top, inner.right, client.bottom}};
    for (const RECT& band : bands)
        if (band.right > band.left && band.bottom > band.top) FillRect(dc, &band, face);
    if ((style & WS_CAPTION) == WS_CAPTION) {
        const int frame = insets.left;
        RECT caption{frame, frame, window.right - frame, insets.top};
        FillRect(dc, &caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        LOGFONTW captionFont{};
        captionFont.lfHeight = -scaledForScreen(12);
        captionFont.lfWeight = FW_NORMAL;
        const wchar_t face[] = L"Tahoma";
        std::copy(std::begin(face), std::end(face), captionFont.lfFaceName);
        HFONT font = CreateFontIndirectW(&captionFont);
        HGDIOBJ oldFont = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, active ? RGB(255, 255, 255) : RGB(0, 0, 0));
        const int closeBox = scaledForScreen(kCloseBoxWidth);
        RECT text{caption.left + scaledForScreen(6), caption.top, caption.right - ((style & WS_SYSMENU) ? closeBox : 0), caption.bottom};
        DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (style & WS_SYSMENU) {
            HPEN pen = CreatePen(PS_SOLID, scaledForScreen(1), active ? RGB(255, 255, 255) : RGB(0, 0, 0));
            HGDIOBJ oldPen = SelectObject(dc, pen);
            const int cx = caption.right - closeBox / 2;
            const int cy = (caption.top + caption.bottom) / 2;
            const int arm = scaledForScreen(5);
            const int end = scaledForScreen(6);
            MoveToEx(dc, cx - arm, cy - arm, nullptr);
            LineTo(dc, cx + end, cy + end);
            MoveToEx(dc, cx + arm, cy - arm, nullptr);
            LineTo(dc, cx - end, cy + end);
            SelectObject(dc, oldPen);
            DeleteObject(pen);
        }
        SelectObject(dc, oldFont);
        DeleteObject(font);
    }
    ReleaseDC(h, dc);
    DeleteObject(border);
}

}  // namespace win32impl
