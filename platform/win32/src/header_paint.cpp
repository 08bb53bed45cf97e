// Painting a header control: the 3D face, each title on one line (left, vertically centred,
// cut with an ellipsis) and a grey line at each item's right edge.
#include "internal_header.h"

namespace win32impl::header {

namespace {

constexpr COLORREF kDividerColour = RGB(0xA0, 0xA0, 0xA0);

}  // namespace

void paint(HWND header) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(header, &ps);
    if (!dc) return;
    RECT client{};
    GetClientRect(header, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (const State* s = stateOf(header)) {
        const HGDIOBJ oldFont =
            SelectObject(dc, s->font ? static_cast<HGDIOBJ>(s->font) : GetStockObject(DEFAULT_GUI_FONT));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        const HPEN pen = CreatePen(PS_SOLID, 1, kDividerColour);
        const HGDIOBJ oldPen = SelectObject(dc, pen);
        for (int i = 0; i < static_cast<int>(s->items.size()); ++i) {
            const RECT r = itemRect(header, *s, i);
            RECT text{r.left + kTextMargin, r.top, r.right - kTextMargin, r.bottom};
            if (text.right > text.left)
                DrawTextW(dc, s->items[static_cast<std::size_t>(i)].text.c_str(), -1, &text,
                          DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
            MoveToEx(dc, r.right - 1, r.top, nullptr);
            LineTo(dc, r.right - 1, r.bottom);
        }
        SelectObject(dc, oldPen);
        DeleteObject(pen);
        SelectObject(dc, oldFont);
    }
    EndPaint(header, &ps);
}

}  // namespace win32impl::header
