// Column views placed in the widgets fixture's window, with the pointer driven as a user
// drives it: rows made from texts, points of a cell, clicks, double clicks and drags, and
// the draw record of one repaint of the list.
#pragma once
#include <commctrl.h>
#include <win32/testing_image_list.h>
#include <win32/testing_list_view.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "pui/widgets/widget_fixture.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/WinMfcColumnView.h"

namespace widgettest {

using zel::pui::BaseColumnEntryData;
using zel::pui::ColumnRows;
using zel::pui::ColumnView;
using zel::pui::WinMfcColumnView;

// A row "<id>" whose cells are the texts, editable where the flags say.
inline BaseColumnEntryData* columnRow(const std::string& id, const zel::pui::ColumnTexts& texts,
                                      const zel::pui::ColumnEditable& editable = {}) {
    return new zel::pui::ColumnEntryData(id, texts, zel::pui::ColumnImageIDs(), editable, true);
}

// Rows r0 … r(N-1) with the texts "rK a", "rK b", "rK c": row K has the id "rK".
inline ColumnRows numberedRows(int count) {
    ColumnRows rows;
    for (int k = 0; k < count; ++k) {
        const std::string id = "r" + std::to_string(k);
        rows.pushBack(columnRow(id, {id + " a", id + " b", id + " c"}));
    }
    return rows;
}

inline std::vector<std::string> idsOf(ColumnRows& rows) {
    std::vector<std::string> ids;
    for (BaseColumnEntryData* row : rows) ids.push_back(row != nullptr ? row->id() : "~");
    return ids;
}

class ColumnViews : public Widgets {
protected:
    void TearDown() override {
        if (columnView != nullptr && columnView->window() != nullptr) window->removeWidget(columnView.get());
        columnView.reset();
        Widgets::TearDown();
    }

    // A view of three columns at (10, 10, 300, 150) with the widths (points) and rows (owned
    // by it), placed in the window.
    ColumnView& place(ColumnRows rows, const std::vector<double>& widths = {100, 60, 80}, bool header = true,
                      const zel::aip::Rect& frame = zel::aip::Rect(10, 10, 300, 150)) {
        if (columnView != nullptr && columnView->window() != nullptr) window->removeWidget(columnView.get());
        columnView = std::make_unique<ColumnView>(frame, std::vector<std::string>{"Name", "Size", "Kind"}, header);
        columnView->setColumnWidths(widths);
        columnView->setEntries(rows, true);
        window->addWidget(columnView.get());
        return *columnView;
    }

    WinMfcColumnView& control() const { return *static_cast<WinMfcColumnView*>(columnView->platformWindow()); }
    HWND list() const { return control().GetSafeHwnd(); }
    HWND header() const { return control().headerControl()->GetSafeHwnd(); }
    double scale() const { return columnView->uiScale(window.get()); }

    RECT rowRect(int row) const {
        RECT r{};
        control().GetItemRect(row, &r, LVIR_BOUNDS);
        return r;
    }
    // A point of the cell (client pixels): `dx` points right of the column's left edge,
    // in the middle of the row.
    POINT inCell(int row, int column, double dx = 10) const {
        const std::vector<double> widths = columnView->columnWidths();
        double left = 0;
        for (int c = 0; c < column; ++c) left += widths[static_cast<std::size_t>(c)];
        const RECT r = rowRect(row);
        return POINT{static_cast<LONG>(std::lround((left + dx) * scale())), (r.top + r.bottom) / 2};
    }
    POINT toScreen(POINT client) const {
        ClientToScreen(list(), &client);
        return client;
    }
    void pressAt(POINT client) {
        win32::testing::movePointer(toScreen(client));
        win32::testing::pressButton(win32::testing::Button::Left);
    }
    void release() { win32::testing::releaseButton(win32::testing::Button::Left); }

    std::vector<std::string> repaintList() { return win32::testing::repaint(list()); }
    static bool logHas(const std::vector<std::string>& log, const std::string& part) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }
    std::vector<std::wstring> rowTexts(int row) const {
        return win32::testing::listViewState(list()).items.at(static_cast<std::size_t>(row)).texts;
    }

    std::unique_ptr<ColumnView> columnView;
};

}  // namespace widgettest
