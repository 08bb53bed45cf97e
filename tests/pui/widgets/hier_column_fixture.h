// Hierarchical column views on the widgets fixture: records built from a nested
// description, the tree written back as text ("A(B C) D"), and a view placed in the
// fixture's window with its header and tree driven as a user drives them.
#pragma once
#include <win32/testing_input.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "pui/widgets/widget_fixture.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/WinMfcHierColumnView.h"

namespace widgettest {

using zel::pui::BaseTreeColumnEntryData;
using zel::pui::HierColumnView;
using zel::pui::TreeColumnRecords;
using zel::pui::WinMfcHierColumnView;
using ColumnRecord = zel::pui::TreeColumnEntryData;
using IDPath = std::vector<std::string>;

// A record "<id>" with the texts "<id>", "<id>.1", "<id>.2", every column editable but
// the first, and the given children.
inline BaseTreeColumnEntryData* cells(const std::string& id,
                                      std::initializer_list<BaseTreeColumnEntryData*> children = {},
                                      bool expanded = false) {
    auto* record = new ColumnRecord(id, {id, id + ".1", id + ".2"}, zel::pui::ColumnImageIDs(),
                                    {false, true, true}, true, expanded);
    for (BaseTreeColumnEntryData* child : children) record->children.pushBack(child);
    return record;
}

inline BaseTreeColumnEntryData* open(const std::string& id, std::initializer_list<BaseTreeColumnEntryData*> children) {
    return cells(id, children, true);
}

inline TreeColumnRecords columnRecords(std::initializer_list<BaseTreeColumnEntryData*> pointers) {
    TreeColumnRecords result;
    for (BaseTreeColumnEntryData* record : pointers) result.pushBack(record);
    return result;
}

// The records as text: ids separated by spaces, children in brackets.
inline std::string shape(const TreeColumnRecords& records) {
    std::string text;
    for (const BaseTreeColumnEntryData* record : records) {
        if (!text.empty()) text += ' ';
        text += record != nullptr ? record->id() : "~";
        if (record != nullptr && !record->children.isEmpty()) text += '(' + shape(record->children) + ')';
    }
    return text;
}

// `count` roots "r0".."r<count-1>", each with `children` children "r<i>c<j>".
inline TreeColumnRecords wideTree(int count, int children) {
    TreeColumnRecords roots;
    for (int i = 0; i < count; ++i) {
        BaseTreeColumnEntryData* root = cells("r" + std::to_string(i));
        for (int j = 0; j < children; ++j) root->children.pushBack(cells("r" + std::to_string(i) + "c" + std::to_string(j)));
        roots.pushBack(root);
    }
    return roots;
}

class HierColumns : public Widgets {
protected:
    void TearDown() override {
        if (columns != nullptr && columns->window() != nullptr) window->removeWidget(columns.get());
        columns.reset();
        Widgets::TearDown();
    }

    // A view of three columns "Name", "Size", "Kind" at widths (100, 60, 80), holding the
    // records (owned by it); placed in the window unless `placed` is false.
    HierColumnView& make(std::initializer_list<BaseTreeColumnEntryData*> records, bool placed = true,
                         bool header = true, const zel::aip::Rect& frame = zel::aip::Rect(10, 10, 300, 200)) {
        if (columns != nullptr && columns->window() != nullptr) window->removeWidget(columns.get());
        columns = std::make_unique<HierColumnView>(frame, std::vector<std::string>{"Name", "Size", "Kind"}, header);
        columns->setColumnWidths({100, 60, 80});
        columns->setEntries(columnRecords(records), true);
        if (placed) window->addWidget(columns.get());
        return *columns;
    }

    WinMfcHierColumnView& control() const { return *static_cast<WinMfcHierColumnView*>(columns->platformWindow()); }
    HWND tree() const { return control().GetSafeHwnd(); }
    HWND header() const { return control().header()->GetSafeHwnd(); }
    double scale() const { return columns->uiScale(window.get()); }

    HTREEITEM itemOf(const IDPath& ids) const { return findItem(control().GetRootItem(), columns->entryAt(ids)); }

    // The row's text rectangle in the tree's client pixels.
    RECT rowOf(const IDPath& ids) const {
        RECT r{};
        control().GetItemRect(itemOf(ids), &r, TRUE);
        return r;
    }
    // A point inside the cell of the column on the row (tree client pixels).
    POINT inCell(const IDPath& ids, int column) const {
        const RECT r = rowOf(ids);
        const int y = (r.top + r.bottom) / 2;
        const double s = scale();
        if (column == 0) return POINT{r.left + static_cast<int>(4 * s), y};
        const std::vector<double> w = columns->columnWidths();
        double x = 0;
        for (int i = 0; i < column; ++i) x += w[static_cast<std::size_t>(i)] * s;
        return POINT{static_cast<int>(x + 10 * s), y};
    }
    POINT toScreen(HWND hwnd, POINT client) const {
        ClientToScreen(hwnd, &client);
        return client;
    }
    void pressAt(POINT client) {
        win32::testing::movePointer(toScreen(tree(), client));
        win32::testing::pressButton(win32::testing::Button::Left);
    }
    void moveTo(POINT client) { win32::testing::movePointer(toScreen(tree(), client)); }
    void release() { win32::testing::releaseButton(win32::testing::Button::Left); }
    // Selection after the double-click time, so two clicks stay two clicks.
    void click(POINT client) {
        elapse(1000);
        win32::testing::click(tree(), client);
    }

    std::unique_ptr<HierColumnView> columns;

private:
    HTREEITEM findItem(HTREEITEM item, const BaseTreeColumnEntryData* wanted) const {
        for (; item != nullptr; item = control().GetNextSiblingItem(item)) {
            if (control().recordOf(item) == wanted) return item;
            if (HTREEITEM inner = findItem(control().GetChildItem(item), wanted)) return inner;
        }
        return nullptr;
    }
};

}  // namespace widgettest
