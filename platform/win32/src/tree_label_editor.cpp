// The single-line editor a tree opens over a label: typed characters replace the whole
// text while it is all selected (as it is when the editor opens) and are appended after
// that; Backspace removes the last character. Enter and focus loss end the edit, Escape
// cancels it. It is the tree's only use of a text field, kept behind openLabelEditor.
#include "internal_controls.h"
#include "internal_tree_view.h"

namespace win32impl {

namespace {

constexpr int kAllSelectedIndex = 0;
constexpr int kFontIndex = sizeof(LONG_PTR);

bool allSelected(HWND h) { return GetWindowLongPtrW(h, kAllSelectedIndex) != 0; }

std::wstring text(HWND h) {
    std::wstring out(static_cast<std::size_t>(GetWindowTextLengthW(h)), L'\0');
    GetWindowTextW(h, out.data(), static_cast<int>(out.size() + 1));
    return out;
}

void type(HWND h, WCHAR ch) {
    std::wstring now = allSelected(h) ? std::wstring() : text(h);
    if (ch == 8) {
        if (!now.empty()) now.pop_back();
    } else {
        now.push_back(ch);
    }
    SetWindowLongPtrW(h, kAllSelectedIndex, 0);
    SetWindowTextW(h, now.c_str());
    InvalidateRect(h, nullptr, TRUE);
}

void paintEditor(HWND h) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(h, &ps);
    if (!dc) return;
    RECT client{};
    GetClientRect(h, &client);
    const bool selected = allSelected(h);
    const HBRUSH back = GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    FillRect(dc, &client, back);
    const auto font = reinterpret_cast<HFONT>(GetWindowLongPtrW(h, kFontIndex));
    const HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT inside = client;
    inside.left += tree::kLabelMargin;
    const std::wstring now = text(h);
    DrawTextW(dc, now.c_str(), -1, &inside, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, old);
    EndPaint(h, &ps);
}

}  // namespace

LRESULT CALLBACK treeLabelEditorProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    case WM_CHAR:
        if (wp == 13 || wp == 27) tree::endLabelEdit(GetParent(h), wp == 13);
        else if (wp == 8 || wp >= 32) type(h, static_cast<WCHAR>(wp));
        return 0;
    case WM_KILLFOCUS: tree::endLabelEdit(GetParent(h), true); return 0;
    case WM_SETFONT:
        SetWindowLongPtrW(h, kFontIndex, static_cast<LONG_PTR>(wp));
        if (LOWORD(lp)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return GetWindowLongPtrW(h, kFontIndex);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paintEditor(h); return 0;
    default: return DefWindowProcW(h, m, wp, lp);
    }
}

namespace tree {

HWND openLabelEditor(HWND tree, const RECT& r, const std::wstring& label, HFONT font) {
    const HWND editor = CreateWindowExW(0, L"TreeLabelEditor", label.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER, r.left,
                                        r.top, r.right - r.left, r.bottom - r.top, tree, nullptr, nullptr, nullptr);
    if (!editor) return nullptr;
    SetWindowLongPtrW(editor, kAllSelectedIndex, 1);
    SendMessageW(editor, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetFocus(editor);
    return editor;
}

}  // namespace tree

}  // namespace win32impl
