// The bare baselines: the stand-in list and tree controls driven directly, with the
// texts already in UTF-16 and no framework. Each control sits in a parent window of its
// own whose custom-draw handler paints a row's three texts with DrawTextW after the
// control's item stage, as the views paint theirs.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "view_rows.h"

namespace colbench {

// The framework's own styles and row height, so both sides page the same rows.
constexpr DWORD kBareListStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LVS_REPORT | LVS_SINGLESEL |
                                 LVS_SHOWSELALWAYS | LVS_EDITLABELS | LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER;
constexpr DWORD kBareTreeStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES |
                                 TVS_LINESATROOT | TVS_SHOWSELALWAYS;
constexpr UINT kBareRowHeight = 14;
constexpr int kWidths[3] = {140, 80, 100};

class BareControl {
public:
    // A control of the class and style in a parent at the rectangle (pixels) of `host`.
    BareControl(HWND host, const RECT& at, const wchar_t* className, DWORD style) {
        registerParentClass();
        parent_ = CreateWindowExW(0, L"ColbenchBareParent", L"", WS_CHILD | WS_VISIBLE, at.left, at.top,
                                  at.right - at.left, at.bottom - at.top, host, nullptr, nullptr, this);
        control_ = CreateWindowExW(0, className, L"", style, 0, 0, at.right - at.left, at.bottom - at.top, parent_,
                                   nullptr, nullptr, nullptr);
    }
    ~BareControl() { DestroyWindow(parent_); }
    BareControl(const BareControl&) = delete;
    BareControl& operator=(const BareControl&) = delete;

    HWND control() const { return control_; }
    // The texts the rows paint, by the item data of each row.
    void show(const std::vector<BareRow>* rows) { rows_ = rows; }

private:
    static void registerParentClass() {
        WNDCLASSW parentClass{};
        parentClass.lpfnWndProc = parentProc;
        parentClass.lpszClassName = L"ColbenchBareParent";
        RegisterClassW(&parentClass);
    }

    static LRESULT CALLBACK parentProc(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(hwnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
        auto* self = reinterpret_cast<BareControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_MEASUREITEM) {
            reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = kBareRowHeight;
            return TRUE;
        }
        if (message == WM_DRAWITEM) return TRUE;
        if (message == WM_NOTIFY && self != nullptr && reinterpret_cast<NMHDR*>(lp)->code == NM_CUSTOMDRAW)
            return self->customDraw(*reinterpret_cast<NMCUSTOMDRAW*>(lp));
        return DefWindowProcW(hwnd, message, wp, lp);
    }

    LRESULT customDraw(NMCUSTOMDRAW& draw) const {
        switch (draw.dwDrawStage) {
            case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
            case CDDS_ITEMPREPAINT: return CDRF_NOTIFYPOSTPAINT;
            case CDDS_ITEMPOSTPAINT: break;
            default: return CDRF_DODEFAULT;
        }
        const auto index = static_cast<std::size_t>(draw.lItemlParam);
        if (rows_ == nullptr || index >= rows_->size()) return CDRF_DODEFAULT;
        int x = draw.rc.left;
        for (int c = 0; c < 3; ++c) {
            RECT box{x + 6, draw.rc.top + 1, x + kWidths[c] - 2, draw.rc.bottom - 1};
            DrawTextW(draw.hdc, (*rows_)[index].texts[c].c_str(), -1, &box, DT_END_ELLIPSIS | DT_NOPREFIX);
            x += kWidths[c];
        }
        return CDRF_SKIPDEFAULT;
    }

    HWND parent_ = nullptr;
    HWND control_ = nullptr;
    const std::vector<BareRow>* rows_ = nullptr;
};

// A list of three columns, filled row by row in an order of the rows.
class BareList : public BareControl {
public:
    BareList(HWND host, const RECT& at) : BareControl(host, at, WC_LISTVIEWW, kBareListStyle) {
        for (int c = 0; c < 3; ++c) {
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            column.fmt = LVCFMT_LEFT;
            column.cx = kWidths[c];
            column.pszText = const_cast<LPWSTR>(kTitles[c]);
            SendMessageW(control(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
        }
    }

    // Every row of `rows`, in the order given (indexes into `rows`).
    void fill(const std::vector<BareRow>& rows, const std::vector<int>* order = nullptr) {
        show(&rows);
        SendMessageW(control(), LVM_DELETEALLITEMS, 0, 0);
        const int count = static_cast<int>(order != nullptr ? order->size() : rows.size());
        for (int i = 0; i < count; ++i) {
            const int k = order != nullptr ? (*order)[static_cast<std::size_t>(i)] : i;
            const BareRow& row = rows[static_cast<std::size_t>(k)];
            LVITEMW item{};
            item.mask = LVIF_TEXT | LVIF_PARAM;
            item.iItem = i;
            item.lParam = k;
            item.pszText = const_cast<LPWSTR>(row.texts[0].c_str());
            const auto at = static_cast<WPARAM>(SendMessageW(control(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
            for (int c = 1; c < 3; ++c) {
                LVITEMW cell{};
                cell.iSubItem = c;
                cell.pszText = const_cast<LPWSTR>(row.texts[c].c_str());
                SendMessageW(control(), LVM_SETITEMTEXTW, at, reinterpret_cast<LPARAM>(&cell));
            }
        }
    }

private:
    static constexpr const wchar_t* kTitles[3] = {L"Name", L"Size", L"Kind"};
};

// The tree of view_rows.h: 100 roots, ten middles each, the leaves under the middles,
// roots expanded. Item data: the node's number.
class BareTree : public BareControl {
public:
    BareTree(HWND host, const RECT& at) : BareControl(host, at, WC_TREEVIEWW, kBareTreeStyle) {}

    void fill(const std::vector<BareRow>& rows, int leaves) {
        show(&rows);
        SendMessageW(control(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        const TreeShape shape{leaves};
        int next = kRoots + kRoots * kMiddles;
        for (int r = 0; r < kRoots; ++r) {
            HTREEITEM root = insert(TVI_ROOT, rows, r, true);
            for (int m = 0; m < kMiddles; ++m) {
                const int middleIndex = r * kMiddles + m;
                const int under = shape.leavesUnder(middleIndex);
                HTREEITEM middle = insert(root, rows, kRoots + middleIndex, under > 0);
                for (int l = 0; l < under; ++l) insert(middle, rows, next++, false);
            }
            SendMessageW(control(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
        }
    }

private:
    HTREEITEM insert(HTREEITEM parent, const std::vector<BareRow>& rows, int k, bool children) {
        TVINSERTSTRUCTW in{};
        in.hParent = parent;
        in.hInsertAfter = TVI_LAST;
        in.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
        in.item.pszText = const_cast<LPWSTR>(rows[static_cast<std::size_t>(k)].texts[0].c_str());
        in.item.cChildren = children ? 1 : 0;
        in.item.lParam = k;
        return reinterpret_cast<HTREEITEM>(SendMessageW(control(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&in)));
    }
};

}  // namespace colbench
