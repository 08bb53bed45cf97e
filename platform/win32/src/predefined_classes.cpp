// The predefined window classes, registered when a window of one is first created or its
// class is first asked for.
#include "internal.h"
#include "internal_controls.h"

namespace win32impl {

namespace {

struct Predefined {
    const WCHAR* name;
    UINT style;
    WNDPROC proc;
    int wndExtra;
};

LRESULT CALLBACK dialogProc(HWND h, UINT m, WPARAM wp, LPARAM lp) { return DefDlgProcW(h, m, wp, lp); }

// A button keeps its state and font in its extra bytes (button_class.cpp).
const Predefined kPredefined[] = {
    {L"BUTTON", CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS, buttonProc, 2 * sizeof(LONG_PTR)},
    // A combo box keeps its rows by handle (combo_box_state.cpp); its list keeps the combo box.
    {L"COMBOBOX", CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS, comboBoxProc, 0},
    {L"ComboLBox", CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS, comboListProc, sizeof(LONG_PTR)},
    // An edit keeps its text and selection by handle (edit_class.cpp).
    {L"EDIT", CS_DBLCLKS | CS_PARENTDC | CS_GLOBALCLASS, editProc, 0},
    {L"#32770", CS_DBLCLKS | CS_GLOBALCLASS, dialogProc, kDialogClassExtra},
    // A tree keeps its items by handle (tree_view_items.cpp).
    {L"SysTreeView32", CS_DBLCLKS | CS_GLOBALCLASS, treeViewProc, 0},
    // A trackbar keeps its range and position by handle (trackbar_class.cpp).
    {L"msctls_trackbar32", CS_DBLCLKS | CS_GLOBALCLASS, trackbarProc, 0},
};

}  // namespace

std::shared_ptr<WindowClass> predefinedClass(LPCWSTR name) {
    if (!name || IS_INTRESOURCE(name)) return nullptr;
    for (const Predefined& p : kPredefined) {
        if (!equalsNoCase(p.name, name)) continue;
        auto c = std::make_shared<WindowClass>();
        c->name = p.name;
        c->atom = addAtom(c->name);
        c->style = p.style;
        c->proc = p.proc;
        c->wndExtra = p.wndExtra;
        c->cursor = nullptr;
        windowState().classes.push_back(c);
        return c;
    }
    return nullptr;
}

}  // namespace win32impl
