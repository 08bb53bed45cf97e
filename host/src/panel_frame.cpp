/*
 * Creates and draws the Win32 windows of a host panel: a pop-up tool-window frame that paints its
 * own title bar and border, and a client child whose background it fills. insetsAt gives the sizes
 * around the client, and create, resize and the title painting all use it, so they agree at each
 * scale. The frame keeps its panel handle in GWLP_USERDATA, which lets frameProc hand the close
 * box and posted pending sizes to Panels. Colours are read from the application's brightness at
 * each paint, so invalidating a window is enough to show a new theme.
 */
#include "panel_frame.h"

#include "window_classes.h"

#include <cmath>
#include <cwchar>

#include <aihost/application.h>
#include <aihost/panels.h>
#include <aihost/utf.h>

namespace aihost::panel_frame {

namespace {

constexpr wchar_t kFrameClass[] = L"aihost panel";
constexpr wchar_t kClientClass[] = L"aihost panel client";
// Posted to a frame: apply the panel's pending size.
constexpr UINT kApplyPendingSize = WM_APP + 1;

// Dark and MediumDark use the dark palette; the two lighter levels use the light one.
bool darkTheme(const Application& app) {
    const UIBrightness level = app.settings().brightness;
    return level == UIBrightness::Dark || level == UIBrightness::MediumDark;
}

// Reads back the handle create stores; before that it gives a null handle.
AIPanelRef panelOf(HWND frame) { return reinterpret_cast<AIPanelRef>(GetWindowLongPtrW(frame, GWLP_USERDATA)); }

// A brush is made for each call and deleted afterwards. frameOnly draws a one-pixel outline
// instead of filling.
void fill(HDC dc, const RECT& rect, COLORREF colour, bool frameOnly = false) {
    HBRUSH brush = CreateSolidBrush(colour);
    if (frameOnly)
        FrameRect(dc, &rect, brush);
    else
        FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// The title bar in the theme's chrome colour with the title at its left, and a one-pixel
// border around the whole frame.
void paintFrame(HWND frame) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(frame, &paint);
    const Application* app = Application::current();
    // With no current application, the light colours are used at scale 1.
    const bool dark = app != nullptr && darkTheme(*app);
    const double scale = app != nullptr ? Panels::windowScale(*app) : 1.0;
    RECT whole;
    GetClientRect(frame, &whole);
    const Insets insets = insetsAt(scale);
    fill(dc, whole, dark ? RGB(0x2b, 0x2b, 0x2b) : RGB(0xd4, 0xd4, 0xd4));
    fill(dc, whole, dark ? RGB(0x12, 0x12, 0x12) : RGB(0x8c, 0x8c, 0x8c), true);
    const int length = GetWindowTextLengthW(frame);
    // One extra unit for the terminator, then cut down to the count actually copied.
    std::wstring title(std::size_t(length) + 1, L'\0');
    title.resize(std::size_t(GetWindowTextW(frame, title.data(), length + 1)));
    // The text starts round(8 s) pixels in and ends before the right border, and the bar is as
    // tall as the top inset. At scale 1.5 it starts 12 pixels in and is 43 pixels tall.
    RECT bar{whole.left + int(std::lround(8 * scale)), whole.top, whole.right - insets.right, whole.top + insets.top};
    // The GUI font's face and height (Tahoma, 11 pixels), scaled with the bar.
    LOGFONTW face{};
    // A negative height asks GDI for that character height: 11 * 1.5 = 16.5 rounds to 17.
    face.lfHeight = -int(std::lround(11 * scale));
    face.lfWeight = FW_NORMAL;
    wcscpy(face.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&face);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, dark ? RGB(0xe6, 0xe6, 0xe6) : RGB(0x1e, 0x1e, 0x1e));
    DrawTextW(dc, title.c_str(), int(title.size()), &bar,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    // The old font is selected back before the new one is deleted, so the DC never holds a deleted
    // font.
    SelectObject(dc, oldFont);
    DeleteObject(font);
    EndPaint(frame, &paint);
}

LRESULT CALLBACK frameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    Application* app = Application::current();
    switch (message) {
        case WM_PAINT:
            paintFrame(frame);
            return 0;
        case WM_ERASEBKGND:
            // Claiming the erase avoids a default erase between paints.
            return 1;  // the paint covers the whole frame
        case kApplyPendingSize:
            if (app != nullptr) Panels::of(*app).applyPendingSize(panelOf(frame));
            return 0;
        case WM_CLOSE:  // the close box hides the panel; only its plug-in ends it
            // The panel is checked first because closePanel throws for a panel Panels no longer
            // knows.
            if (app != nullptr && Panels::of(*app).find(panelOf(frame))) app->closePanel(panelOf(frame));
            return 0;
        default:
            return DefWindowProcW(frame, message, wParam, lParam);
    }
}

// The client's background is the theme's panel colour, kept current as the brightness changes.
LRESULT CALLBACK clientProc(HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) {
        const Application* app = Application::current();
        RECT rect;
        GetClientRect(client, &rect);
        // For WM_ERASEBKGND, wParam is the device context to draw into.
        fill(reinterpret_cast<HDC>(wParam), rect,
             app != nullptr && darkTheme(*app) ? RGB(0x53, 0x53, 0x53) : RGB(0xb8, 0xb8, 0xb8));
        return 1;
    }
    return DefWindowProcW(client, message, wParam, lParam);
}

}  // namespace

// At scale 1.5: across 3 and down 45, so left 1, right 2, bottom 2 and top 43. At scale 1 the
// sides are each 1 and the top is 29.
Insets insetsAt(double scale) {
    const int across = int(std::lround(2 * scale));
    const int down = int(std::lround(30 * scale));
    Insets insets;
    insets.left = across / 2;
    insets.right = across - insets.left;
    insets.bottom = insets.right;
    insets.top = down - insets.bottom;
    return insets;
}

// The classes are ensured on every call. The frame is created without WS_VISIBLE at 0,0 and sized
// as the client plus the insets; if the frame fails, both handles come back null.
Windows create(AIPanelRef panel, const std::string& titleUtf8, int width, int height, double scale) {
    ensureWindowClass(kFrameClass, frameProc);
    ensureWindowClass(kClientClass, clientProc);
    const Insets insets = insetsAt(scale);
    Windows made;
    made.frame = CreateWindowExW(WS_EX_TOOLWINDOW, kFrameClass, utf::utf8ToWide(titleUtf8).c_str(),
                                 WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU, 0, 0, width + insets.left + insets.right,
                                 height + insets.top + insets.bottom, nullptr, nullptr, nullptr, nullptr);
    if (made.frame == nullptr) return made;
    // Set after creation, so messages sent during CreateWindowExW see a null panel.
    SetWindowLongPtrW(made.frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(panel));
    made.client = CreateWindowExW(0, kClientClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, insets.left,
                                  insets.top, width, height, made.frame, nullptr, nullptr, nullptr);
    return made;
}

void resize(const Windows& windows, int width, int height, double scale) {
    const Insets insets = insetsAt(scale);
    SetWindowPos(windows.frame, nullptr, 0, 0, width + insets.left + insets.right, height + insets.top + insets.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The client is moved as well as sized, since new insets at another scale shift where it sits.
    MoveWindow(windows.client, insets.left, insets.top, width, height, TRUE);
    InvalidateRect(windows.frame, nullptr, TRUE);
}

// Posted, not sent, so the size is applied later by the message loop and not inside the caller.
void postPendingSize(HWND frame) { PostMessageW(frame, kApplyPendingSize, 0, 0); }

}  // namespace aihost::panel_frame
