// A parent window with a "SysTreeView32" control in it, the notifications the parent got
// from it, its answers to them, and helpers to build items.
#pragma once

#include "window_fixture.h"

#include <commctrl.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tree_test {

using namespace winmgr_test;

// One WM_NOTIFY the parent got, with what the tests read of its record.
struct Note {
    UINT code = 0;
    UINT action = 0;
    HTREEITEM oldItem = nullptr;
    // For custom-draw notes this holds the dwItemSpec cast to an item handle.
    HTREEITEM newItem = nullptr;  // also the item of label-edit and custom-draw notifications
    POINT drag{};
    std::optional<std::wstring> text;  // TVN_ENDLABELEDITW: null when the edit was cancelled
    // NM_CUSTOMDRAW
    DWORD stage = 0;
    RECT rc{};
    LPARAM itemParam = 0;
    UINT itemState = 0;
    COLORREF textColour = 0;
};

// SetUp routes every WM_NOTIFY the parent gets through answerNotify, which records it, runs
// onNotify, and answers from the maps.
class TreeTest : public WindowTest {
protected:
    static constexpr int kId = 9;
    static constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                    TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS;

    void SetUp() override {
        WindowTest::SetUp();
        // Other messages return false and leave the result unset.
        handler() = [this](HWND, UINT m, WPARAM, LPARAM lp, LRESULT* r) {
            if (m != WM_NOTIFY) return false;
            *r = answerNotify(reinterpret_cast<NMHDR*>(lp));
            return true;
        };
        parent = topLevel({100, 100, 500, 500});
        tree = makeTree();
    }

    // The default rectangle is 200 x 202, so with WS_BORDER the client is 198 x 200, as the
    // custom-draw tests expect.
    HWND makeTree(DWORD style = kStyle, RECT r = {10, 10, 210, 212}) {
        return CreateWindowExW(0, WC_TREEVIEWW, nullptr, style, r.left, r.top, r.right - r.left, r.bottom - r.top,
                               parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)), nullptr, nullptr);
    }

    // The item is added with its text and lParam only. Its handle is returned, or null if the
    // insert fails.
    HTREEITEM add(const wchar_t* text, HTREEITEM under = TVI_ROOT, HTREEITEM after = TVI_LAST, LPARAM param = 0) {
        TVINSERTSTRUCTW in{};
        in.hParent = under;
        in.hInsertAfter = after;
        in.item.mask = TVIF_TEXT | TVIF_PARAM;
        in.item.pszText = const_cast<wchar_t*>(text);
        in.item.lParam = param;
        return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&in)));
    }

    HTREEITEM next(HTREEITEM item, UINT relation) const {
        return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    }
    // A null item with TVGN_CARET asks for the selected item.
    HTREEITEM selection() const { return next(nullptr, TVGN_CARET); }
    BOOL select(HTREEITEM item) { return static_cast<BOOL>(SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item))); }
    BOOL expand(HTREEITEM item, UINT action) { return static_cast<BOOL>(SendMessageW(tree, TVM_EXPAND, action, reinterpret_cast<LPARAM>(item))); }

    std::wstring text(HTREEITEM item) const {
        wchar_t buffer[128]{};
        TVITEMW record{};
        record.mask = TVIF_TEXT | TVIF_HANDLE;
        record.hItem = item;
        record.pszText = buffer;
        record.cchTextMax = 128;
        // A failed TVM_GETITEMW, for example for a deleted handle, gives "<dead>" instead of an
        // empty buffer. Text longer than 127 characters is cut to the buffer.
        return SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record)) ? buffer : L"<dead>";
    }

    UINT state(HTREEITEM item) const {
        TVITEMW record{};
        record.mask = TVIF_STATE | TVIF_HANDLE;
        record.hItem = item;
        // Only the selected and expanded bits are asked for, so other state bits read as 0.
        record.stateMask = TVIS_SELECTED | TVIS_EXPANDED;
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
        return record.state;
    }

    // The item's text rectangle (or whole row) in the tree's client area; all -1 when hidden.
    RECT itemRect(HTREEITEM item, bool textOnly = true) const {
        RECT r{};
        // TVM_GETITEMRECT takes the item handle in the first bytes of the RECT it fills, so the
        // handle's bytes are copied there before the send.
        std::memcpy(&r, &item, sizeof item);
        if (!SendMessageW(tree, TVM_GETITEMRECT, textOnly, reinterpret_cast<LPARAM>(&r))) return RECT{-1, -1, -1, -1};
        return r;
    }

    // Integer division rounds each coordinate toward zero.
    static POINT centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // This measures the first root item's text rectangle. With no root item, or a hidden one, both
    // edges are -1 and the height is 0.
    int rowHeight() const { return itemRect(next(nullptr, TVGN_ROOT)).bottom - itemRect(next(nullptr, TVGN_ROOT)).top; }

    // The notification codes the parent got, in order, from the note `first` on.
    std::vector<UINT> codes(std::size_t first = 0, bool withCustomDraw = false) const {
        std::vector<UINT> out;
        for (std::size_t i = first; i < notes.size(); ++i)
            if (withCustomDraw || notes[i].code != NM_CUSTOMDRAW) out.push_back(notes[i].code);
        return out;
    }
    std::vector<Note> notesOf(UINT code) const {
        std::vector<Note> out;
        for (const Note& n : notes)
            if (n.code == code) out.push_back(n);
        return out;
    }

    HWND parent = nullptr;
    HWND tree = nullptr;
    std::vector<Note> notes;
    std::map<UINT, LRESULT> answers;            // the parent's answer per code (else 0)
    std::map<DWORD, LRESULT> customDrawAnswers;  // per custom-draw stage (else CDRF_DODEFAULT)
    std::function<void(const NMHDR&)> onNotify;  // runs inside the parent's handling

private:
    // The sender's handle and id are checked on every notification. The note is stored before
    // onNotify runs, so a handler that destroys the tree still leaves a record. The answer is
    // looked up afterwards, so onNotify may change the maps in time for its own notification.
    LRESULT answerNotify(NMHDR* header) {
        EXPECT_EQ(header->hwndFrom, tree);
        EXPECT_EQ(header->idFrom, UINT_PTR(kId));
        Note n;
        n.code = header->code;
        if (n.code == TVN_SELCHANGINGW || n.code == TVN_SELCHANGEDW || n.code == TVN_ITEMEXPANDINGW ||
            n.code == TVN_ITEMEXPANDEDW || n.code == TVN_BEGINDRAGW) {
            const auto* tv = reinterpret_cast<const NMTREEVIEWW*>(header);
            n.action = tv->action;
            n.oldItem = tv->itemOld.hItem;
            n.newItem = tv->itemNew.hItem;
            n.itemParam = tv->itemNew.lParam;
            n.drag = tv->ptDrag;
        } else if (n.code == TVN_BEGINLABELEDITW || n.code == TVN_ENDLABELEDITW) {
            const auto* info = reinterpret_cast<const NMTVDISPINFOW*>(header);
            n.newItem = info->item.hItem;
            n.itemParam = info->item.lParam;
            // A cancelled label edit has a null pszText, which leaves text empty.
            if (info->item.pszText) n.text = info->item.pszText;
        } else if (n.code == NM_CUSTOMDRAW) {
            const auto* cd = reinterpret_cast<const NMTVCUSTOMDRAW*>(header);
            n.stage = cd->nmcd.dwDrawStage;
            n.rc = cd->nmcd.rc;
            n.newItem = reinterpret_cast<HTREEITEM>(cd->nmcd.dwItemSpec);
            n.itemParam = cd->nmcd.lItemlParam;
            n.itemState = cd->nmcd.uItemState;
            n.textColour = cd->clrText;
        }
        notes.push_back(n);
        if (onNotify) onNotify(*header);
        if (n.code == NM_CUSTOMDRAW) {
            const auto it = customDrawAnswers.find(n.stage);
            // Custom-draw answers are chosen per stage, not per code, with CDRF_DODEFAULT for any
            // stage not in the map.
            return it == customDrawAnswers.end() ? CDRF_DODEFAULT : it->second;
        }
        const auto it = answers.find(n.code);
        return it == answers.end() ? 0 : it->second;
    }
};

}  // namespace tree_test
