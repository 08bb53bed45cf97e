// Painting a trackbar through the custom-draw stages: the parent is asked before the paint
// (CDDS_PREPAINT) and, when it wants, before and after each part (CDDS_ITEMPREPAINT and
// CDDS_ITEMPOSTPAINT of the channel, the tics and the thumb, in that order); CDRF_SKIPDEFAULT
// leaves the paint or a part to it. The control's own look: a grey channel with a darker
// frame, a tic below each end of the travel, a grey thumb, and a focus rectangle.
#include "internal_trackbar.h"

#include <initializer_list>

namespace win32impl::trackbar {

namespace {

constexpr COLORREF kChannelColour = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kFrameColour = RGB(0x80, 0x80, 0x80);
constexpr COLORREF kThumbColour = RGB(0xA0, 0xA0, 0xA0);
constexpr int kTicLength = 3;

struct Painter {
    HWND trackbar;
    HDC dc;
    RECT client;
    DWORD style;
};

LRESULT customDraw(const Painter& p, DWORD stage, DWORD_PTR part, const RECT& rc) {
    NMCUSTOMDRAW cd{};
    cd.hdr.hwndFrom = p.trackbar;
    cd.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(p.trackbar));
    cd.hdr.code = NM_CUSTOMDRAW;
    cd.dwDrawStage = stage;
    cd.hdc = p.dc;
    cd.rc = rc;
    cd.dwItemSpec = part;
    const HWND parent = GetParent(p.trackbar);
    return parent ? SendMessageW(parent, WM_NOTIFY, cd.hdr.idFrom, reinterpret_cast<LPARAM>(&cd)) : CDRF_DODEFAULT;
}

void fill(HDC dc, const RECT& r, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void framed(HDC dc, const RECT& r, COLORREF inside) {
    fill(dc, r, inside);
    const HBRUSH frame = CreateSolidBrush(kFrameColour);
    FrameRect(dc, &r, frame);
    DeleteObject(frame);
}

// The tics stand below the thumb at both ends of its travel.
void drawTics(const Painter& p, const State& s) {
    const RECT thumb = thumbRect(p.trackbar, s);
    const int top = thumb.bottom + 1;
    for (const int x : {kChannelInset, static_cast<int>(p.client.right) - kChannelInset})
        fill(p.dc, RECT{x, top, x + 1, top + kTicLength}, kFrameColour);
}

void drawPart(const Painter& p, const State& s, DWORD_PTR part) {
    switch (part) {
    case TBCD_CHANNEL: framed(p.dc, channelRect(p.trackbar), kChannelColour); break;
    case TBCD_TICS: drawTics(p, s); break;
    case TBCD_THUMB: framed(p.dc, thumbRect(p.trackbar, s), kThumbColour); break;
    default: break;
    }
}

RECT partRect(const Painter& p, const State& s, DWORD_PTR part) {
    if (part == TBCD_CHANNEL) return channelRect(p.trackbar);
    if (part == TBCD_THUMB) return thumbRect(p.trackbar, s);
    return p.client;
}

// Draws one part; false when the parent's answer destroyed the control.
bool paintPart(const Painter& p, DWORD_PTR part, bool askParent) {
    const State* s = stateOf(p.trackbar);
    LRESULT answer = CDRF_DODEFAULT;
    if (askParent) {
        answer = customDraw(p, CDDS_ITEMPREPAINT, part, partRect(p, *s, part));
        if (!(s = stateOf(p.trackbar))) return false;
    }
    if (!(answer & CDRF_SKIPDEFAULT)) drawPart(p, *s, part);
    if (!(answer & CDRF_NOTIFYPOSTPAINT)) return true;
    customDraw(p, CDDS_ITEMPOSTPAINT, part, partRect(p, *s, part));
    return stateOf(p.trackbar) != nullptr;
}

}  // namespace

void paint(HWND trackbar) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(trackbar, &ps);
    if (!dc) return;
    RECT client{};
    GetClientRect(trackbar, &client);
    const Painter p{trackbar, dc, client, static_cast<DWORD>(GetWindowLongPtrW(trackbar, GWL_STYLE))};
    const LRESULT answer = customDraw(p, CDDS_PREPAINT, 0, client);
    const State* s = stateOf(trackbar);
    bool alive = s != nullptr;
    if (alive && !(answer & CDRF_SKIPDEFAULT)) {
        if (!(p.style & TBS_TRANSPARENTBKGND)) FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        const bool askParent = (answer & CDRF_NOTIFYITEMDRAW) != 0;
        alive = paintPart(p, TBCD_CHANNEL, askParent);
        if (alive && !(p.style & TBS_NOTICKS)) alive = paintPart(p, TBCD_TICS, askParent);
        if (alive) alive = paintPart(p, TBCD_THUMB, askParent);
        if (alive && (s = stateOf(trackbar)) && s->focused) DrawFocusRect(dc, &client);
    }
    if (alive && (answer & CDRF_NOTIFYPOSTPAINT)) customDraw(p, CDDS_POSTPAINT, 0, client);
    EndPaint(trackbar, &ps);
}

}  // namespace win32impl::trackbar
