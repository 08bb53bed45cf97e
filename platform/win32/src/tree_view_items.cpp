// The items of each tree control, kept by window handle: inserting, removing, the rows
// they show and their records as the item messages read and write them.
#include "internal_tree_view.h"

#include <algorithm>

#include "internal_control_states.h"

namespace win32impl::tree {

namespace {

// One State per tree window, kept in the shared per-control registry.
ControlStates<State>& states() { return ControlStates<State>::instance(); }

// These pseudo-handles never name an item, so find() rejects them before looking them up.
bool isSpecial(HTREEITEM h) { return h == nullptr || h == TVI_ROOT || h == TVI_FIRST || h == TVI_LAST; }

// Collects the item and all its descendants in pre-order, so removal can erase the whole subtree
// by id.
void collect(Item* item, std::vector<std::uintptr_t>& ids) {
    ids.push_back(item->id);
    for (Item* child : item->children) collect(child, ids);
}

// Depth-first, and children are listed only under expanded items. That gives the display order of
// the shown rows.
void addRows(const std::vector<Item*>& level, std::vector<Item*>& out) {
    for (Item* item : level) {
        out.push_back(item);
        if (item->expanded) addRows(item->children, out);
    }
}

}  // namespace

State* stateOf(HWND tree) { return states().find(tree); }

State& addState(HWND tree) {
    State& state = states().add(tree);
    state.tree = tree;
    return state;
}

void eraseState(HWND tree) { states().erase(tree); }

// An item's handle is its id reinterpreted, which is also its key in s.items.
Item* find(State& s, HTREEITEM handle) {
    if (isSpecial(handle)) return nullptr;
    const auto it = s.items.find(reinterpret_cast<std::uintptr_t>(handle));
    return it == s.items.end() ? nullptr : it->second.get();
}

std::vector<Item*>& siblingsOf(State& s, Item* item) { return item->parent ? item->parent->children : s.roots; }

Item* insert(State& s, const TVINSERTSTRUCTW& in) {
    Item* parent = nullptr;
    if (in.hParent != nullptr && in.hParent != TVI_ROOT) {
        // An unknown parent handle fails the insert before anything is created.
        parent = find(s, in.hParent);
        if (!parent) return nullptr;
    }
    auto owned = std::make_unique<Item>();
    Item* item = owned.get();
    // Each insert takes the next counter value as its id, and so as its handle.
    item->id = s.nextId++;
    item->parent = parent;
    apply(*item, in.item);
    std::vector<Item*>& level = parent ? parent->children : s.roots;
    auto at = level.end();  // TVI_LAST, and a sibling that is not one of this level
    if (in.hInsertAfter == TVI_FIRST) {
        at = level.begin();
    } else if (Item* after = find(s, in.hInsertAfter)) {
        const auto it = std::find(level.begin(), level.end(), after);
        if (it != level.end()) at = it + 1;
    }
    level.insert(at, item);
    // s.items owns the item; the level vectors and the shown rows hold plain pointers to it.
    s.items.emplace(item->id, std::move(owned));
    rowsChanged(s);
    return item;
}

// A null item clears the whole tree. The return value tells whether the selected item was among
// those removed, since the selection is then null.
bool remove(State& s, Item* item) {
    // Marked stale first, since the shown rows are about to lose items.
    rowsChanged(s);
    std::vector<std::uintptr_t> ids;
    if (item) {
        collect(item, ids);
        auto& level = siblingsOf(s, item);
        level.erase(std::find(level.begin(), level.end(), item));
    } else {
        for (Item* root : s.roots) collect(root, ids);
        s.roots.clear();
    }
    bool selectionGone = false;
    for (std::uintptr_t id : ids) {
        if (s.selected && s.selected->id == id) {
            s.selected = nullptr;
            selectionGone = true;
        }
        // Clearing pressItem keeps a later mouse move from starting a drag on a deleted item.
        if (s.pressItem == id) s.pressItem = 0;
        s.items.erase(id);
    }
    return selectionGone;
}

int depthOf(const Item* item) {
    int depth = 0;
    for (const Item* p = item->parent; p; p = p->parent) ++depth;
    return depth;
}

// The shown rows are cached until rowsChanged(). Each rebuild bumps rowsListing and stamps every
// shown item with it, so an item hidden since keeps an old stamp.
const std::vector<Item*>& rows(const State& s) {
    if (!s.shownRowsKnown) {
        s.shownRows.clear();
        addRows(s.roots, s.shownRows);
        ++s.rowsListing;
        for (std::size_t row = 0; row < s.shownRows.size(); ++row) {
            s.shownRows[row]->row = static_cast<int>(row);
            s.shownRows[row]->rowListing = s.rowsListing;
        }
        s.shownRowsKnown = true;
    }
    return s.shownRows;
}

void rowsChanged(State& s) { s.shownRowsKnown = false; }

int rowOf(const State& s, const Item* item) {
    // Refreshes the cache first. An item whose stamp is not the current listing is not shown, and
    // gets -1.
    rows(s);
    return item->rowListing == s.rowsListing ? item->row : -1;
}

void fill(const State& s, const Item& item, TVITEMW& out) {
    if (out.mask & TVIF_TEXT) {
        if (out.pszText && out.cchTextMax > 0) {
            // Truncates to fit the buffer with its terminator. With cchTextMax 4 and text
            // "abcdef", "abc" is copied.
            const std::size_t n = std::min(item.text.size(), static_cast<std::size_t>(out.cchTextMax - 1));
            std::copy_n(item.text.data(), n, out.pszText);
            out.pszText[n] = L'\0';
        }
    }
    if (out.mask & TVIF_PARAM) out.lParam = item.param;
    // A cChildren value set through TVIF_CHILDREN overrides the count; otherwise the answer is 1
    // when the item has children.
    if (out.mask & TVIF_CHILDREN) out.cChildren = item.childrenFlag.value_or(item.children.empty() ? 0 : 1);
    if (out.mask & TVIF_STATE) {
        const UINT state = (s.selected == &item ? TVIS_SELECTED : 0u) | (item.expanded ? TVIS_EXPANDED : 0u);
        // Only the bits the caller asked for in stateMask are reported.
        out.state = state & out.stateMask;
    }
}

TVITEMW describe(const State& s, const Item* item) {
    TVITEMW out{};
    if (!item) return out;
    // The record the notifications carry: handle, lParam, and the selected and expanded bits. A
    // null item gives an all-empty record.
    out.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    out.hItem = item->handle();
    out.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
    fill(s, *item, out);
    return out;
}

void apply(Item& item, const TVITEMW& in) {
    if (in.mask & TVIF_TEXT) item.text = in.pszText ? std::wstring(in.pszText) : std::wstring();
    if (in.mask & TVIF_PARAM) item.param = in.lParam;
    if (in.mask & TVIF_CHILDREN) item.childrenFlag = in.cChildren;
    // Of the state bits, only TVIS_EXPANDED is applied here, and only when stateMask includes it.
    if ((in.mask & TVIF_STATE) && (in.stateMask & TVIS_EXPANDED)) item.expanded = (in.state & TVIS_EXPANDED) != 0;
}

}  // namespace win32impl::tree
