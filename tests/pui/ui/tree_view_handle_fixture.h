// The tree view and list view handles on the widgets fixture: views placed in the test
// window, trees of entries built from a nested description, and both trees written as
// text ("A(B C) D": A with children B and C, then D) to compare them whole. Every entry
// and every row must have gone when a test ends.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/ui/HierarchicalView.h"
#include "core/ui/TreeEntry.h"
#include "core/ui/detail/__IntTreeEntryData.h"
#include "pui/widgets/tree_fixture.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"

namespace widgettest {

// A text entry "<id>" showing "<id> text", with the given children.
inline zel::core::TreeEntry treeEntry(const std::string& id, std::initializer_list<zel::core::TreeEntry> children = {},
                                      bool expanded = true) {
    zel::core::TreeEntry entry(id, zel::core::CellValue(id + " text"), nullptr, true, expanded, false);
    for (const zel::core::TreeEntry& child : children) entry.pushChild(child);
    return entry;
}

inline std::string entryShape(const zel::core::TreeEntry& entry) {
    std::string text = entry.id();
    std::string children;
    for (std::uint32_t i = 0; i < entry.childCount(); ++i) {
        const std::unique_ptr<zel::core::TreeEntry> child(entry.childAt(i));
        children += (children.empty() ? "" : " ") + entryShape(*child);
    }
    return children.empty() ? text : text + "(" + children + ")";
}

// The handle's tree of entries.
inline std::string entryShape(const zel::core::HierarchicalView& view) {
    const zel::core::HierarchicalView::Entries* roots = view.entries();
    if (roots == nullptr) return "<none>";
    std::string text;
    for (const auto& root : *roots) text += (text.empty() ? "" : " ") + entryShape(*root);
    return text;
}

inline zel::pui::HierarchicalView* platformView(const zel::core::Widget& handle) {
    return dynamic_cast<zel::pui::HierarchicalView*>(zel::core::Widget::impl(&handle));
}

// The platform view's tree of records.
inline std::string recordShape(const zel::core::Widget& handle) { return shape(*platformView(handle)->entries()); }

// Whether any line of the draw record shows the text.
inline bool draws(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find('"' + text + '"') != std::string::npos) return true;
    }
    return false;
}

class TreeViewHandles : public Widgets {
protected:
    void TearDown() override {
        zel::core::PluginGlobals* globals = zel::aip::coreGlobals();
        EXPECT_EQ(globals->treeEntries.size(), 0u);
        EXPECT_EQ(globals->listEntries.size(), 0u);
        Widgets::TearDown();
    }

    // The view gets its native control in the test window.
    void place(const zel::core::Widget& handle) { window->addWidget(zel::core::Widget::impl(&handle)); }
    std::vector<std::string> paint(const zel::core::Widget& handle) {
        return win32::testing::repaint(zel::core::Widget::impl(&handle)->platformWindow()->GetSafeHwnd());
    }
};

}  // namespace widgettest
