// Modeless dialogs from classic in-memory templates, over the predefined class "#32770",
// and the dialog's default procedure. A template with DS_SETFONT gives the dialog its
// font; the font's average character size makes the dialog units.
#include "internal.h"
#include "internal_controls.h"

#include <cstring>
#include <optional>

namespace win32impl {

namespace {

// The system font's base units, for a template without DS_SETFONT.
constexpr LONG kSystemBaseX = 8;
constexpr LONG kSystemBaseY = 16;

// What a classic template holds besides its fixed head.
struct ParsedTemplate {
    DLGTEMPLATE head{};
    std::wstring className;  // empty: "#32770"
    std::wstring title;
    bool hasFont = false;
    WORD pointSize = 0;
    std::wstring face;
};

// Reads one variable field: 0x0000 (none), 0xFFFF and an ordinal, or a NUL-terminated
// string. An ordinal is kept as "#<n>".
const WORD* readField(const WORD* p, std::wstring& out) {
    if (*p == 0x0000) return p + 1;
    if (*p == 0xFFFF) {
        out = L"#" + std::to_wstring(p[1]);
        return p + 2;
    }
    while (*p) out.push_back(static_cast<WCHAR>(*p++));
    return p + 1;
}

std::optional<ParsedTemplate> parse(const DLGTEMPLATE* t) {
    ParsedTemplate r;
    std::memcpy(&r.head, t, sizeof r.head);
    // The extended form starts with version 1 and signature 0xFFFF.
    if (reinterpret_cast<const WORD*>(t)[1] == 0xFFFF || r.head.cdit != 0) return std::nullopt;
    const WORD* p = reinterpret_cast<const WORD*>(reinterpret_cast<const BYTE*>(t) + sizeof(DLGTEMPLATE));
    std::wstring menu;
    p = readField(p, menu);
    p = readField(p, r.className);
    p = readField(p, r.title);
    if (r.head.style & DS_SETFONT) {
        r.hasFont = true;
        r.pointSize = *p++;
        readField(p, r.face);
    }
    return r;
}

HFONT templateFont(const ParsedTemplate& t) {
    const HDC screen = GetDC(nullptr);
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(t.pointSize, GetDeviceCaps(screen, LOGPIXELSY), 72);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    const std::size_t n = std::min<std::size_t>(t.face.size(), LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, t.face.data(), n * sizeof(WCHAR));
    ReleaseDC(nullptr, screen);
    return CreateFontIndirectW(&lf);
}

// The average character width and the height of a font, as dialogs measure them.
SIZE baseUnits(HFONT font) {
    if (!font) return SIZE{kSystemBaseX, kSystemBaseY};
    const HDC screen = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(screen, &tm);
    static const WCHAR kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    GetTextExtentPoint32W(screen, kAlphabet, 52, &extent);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

SIZE storedBaseUnits(HWND dialog) {
    const LONG_PTR packed = GetWindowLongPtrW(dialog, kDialogUnitsOffset);
    const auto x = static_cast<LONG>(packed & 0xFFFFFFFF), y = static_cast<LONG>(packed >> 32);
    return x > 0 && y > 0 ? SIZE{x, y} : SIZE{kSystemBaseX, kSystemBaseY};
}

RECT toPixels(RECT r, SIZE units) {
    return RECT{MulDiv(r.left, units.cx, 4), MulDiv(r.top, units.cy, 8), MulDiv(r.right, units.cx, 4),
                MulDiv(r.bottom, units.cy, 8)};
}

// Messages whose dialog-procedure answer is the result itself, not DWLP_MSGRESULT.
bool answersDirectly(UINT m) {
    return m == WM_INITDIALOG || (m >= WM_CTLCOLORMSGBOX && m <= WM_CTLCOLORSTATIC);
}

void eraseWithFace(HWND h, HDC dc) {
    RECT client{};
    GetClientRect(h, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_3DFACE));
}

}  // namespace

}  // namespace win32impl

using namespace win32impl;

extern "C" {

HWND WINAPI CreateDialogIndirectParamW(HINSTANCE hInstance, LPCDLGTEMPLATEW lpTemplate, HWND hWndParent,
                                       DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    if (!lpTemplate) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const std::optional<ParsedTemplate> t = parse(lpTemplate);
    if (!t) {
        SetLastError(ERROR_INVALID_PARAMETER);  // control items and extended templates are not modelled
        return nullptr;
    }
    const HFONT font = t->hasFont ? templateFont(*t) : nullptr;
    const SIZE units = baseUnits(font);
    const RECT place = toPixels(RECT{t->head.x, t->head.y, t->head.x + t->head.cx, t->head.y + t->head.cy}, units);
    const DWORD style = t->head.style;
    RECT insets{};
    {
        Lock lock(windowState().mutex);
        insets = defaultInsets(style, t->head.dwExtendedStyle);
    }
    const std::wstring className = t->className.empty() ? std::wstring(L"#32770") : t->className;
    const HWND h = CreateWindowExW(t->head.dwExtendedStyle, className.c_str(), t->title.c_str(), style & ~WS_VISIBLE,
                                   place.left, place.top,
                                   place.right - place.left + insets.left + insets.right,
                                   place.bottom - place.top + insets.top + insets.bottom, hWndParent, nullptr,
                                   hInstance, nullptr);
    if (!h) {
        if (font) DeleteObject(font);
        return nullptr;
    }
    SetWindowLongPtrW(h, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(lpDialogFunc));
    SetWindowLongPtrW(h, kDialogUnitsOffset,
                      static_cast<LONG_PTR>(static_cast<std::uint64_t>(units.cy) << 32 |
                                            static_cast<std::uint32_t>(units.cx)));
    SetWindowLongPtrW(h, kDialogTemplateFontOffset, reinterpret_cast<LONG_PTR>(font));
    if (font) SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!IsWindow(h)) return nullptr;
    SendMessageW(h, WM_INITDIALOG, 0, dwInitParam);
    if (!IsWindow(h)) return nullptr;
    if (style & WS_VISIBLE) ShowWindow(h, SW_SHOWNORMAL);
    return h;
}

LRESULT WINAPI DefDlgProcW(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (const auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(hDlg, DWLP_DLGPROC))) {
        SetWindowLongPtrW(hDlg, DWLP_MSGRESULT, 0);
        const INT_PTR handled = proc(hDlg, Msg, wParam, lParam);
        if (answersDirectly(Msg)) return handled;
        if (handled) return IsWindow(hDlg) ? GetWindowLongPtrW(hDlg, DWLP_MSGRESULT) : 0;
    }
    switch (Msg) {
    case WM_CLOSE:  // the close box cancels, as the Cancel button would
        SendMessageW(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_ERASEBKGND:
        eraseWithFace(hDlg, reinterpret_cast<HDC>(wParam));
        return TRUE;
    case DM_GETDEFID:
        return 0;
    case WM_SETFONT:
        SetWindowLongPtrW(hDlg, kDialogFontOffset, static_cast<LONG_PTR>(wParam));
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrW(hDlg, kDialogFontOffset);
    case WM_INITDIALOG:
        return TRUE;
    case WM_NCDESTROY:  // the font made from the template goes with the dialog
        if (const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(hDlg, kDialogTemplateFontOffset)))
            DeleteObject(font);
        return DefWindowProcW(hDlg, Msg, wParam, lParam);
    default:
        return DefWindowProcW(hDlg, Msg, wParam, lParam);
    }
}

BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect) {
    if (!lpRect || !IsWindow(hDlg)) {
        SetLastError(lpRect ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *lpRect = toPixels(*lpRect, storedBaseUnits(hDlg));
    return TRUE;
}

}  // extern "C"
