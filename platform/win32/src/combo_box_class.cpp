// The COMBOBOX class: a field, a drop-down button, and a "ComboLBox" pop-up list
// (combo_list_class.cpp) made with it. In drop-down-list style the field shows the chosen
// row; in drop-down style (CBS_DROPDOWN) it is an EDIT child the user types into
// (combo_box_edit.cpp). The rows and choice live in its state (combo_box_state.cpp) and are
// answered in combo_box_rows.cpp; choices made by the user go through combo_box_choice.cpp.
// An owner-drawn combo box asks its parent for the row height once, at creation, and has
// the parent draw every list row, and the field of a drop-down list, with WM_DRAWITEM.
#include "internal.h"
#include "internal_combo_box.h"
#include "internal_controls.h"

#include <algorithm>

namespace win32impl {

namespace {

using namespace combo;

bool supportedStyle(DWORD style) {
    const DWORD kind = style & 0x3;
    return (kind == CBS_DROPDOWNLIST || kind == CBS_DROPDOWN) && !(style & (CBS_OWNERDRAWVARIABLE | CBS_SORT));
}

// WM_MEASUREITEM to the parent, once, for the height of every row.
void measureRows(HWND h, State& s) {
    RECT client{};
    GetClientRect(h, &client);
    MEASUREITEMSTRUCT measure{ODT_COMBOBOX,
                              static_cast<UINT>(GetDlgCtrlID(h)),
                              0,
                              static_cast<UINT>(client.right - client.left),
                              static_cast<UINT>(s.itemHeight),
                              0};
    if (const HWND parent = GetParent(h))
        SendMessageW(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    if (State* now = stateOf(h); now && measure.itemHeight > 0) now->itemHeight = static_cast<int>(measure.itemHeight);
}

LRESULT create(HWND h, const CREATESTRUCTW* cs) {
    State& s = addState(h);
    // A list never takes the activation from the window the combo box is in.
    s.list = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, L"ComboLBox", nullptr, WS_POPUP | WS_BORDER, 0, 0, 0,
                             0, h, nullptr, cs->hInstance, h);
    if (!s.list) return -1;
    // The rows' height sizes the button, so the edit is placed after it is known.
    if (ownerDrawn(h)) measureRows(h, s);
    State* now = stateOf(h);
    if (!now) return -1;
    if ((cs->style & 0x3) == CBS_DROPDOWN && !createEdit(h, *now, cs->hInstance)) return -1;
    return 0;
}

void drawButton(HDC dc, RECT r, const State& s) {
    FillRect(dc, &r, GetSysColorBrush(s.dropped ? COLOR_BTNSHADOW : COLOR_BTNFACE));
    // A downward triangle, one row of pixels at a time: 4 rows at the default row height,
    // more as the rows grow with the owner's scale.
    const LONG rows = std::max(1, MulDiv(4, s.itemHeight, kDefaultItemHeight));
    const LONG cx = (r.left + r.right) / 2;
    const LONG cy = (r.top + r.bottom) / 2 - rows / 2;
    for (LONG row = 0; row < rows; ++row) {
        const RECT line{cx - rows + row, cy + row, cx + rows - row, cy + row + 1};
        FillRect(dc, &line, GetSysColorBrush(COLOR_BTNTEXT));
    }
}

void drawFieldText(HDC dc, RECT r, const std::wstring& text, bool highlighted, bool enabled) {
    FillRect(dc, &r, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(!enabled ? COLOR_GRAYTEXT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT textRect{r.left + 2, r.top, r.right, r.bottom};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (highlighted) DrawFocusRect(dc, &r);
}

void paint(HWND h) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(h, &ps);
    if (!dc) return;
    State* s = stateOf(h);
    if (s) {
        const bool enabled = IsWindowEnabled(h) != FALSE;
        const bool highlighted = s->focused && !s->dropped && enabled;
        const int row = s->selected;
        const Item* item =
            row >= 0 && row < static_cast<int>(s->items.size()) ? &s->items[static_cast<std::size_t>(row)] : nullptr;
        const std::wstring text = item ? item->text : std::wstring();
        const RECT field = fieldRect(h);
        RECT client{};
        GetClientRect(h, &client);
        FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
        drawButton(dc, buttonRect(h), *s);
        if (s->edit) {  // the edit child draws the field
            EndPaint(h, &ps);
            return;
        }
        const HGDIOBJ oldFont = s->font ? SelectObject(dc, s->font) : nullptr;
        if (ownerDrawn(h)) {
            DRAWITEMSTRUCT draw{};
            draw.CtlType = ODT_COMBOBOX;
            draw.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
            draw.itemID = static_cast<UINT>(row);
            draw.itemAction = ODA_DRAWENTIRE;
            draw.itemState =
                ODS_COMBOBOXEDIT | (highlighted ? ODS_SELECTED | ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
            draw.hwndItem = h;
            draw.hDC = dc;
            draw.rcItem = field;
            draw.itemData = item ? item->data : 0;
            if (const HWND parent = GetParent(h))
                SendMessageW(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        } else {
            drawFieldText(dc, field, text, highlighted, enabled);
        }
        if (oldFont) SelectObject(dc, oldFont);
    }
    EndPaint(h, &ps);
}

// The row a navigation key leads to from `current`; -1 for other keys or an empty list.
int rowAfterKey(int key, int current, int count) {
    if (count == 0) return -1;
    switch (key) {
    case VK_DOWN:
        return current < 0 ? 0 : std::min(current + 1, count - 1);
    case VK_UP:
        return current < 0 ? 0 : std::max(current - 1, 0);
    case VK_HOME:
        return 0;
    case VK_END:
        return count - 1;
    default:
        return -1;
    }
}

void keyDown(HWND h, int key) {
    State* s = stateOf(h);
    if (!s) return;
    if (key == VK_F4) {
        if (s->dropped)
            closeList(h, true);
        else
            openList(h);
        return;
    }
    if (s->dropped && (key == VK_RETURN || key == VK_ESCAPE)) {
        closeList(h, key == VK_RETURN);
        return;
    }
    const int count = static_cast<int>(s->items.size());
    const int row = rowAfterKey(key, s->dropped ? s->hot : s->selected, count);
    if (row < 0) return;
    if (!s->dropped) {
        chooseClosed(h, row);
        return;
    }
    s->hot = row;
    showHot(*s);
    InvalidateRect(s->list, nullptr, TRUE);
}

void setFocused(HWND h, bool focused) {
    State* s = stateOf(h);
    if (!s) return;
    if (!focused && s->dropped) closeList(h, false);
    if (!(s = stateOf(h))) return;
    s->focused = focused;
    InvalidateRect(h, nullptr, FALSE);
    notify(h, focused ? CBN_SETFOCUS : CBN_KILLFOCUS);
}

}  // namespace

LRESULT CALLBACK comboBoxProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_NCCREATE:
        if (!supportedStyle(static_cast<DWORD>(reinterpret_cast<const CREATESTRUCTW*>(lp)->style))) {
            SetLastError(ERROR_INVALID_PARAMETER);  // no simple, sorted or variable-height combo boxes
            return FALSE;
        }
        return DefWindowProcW(h, m, wp, lp);
    case WM_CREATE:
        return create(h, reinterpret_cast<const CREATESTRUCTW*>(lp));
    case WM_DESTROY:
        if (State* s = stateOf(h); s && IsWindow(s->list)) DestroyWindow(s->list);
        return 0;
    case WM_NCDESTROY:
        eraseState(h);
        return DefWindowProcW(h, m, wp, lp);
    default:
        break;
    }
    State* s = stateOf(h);
    if (!s) return DefWindowProcW(h, m, wp, lp);
    LRESULT result = 0;
    if (editMessage(h, *s, m, wp, lp, &result)) return result;
    if (!(s = stateOf(h))) return DefWindowProcW(h, m, wp, lp);
    if (rowMessage(h, *s, m, wp, lp, &result)) return result;
    switch (m) {
    case CB_SHOWDROPDOWN:
        if (wp)
            openList(h);
        else
            closeList(h, false);
        return TRUE;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (s->dropped ? DLGC_WANTALLKEYS : 0);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (const HWND takesFocus = s->edit ? s->edit : h; GetFocus() != takesFocus) SetFocus(takesFocus);
        if (State* now = stateOf(h); now && now->dropped)
            closeList(h, false);
        else if (now)
            openList(h);
        return 0;
    case WM_KEYDOWN:
        keyDown(h, static_cast<int>(wp));
        return 0;
    case WM_CHAR:
        if (wp >= 0x20) typeAhead(h, static_cast<WCHAR>(wp));
        return 0;
    case WM_SETFOCUS:
        setFocused(h, true);
        return 0;
    case WM_KILLFOCUS:
        setFocused(h, false);
        return 0;
    case WM_ENABLE:
        if (!wp) closeList(h, false);
        InvalidateRect(h, nullptr, FALSE);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wp);
        if (LOWORD(lp)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:  // the parent colours the combo box's parts
        if (const HWND parent = GetParent(h)) return SendMessageW(parent, m, wp, lp);
        return 0;
    case WM_PAINT:
        paint(h);
        return 0;
    default:
        return DefWindowProcW(h, m, wp, lp);
    }
}

}  // namespace win32impl

extern "C" {

BOOL WINAPI GetComboBoxInfo(HWND hwndCombo, PCOMBOBOXINFO pcbi) {
    const win32impl::combo::State* s = win32impl::combo::stateOf(hwndCombo);
    if (!s || !pcbi || pcbi->cbSize != sizeof(COMBOBOXINFO)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    pcbi->rcItem = win32impl::combo::fieldRect(hwndCombo);
    pcbi->rcButton = win32impl::combo::buttonRect(hwndCombo);
    pcbi->stateButton = s->dropped ? STATE_SYSTEM_PRESSED : 0;
    pcbi->hwndCombo = hwndCombo;
    pcbi->hwndItem = s->edit ? s->edit : hwndCombo;
    pcbi->hwndList = s->list;
    return TRUE;
}

}  // extern "C"
