// Editing an item's label in place: the parent agrees with TVN_BEGINLABELEDITW, an EDIT
// child opens over the label, and TVN_ENDLABELEDITW reports its text (null when cancelled).
// Enter, Escape and the loss of its focus end the edit (internal_label_editor.h).
#include "internal_label_editor.h"
#include "internal_tree_view.h"

#include <algorithm>

namespace win32impl::tree {

namespace {

// Ends the tree's edit while the editor is still its open one.
void endIfOpen(HWND editor, bool accept) {
    const HWND tree = GetParent(editor);
    const State* s = stateOf(tree);
    if (s && s->editor == editor) endLabelEdit(tree, accept);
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
    const HWND editor = createLabelEditor(tree, text, s->font, endIfOpen);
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
