// Tree views placed in the widgets fixture's window, with the pointer driven as a user
// drives it: rows found by their records, clicks and drags at points of a row, and the
// draw record of one repaint of the control.
#pragma once
#include <win32/testing_image_list.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pui/widgets/tree_fixture.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

namespace widgettest {

using zel::pui::HierarchicalView;
using zel::pui::WinMfcHierarchicalView;

// A picture record whose light 1x, 1.5x and dark 1x ids are given.
inline BaseTreeEntryData* pictureNode(const std::string& id, std::uint16_t light, std::uint16_t light15 = 0,
                                      std::uint16_t dark = 0) {
    zel::pui::EntryImageIDs ids{};
    ids[0] = light;
    ids[1] = light15;
    ids[5] = dark;
    return new TreeRecord(id, ids, true, false);
}

inline BaseTreeEntryData* editableNode(const std::string& id) { return new TreeRecord(id, id, true, true, false); }

inline BaseTreeEntryData* expandedNode(const std::string& id, std::initializer_list<BaseTreeEntryData*> children) {
    BaseTreeEntryData* record = node(id, children);
    record->setExpanded(true);
    return record;
}

class TreeViews : public Widgets {
protected:
    void TearDown() override {
        if (treeView != nullptr) window->removeWidget(treeView.get());
        treeView.reset();
        Widgets::TearDown();
    }

    // A view at (10, 10, 200, 150) holding the records (owned by it), placed in the window.
    HierarchicalView& place(std::initializer_list<BaseTreeEntryData*> records,
                            const zel::aip::Rect& frame = zel::aip::Rect(10, 10, 200, 150)) {
        if (treeView != nullptr) window->removeWidget(treeView.get());
        treeView = std::make_unique<HierarchicalView>(frame);
        treeView->setEntries(treeRecords(records), true);
        window->addWidget(treeView.get());
        return *treeView;
    }

    WinMfcHierarchicalView& control() const { return *static_cast<WinMfcHierarchicalView*>(treeView->platformWindow()); }
    HWND tree() const { return control().GetSafeHwnd(); }

    // The native item of the record at the id path; null when it has none.
    HTREEITEM itemOf(const TreeIDPath& ids) const {
        BaseTreeEntryData* wanted = treeView->entryAt(ids);
        return findItem(control().GetRootItem(), wanted);
    }

    // The label rectangle of the row (client pixels); empty when the row is not shown.
    RECT labelOf(const TreeIDPath& ids) const {
        RECT label{};
        HTREEITEM item = itemOf(ids);
        if (item == nullptr || !control().GetItemRect(item, &label, TRUE)) return RECT{};
        return label;
    }

    // A point on the label, `down` pixels below its top.
    POINT onLabel(const TreeIDPath& ids, int down = -1) const {
        const RECT label = labelOf(ids);
        return POINT{label.left + 4, down < 0 ? (label.top + label.bottom) / 2 : label.top + down};
    }

    POINT toScreen(POINT client) const {
        ClientToScreen(tree(), &client);
        return client;
    }

    // Presses on the row's label and moves past the drag distance with the button held.
    void startDrag(const TreeIDPath& ids) {
        const POINT start = toScreen(onLabel(ids));
        win32::testing::movePointer(start);
        win32::testing::pressButton(win32::testing::Button::Left);
        win32::testing::movePointer(POINT{start.x + 10, start.y + 1});
    }
    void dragTo(POINT client) { win32::testing::movePointer(toScreen(client)); }
    void release() { win32::testing::releaseButton(win32::testing::Button::Left); }

    std::vector<std::string> repaintTree() { return win32::testing::repaint(tree()); }

    static bool logHas(const std::vector<std::string>& log, const std::string& part) {
        return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    std::unique_ptr<HierarchicalView> treeView;

private:
    HTREEITEM findItem(HTREEITEM item, const BaseTreeEntryData* wanted) const {
        for (; item != nullptr; item = control().GetNextSiblingItem(item)) {
            if (control().recordOf(item) == wanted) return item;
            if (HTREEITEM inner = findItem(control().GetChildItem(item), wanted)) return inner;
        }
        return nullptr;
    }
};

}  // namespace widgettest
