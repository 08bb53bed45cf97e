// The items of each list control, kept by window handle: their texts and states, the
// selection and focus with the LVN_ITEMCHANGED they cause, and deletion.
#include "internal_list_view.h"

#include <win32/testing_list_view.h>

#include "internal_control_states.h"

namespace win32impl::list {

namespace {

// One State is kept per list window and found by its handle.
ControlStates<State>& states() { return ControlStates<State>::instance(); }

// One item's state change, announced when it changes anything.
void changeOne(HWND list, int index, UINT state, UINT mask) {
    State* s = stateOf(list);
    if (!s || !valid(*s, index)) return;
    Item& item = s->items[static_cast<std::size_t>(index)];
    const UINT old = item.state;
    item.state = (old & ~mask) | (state & mask);
    // When nothing changes, there is no repaint and no LVN_ITEMCHANGED.
    if (item.state == old) return;
    InvalidateRect(list, nullptr, FALSE);
    NMLISTVIEW record{};
    record.iItem = index;
    record.uOldState = old;
    record.uNewState = item.state;
    record.uChanged = LVIF_STATE;
    record.lParam = item.param;
    // uChanged is only LVIF_STATE, and the parent gets the old and new state bits.
    notify(list, LVN_ITEMCHANGED, record.hdr);
}

// Takes the given bits from every item but `keep`, in index order.
void clearOthers(HWND list, int keep, UINT bits) {
    // The state is re-read at each index, because each changeOne notifies the parent, which may
    // delete items or the list. The loop stops at the first index past the end.
    for (int i = 0;; ++i) {
        const State* s = stateOf(list);
        if (!s || !valid(*s, i)) return;
        if (i != keep && (s->items[static_cast<std::size_t>(i)].state & bits)) changeOne(list, i, 0, bits);
    }
}

}  // namespace

State* stateOf(HWND list) { return states().find(list); }

State& addState(HWND list) {
    State& state = states().add(list);
    state.list = list;
    return state;
}

void eraseState(HWND list) { states().erase(list); }

bool valid(const State& s, int index) { return index >= 0 && index < static_cast<int>(s.items.size()); }

LRESULT notify(HWND list, UINT code, NMHDR& header) {
    header.hwndFrom = list;
    // idFrom is the list's control ID; the notification goes to the direct parent, and 0 comes
    // back when there is none.
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(list));
    header.code = code;
    const HWND parent = GetParent(list);
    return parent ? SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

BOOL setItemState(HWND list, int index, UINT state, UINT mask) {
    const State* s = stateOf(list);
    if (!s) return FALSE;
    // An index of -1 changes every item in turn, with no clearing for single selection or focus,
    // and returns TRUE when the loop ends.
    if (index == -1) {
        for (int i = 0;; ++i) {
            const State* live = stateOf(list);
            if (!live || !valid(*live, i)) return TRUE;
            changeOne(list, i, state, mask);
        }
    }
    if (!valid(*s, index)) return FALSE;
    const bool single = (GetWindowLongPtrW(list, GWL_STYLE) & LVS_SINGLESEL) != 0;
    UINT taken = 0;
    // Other items lose the selection only under LVS_SINGLESEL, while focus is always taken from
    // them. The clearing comes before the target changes, so the parent hears the old item lose
    // the bit first.
    if (single && (mask & state & LVIS_SELECTED)) taken |= LVIS_SELECTED;
    if (mask & state & LVIS_FOCUSED) taken |= LVIS_FOCUSED;
    if (taken) clearOthers(list, index, taken);
    changeOne(list, index, state, mask);
    return TRUE;
}

int nextItem(const State& s, int start, UINT relation) {
    // Only the selected and focused bits filter the search. It starts just after start, or at 0
    // when start is negative, so nextItem(s, 2, LVNI_SELECTED) looks from 3.
    const UINT wanted = relation & (LVNI_SELECTED | LVNI_FOCUSED);
    for (int i = start < 0 ? 0 : start + 1; i < static_cast<int>(s.items.size()); ++i)
        if ((s.items[static_cast<std::size_t>(i)].state & wanted) == wanted) return i;
    return -1;
}

BOOL deleteItems(HWND list, int index) {
    State* s = stateOf(list);
    if (!s || (index != -1 && !valid(*s, index))) return FALSE;
    // An edit on the deleted item, or any edit when all items go, is cancelled first. The parent's
    // LVN_ENDLABELEDITW may change the state, hence the lookup and the second check.
    if (s->editor && (index == -1 || index == s->editItem)) {
        endLabelEdit(list, false);
        if (!(s = stateOf(list))) return FALSE;
    }
    if (index == -1) {
        s->items.clear();
    } else {
        if (!valid(*s, index)) return FALSE;
        s->items.erase(s->items.begin() + index);
        // An edit on a later item moves up one row along with it.
        if (s->editItem > index) --s->editItem;
    }
    s->pressItem = -1;
    // The top index is clamped again to the new item count.
    scrollTo(list, *s, topIndex(list));
    InvalidateRect(list, nullptr, TRUE);
    return TRUE;
}

std::wstring textOf(const Item& item, int column) {
    // Columns that were never set read as empty.
    return column >= 0 && column < static_cast<int>(item.texts.size()) ? item.texts[static_cast<std::size_t>(column)]
                                                                        : std::wstring();
}

}  // namespace win32impl::list

namespace win32::testing {

// Builds a snapshot for tests; column titles are read through a 256-character buffer.
ListViewState listViewState(HWND list) {
    using namespace win32impl::list;
    ListViewState out;
    const State* s = stateOf(list);
    if (!s) return out;
    for (int c = 0; c < columnCount(*s); ++c) {
        wchar_t title[256]{};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = title;
        item.cchTextMax = 256;
        SendMessageW(s->header, HDM_GETITEMW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&item));
        out.columns.push_back({columnWidth(*s, c), title});
    }
    for (const Item& item : s->items) out.items.push_back({item.texts, item.state});
    out.topIndex = topIndex(list);
    out.rowHeight = s->rowHeight;
    out.editor = s->editor;
    out.editItem = s->editItem;
    return out;
}

}  // namespace win32::testing
