// The tree model on the widgets fixture: a tree widget that answers its stored selection
// as the tree view does and counts its invalidations, records built from a nested
// description, and the tree written back as text ("A(B C) D": A with children B and C,
// then D) to compare whole trees at once.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "pui/widgets/widget_fixture.h"
#include "zel_pui/Sources/widgets/HierarchicalEntriesWidget.h"

namespace widgettest {

using zel::pui::BaseTreeEntryData;
using zel::pui::TreeEntryRecords;
using zel::pui::TreeIDPath;
using zel::pui::TreeIndexPath;

using TreeRecord = zel::pui::TreeEntryData<void*>;

// A text record "<id> text" with the given children.
inline BaseTreeEntryData* node(const std::string& id, std::initializer_list<BaseTreeEntryData*> children = {}) {
    auto* record = new TreeRecord(id, id + " text", false, true, false);
    for (BaseTreeEntryData* child : children) record->children.pushBack(child);
    return record;
}

inline TreeEntryRecords treeRecords(std::initializer_list<BaseTreeEntryData*> pointers) {
    TreeEntryRecords result;
    for (BaseTreeEntryData* record : pointers) result.pushBack(record);
    return result;
}

// The records as text: ids separated by spaces, children in brackets, "~" for null.
inline std::string shape(const TreeEntryRecords& records) {
    std::string text;
    for (const BaseTreeEntryData* record : records) {
        if (!text.empty()) text += ' ';
        if (record == nullptr) {
            text += '~';
            continue;
        }
        text += record->id();
        if (!record->children.isEmpty()) text += '(' + shape(record->children) + ')';
    }
    return text;
}

class TreeProbe : public zel::pui::HierarchicalEntriesWidget {
public:
    TreeProbe()
        : Widget(zel::pui::kHierarchicalViewType, zel::aip::Rect(0, 0, 100, 100), ""),
          HierarchicalEntriesWidget(zel::aip::Rect(0, 0, 100, 100)) {}

    Widget* clone() const override { return new TreeProbe; }
    // As the tree view answers it.
    TreeIndexPath selectedIndexPath() override { return storedIndexPath(); }
    void invalidate() override {
        ++invalidations;
        HierarchicalEntriesWidget::invalidate();
    }

    std::string shape() { return widgettest::shape(*entries()); }
    // Lists the records (owned by the widget) and forgets the invalidations that took.
    void fill(std::initializer_list<BaseTreeEntryData*> records) {
        setEntries(treeRecords(records), true);
        invalidations = 0;
    }

    int invalidations = 0;
};

}  // namespace widgettest
