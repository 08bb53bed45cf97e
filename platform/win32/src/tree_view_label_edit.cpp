// Editing an item's label in place: the parent agrees with TVN_BEGINLABELEDITW, an EDIT
// child opens over the label, and TVN_ENDLABELEDITW reports its text (null when cancelled).
// An EDIT neither ends itself on Enter nor wants Enter and Escape in a dialog, so the tree
// subclasses it for those keys and for the loss of its focus.
#include "internal_tree_view.h"

#include <algorithm>

namespace win32impl::tree {

namespace {

// The edit's own procedure, kept on the edit while the tree's subclass is in place.
constexpr const WCHAR* kEditProcProperty = L"win32impl.tree.editProc";

LRESULT CALLBACK labelEditorProc(HWND editor, UINT m, WPARAM wp, LPARAM lp) {
    const auto editProc = reinterpret_cast<WNDPROC>(GetPropW(editor, kEditProcProperty));
    if (!editProc) return DefWindowProcW(editor, m, wp, lp);
    const auto endsOpenEdit = [editor](bool accept) {
        const HWND tree = GetParent(editor);
        const State* s = stateOf(tree);
        if (s && s->editor == editor) endLabelEdit(tree, accept);
    };
    switch (m) {
    case WM_GETDLGCODE: return CallWindowProcW(editProc, editor, m, wp, lp) | DLGC_WANTALLKEYS;
    case WM_CHAR:
        if (wp != VK_RETURN && wp != VK_ESCAPE) break;
        endsOpenEdit(wp == VK_RETURN);
        return 0;
    case WM_KILLFOCUS: {
        const LRESULT result = CallWindowProcW(editProc, editor, m, wp, lp);
        endsOpenEdit(true);
        return result;
    }
    case WM_NCDESTROY:
        RemovePropW(editor, kEditProcProperty);
        SetWindowLongPtrW(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(editProc));
        break;
    default: break;
    }
    return CallWindowProcW(editProc, editor, m, wp, lp);
}

// A hidden EDIT child of the tree holding `text`, subclassed for Enter, Escape and focus
// loss; null when it could not be made. It is placed and shown once the parent agrees.
HWND createEditor(HWND tree, const std::wstring& text, HFONT font) {
    const HWND editor = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                        tree, nullptr, nullptr, nullptr);
    if (!editor) return nullptr;
    const LONG_PTR editProc = GetWindowLongPtrW(editor, GWLP_WNDPROC);
    SetPropW(editor, kEditProcProperty, reinterpret_cast<HANDLE>(editProc));
    SetWindowLongPtrW(editor, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(labelEditorProc));
    SendMessageW(editor, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return editor;
}

// Forgets and destroys an editor the parent refused or took away during its notification.
void dropEditor(HWND tree, HWND editor) {
    if (State* s = stateOf(tree); s && s->editor == editor) {
        s->editor = nullptr;
        s->editItem = 0;
    }
    if (IsWindow(editor)) DestroyWindow(editor);
}

// The record of the label-edit notifications; the caller points it at the text.
NMTVDISPINFOW editRecord(const State& s, const Item& item) {
    NMTVDISPINFOW info{};
    info.item = describe(s, &item);
    info.item.mask |= TVIF_TEXT;
    return info;
}

}  // namespace

HWND beginLabelEdit(HWND tree, HTREEITEM handle) {
    State* s = stateOf(tree);
    if (!s || !find(*s, handle)) return nullptr;
    if (s->editor) {
        endLabelEdit(tree, true);
        if (!(s = stateOf(tree)) || !find(*s, handle)) return nullptr;
    }
    SetFocus(tree);
    if (!(s = stateOf(tree)) || !find(*s, handle)) return nullptr;
    std::wstring text = find(*s, handle)->text;
    // The editor exists while the parent decides, so TVM_GETEDITCONTROL answers it there.
    const HWND editor = createEditor(tree, text, s->font);
    if (!editor || !(s = stateOf(tree))) return nullptr;
    s->editor = editor;
    s->editItem = reinterpret_cast<std::uintptr_t>(handle);
    NMTVDISPINFOW info = editRecord(*s, *find(*s, handle));
    info.item.pszText = text.data();
    info.item.cchTextMax = static_cast<int>(text.size() + 1);
    const bool refused = notify(tree, TVN_BEGINLABELEDITW, info.hdr) != 0;
    s = stateOf(tree);
    if (refused || !s || s->editor != editor || !find(*s, handle) || !IsWindow(editor)) {
        dropEditor(tree, editor);
        return nullptr;
    }
    ensureVisible(tree, *s, *find(*s, handle));
    placeEditor(tree);
    ShowWindow(editor, SW_SHOWNOACTIVATE);
    SendMessageW(editor, EM_SETSEL, 0, -1);
    SetFocus(editor);
    return editor;
}

void placeEditor(HWND tree) {
    State* s = stateOf(tree);
    Item* item = s && s->editor ? find(*s, reinterpret_cast<HTREEITEM>(s->editItem)) : nullptr;
    if (!item) return;
    RECT label{};
    itemRect(tree, *s, *item, true, &label);
    RECT client{};
    GetClientRect(tree, &client);
    const HWND editor = s->editor;
    std::wstring typed(static_cast<std::size_t>(GetWindowTextLengthW(editor)), L'\0');
    GetWindowTextW(editor, typed.data(), static_cast<int>(typed.size() + 1));
    const int wanted = std::max(measureText(*s, typed) + 2 * kLabelMargin, 8 * s->rowHeight);
    label.right = std::max(label.right, std::min(client.right, label.left + wanted));
    // Through SetWindowPos, so a subclass of the editor sees WM_WINDOWPOSCHANGING.
    SetWindowPos(editor, nullptr, label.left, label.top, label.right - label.left, label.bottom - label.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void endLabelEdit(HWND tree, bool accept) {
    State* s = stateOf(tree);
    if (!s || !s->editor) return;
    // Forget the editor first: moving the focus away from it below ends nothing twice.
    const HWND editor = s->editor;
    const auto handle = reinterpret_cast<HTREEITEM>(s->editItem);
    s->editor = nullptr;
    s->editItem = 0;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(editor)), L'\0');
    GetWindowTextW(editor, text.data(), static_cast<int>(text.size() + 1));
    if (GetFocus() == editor) SetFocus(tree);
    if ((s = stateOf(tree))) {
        if (Item* item = find(*s, handle)) {
            NMTVDISPINFOW info = editRecord(*s, *item);
            info.item.pszText = accept ? text.data() : nullptr;
            info.item.cchTextMax = accept ? static_cast<int>(text.size() + 1) : 0;
            const bool keep = notify(tree, TVN_ENDLABELEDITW, info.hdr) != 0;
            if ((s = stateOf(tree)) && accept && keep) {
                if ((item = find(*s, handle))) item->text = text;
                InvalidateRect(tree, nullptr, TRUE);
            }
        }
    }
    DestroyWindow(editor);
}

}  // namespace win32impl::tree
