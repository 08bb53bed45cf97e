// Editing an item's label in place. The EDIT child exists, hidden, while the parent is asked
// (LVN_BEGINLABELEDITW), so the parent may read and subclass it there; once agreed it is
// placed over the label with SetWindowPos (so a subclass sees WM_WINDOWPOSCHANGING), shown,
// and placed again after every change of its text. LVN_ENDLABELEDITW reports its text (null
// when cancelled). Enter, Escape and the loss of its focus end the edit
// (internal_label_editor.h).
#include "internal_label_editor.h"
#include "internal_list_view.h"

namespace win32impl::list {

namespace {

// Ends the list's edit while the editor is still its open one.
void endIfOpen(HWND editor, bool accept) {
    const HWND list = GetParent(editor);
    const State* s = stateOf(list);
    if (s && s->editor == editor) endLabelEdit(list, accept);
}

NMLVDISPINFOW editRecord(const State& s, int index) {
    NMLVDISPINFOW info{};
    info.item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    info.item.iItem = index;
    info.item.state = s.items[static_cast<std::size_t>(index)].state;
    info.item.lParam = s.items[static_cast<std::size_t>(index)].param;
    return info;
}

void destroyEditor(HWND editor) {
    if (IsWindow(editor)) DestroyWindow(editor);
}

}  // namespace

// Puts the open editor over its item's label.
void placeEditor(HWND list) {
    const State* s = stateOf(list);
    RECT label{};
    if (!s || !s->editor || !itemRect(list, *s, s->editItem, LVIR_LABEL, &label)) return;
    SetWindowPos(s->editor, nullptr, label.left, label.top, label.right - label.left, label.bottom - label.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND beginLabelEdit(HWND list, int index) {
    State* s = stateOf(list);
    if (!s || !valid(*s, index)) return nullptr;
    if (s->editor) {
        endLabelEdit(list, true);
        if (!(s = stateOf(list)) || !valid(*s, index)) return nullptr;
    }
    SetFocus(list);
    if (!(s = stateOf(list)) || !valid(*s, index)) return nullptr;
    ensureVisible(list, *s, index);
    std::wstring text = textOf(s->items[static_cast<std::size_t>(index)], 0);
    const HWND editor = createLabelEditor(list, text, s->font, endIfOpen);
    if (!editor) return nullptr;
    s->editor = editor;
    s->editItem = index;
    NMLVDISPINFOW info = editRecord(*s, index);
    info.item.pszText = text.data();
    info.item.cchTextMax = static_cast<int>(text.size() + 1);
    const bool refused = notify(list, LVN_BEGINLABELEDITW, info.hdr) != 0;
    s = stateOf(list);
    if (refused || !s || s->editor != editor || !valid(*s, s->editItem)) {
        if (s && s->editor == editor) {
            s->editor = nullptr;
            s->editItem = -1;
        }
        destroyEditor(editor);
        return nullptr;
    }
    placeEditor(list);
    ShowWindow(editor, SW_SHOW);
    SetFocus(editor);
    SendMessageW(editor, EM_SETSEL, 0, -1);
    return IsWindow(editor) ? editor : nullptr;
}

void endLabelEdit(HWND list, bool accept) {
    State* s = stateOf(list);
    if (!s || !s->editor) return;
    // Forget the editor first: moving the focus away from it below ends nothing twice.
    const HWND editor = s->editor;
    const int index = s->editItem;
    s->editor = nullptr;
    s->editItem = -1;
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(editor)), L'\0');
    GetWindowTextW(editor, text.data(), static_cast<int>(text.size() + 1));
    if (GetFocus() == editor) SetFocus(list);
    if ((s = stateOf(list)) && valid(*s, index)) {
        NMLVDISPINFOW info = editRecord(*s, index);
        info.item.pszText = accept ? text.data() : nullptr;
        info.item.cchTextMax = accept ? static_cast<int>(text.size() + 1) : 0;
        const bool keep = notify(list, LVN_ENDLABELEDITW, info.hdr) != 0;
        if ((s = stateOf(list)) && accept && keep && valid(*s, index)) {
            Item& item = s->items[static_cast<std::size_t>(index)];
            if (item.texts.empty()) item.texts.resize(1);
            item.texts[0] = text;
            InvalidateRect(list, nullptr, TRUE);
        }
    }
    destroyEditor(editor);
}

}  // namespace win32impl::list
