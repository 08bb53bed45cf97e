// Column views and hierarchical column views inside a pop-up: cell clicks, selections,
// expansions and in-place edits on the clones reach the source views and their callbacks
// with the source's own rows, the event records are reset afterwards, and the clones then
// follow the sources again without starting another forward.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <win32/testing_list_view.h>

#include "core/ui/detail/__IntWidgetData.h"
#include "hier_column_fixture.h"
#include "popup_fixture.h"
#include "zel_pui/Sources/widgets/ColumnEntryData.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"
#include "zel_pui/Sources/widgets/TreeColumnEntryData.h"
#include "zel_pui/Sources/widgets/WinMfcColumnView.h"
#include "zel_pui/Sources/widgets/WinMfcHierColumnView.h"

namespace {

using zel::pui::BaseColumnEntryData;
using zel::pui::BaseTreeColumnEntryData;
using zel::pui::BorderlessPanel;
using zel::pui::ColumnView;
using zel::pui::HierColumnView;
using zel::pui::WinMfcColumnView;
using zel::pui::WinMfcHierColumnView;
using IDPath = std::vector<std::string>;

const std::vector<std::string> kTitles{"Name", "Size", "Kind"};

std::string joined(const IDPath& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : "/") + id;
    return text;
}

// "Swatches" grown to hold a column view (rows r1–r3, r2's second cell "Old") and a
// hierarchical column view (a/a1/x open three levels deep, b with a closed child), each
// source callback writing what it reads from its own view into `events`.
class PopupColumnViews : public widgettest::Popups {
protected:
    void SetUp() override {
        Popups::SetUp();
        if (HasFatalFailure()) return;
        swatches->setSize(zel::aip::Size(340, 380));
        list = own(swatches, new ColumnView(zel::aip::Rect(10, 100, 300, 90), kTitles, true));
        list->setColumnWidths({100, 60, 80});
        zel::pui::ColumnRows rows;
        for (const char* id : {"r1", "r2", "r3"}) {
            const std::string middle = std::string(id) == "r2" ? "Old" : std::string(id) + " b";
            rows.pushBack(new zel::pui::ColumnEntryData(id, {std::string(id) + " a", middle, std::string(id) + " c"},
                                                        zel::pui::ColumnImageIDs(), {false, true, false}, true));
        }
        list->setEntriesAndUpdate(rows, true);
        tree = own(swatches, new HierColumnView(zel::aip::Rect(10, 200, 300, 170), kTitles, true));
        tree->setColumnWidths({100, 60, 80});
        using widgettest::cells;
        tree->setEntriesAndUpdate(
            widgettest::columnRecords({widgettest::open("a", {widgettest::open("a1", {cells("x")})}),
                                       cells("b", {cells("b1")})}),
            true);

        list->setClickCallback(logging("list click ",
                                       [this] { return listCell(list->clickedEntry(), list->clickedColumn()); }));
        list->setValueChangedCallback(logging("list changed ",
                                              [this] { return std::to_string(list->selectedIndex()); }));
        list->setEditCallback(logging("list edit ",
                                      [this] { return listCell(list->editedEntry(), list->editedColumn()); }));
        list->setDoubleClickCallback(logging("list double click", [] { return std::string(); }));
        tree->setClickCallback(logging("tree click ",
                                       [this] { return treeCell(tree->clickedEntry(), tree->clickedColumn()); }));
        tree->setValueChangedCallback(logging("tree changed ", [this] { return joined(tree->selectedIDPath()); }));
        tree->setExpandCallback(logging("tree expand ", [this] {
            BaseTreeColumnEntryData* toggled = tree->expandedEntry();
            if (toggled == nullptr) return std::string("(none)");
            return ownEntry(toggled) + (toggled->expanded() ? " open" : " shut");
        }));
        tree->setEditCallback(logging("tree edit ",
                                      [this] { return treeCell(tree->editedEntry(), tree->editedColumn()); }));
        tree->setDoubleClickCallback(logging("tree double click", [] { return std::string(); }));
    }

    // A source callback that writes the prefix and what `read` finds into `events`.
    zel::core::Callback* logging(const std::string& prefix, std::function<std::string()> read) {
        return new widgettest::Calls([this, prefix, read] { events.push_back(prefix + read()); });
    }

    // A source row as the callbacks see it: its id, column and text, or "foreign" when the
    // record is not one of the source's own.
    std::string listCell(BaseColumnEntryData* row, std::int32_t column) {
        if (row == nullptr) return "(none) " + std::to_string(column);
        bool own = false;
        for (BaseColumnEntryData* candidate : *list->entries()) own = own || candidate == row;
        if (!own) return "foreign";
        return row->id() + " " + std::to_string(column) + " " + row->texts()[static_cast<std::size_t>(column)];
    }
    std::string ownEntry(BaseTreeColumnEntryData* record) {
        return tree->entryAt(record->idPath()) == record ? joined(record->idPath()) : "foreign";
    }
    std::string treeCell(BaseTreeColumnEntryData* record, std::int32_t column) {
        if (record == nullptr) return "(none) " + std::to_string(column);
        const std::string text = record->texts()[static_cast<std::size_t>(column)];
        return ownEntry(record) + " " + std::to_string(column) + " " + text;
    }

    BorderlessPanel* open() {
        clickOn(opener);
        return opener->livePopup();
    }

    // A point in a cell of a clone (its control's client pixels), 10 points into the column.
    static POINT inListCell(ColumnView& view, int row, int column) {
        auto& control = *static_cast<WinMfcColumnView*>(view.platformWindow());
        RECT r{};
        control.GetItemRect(row, &r, LVIR_BOUNDS);
        return POINT{columnX(view.columnWidths(), column, view.uiScale(view.window())), (r.top + r.bottom) / 2};
    }
    static POINT inTreeCell(HierColumnView& view, const IDPath& ids, int column) {
        auto& control = *static_cast<WinMfcHierColumnView*>(view.platformWindow());
        RECT r{};
        control.GetItemRect(itemOf(control, control.GetRootItem(), view.entryAt(ids)), &r, TRUE);
        const double s = view.uiScale(view.window());
        const int x = column == 0 ? r.left + static_cast<int>(4 * s) : columnX(view.columnWidths(), column, s);
        return POINT{x, (r.top + r.bottom) / 2};
    }
    // The expand zone at the left of a row.
    static POINT expandZone(HierColumnView& view, const IDPath& ids) {
        POINT p = inTreeCell(view, ids, 0);
        p.x = static_cast<int>(14 * view.uiScale(view.window())) - 1;
        return p;
    }

    ColumnView& listClone(BorderlessPanel* popup) { return *cloneIn<ColumnView>(popup, list); }
    HierColumnView& treeClone(BorderlessPanel* popup) { return *cloneIn<HierColumnView>(popup, tree); }
    static HWND hwnd(zel::pui::Widget& widget) { return widget.platformWindow()->GetSafeHwnd(); }

    std::vector<std::string> events;
    ColumnView* list = nullptr;
    HierColumnView* tree = nullptr;

private:
    static int columnX(const std::vector<double>& widths, int column, double scale) {
        double left = 0;
        for (int c = 0; c < column; ++c) left += widths[static_cast<std::size_t>(c)];
        return static_cast<int>((left + 10) * scale);
    }
    static HTREEITEM itemOf(WinMfcHierColumnView& control, HTREEITEM item, const BaseTreeColumnEntryData* wanted) {
        for (; item != nullptr; item = control.GetNextSiblingItem(item)) {
            if (control.recordOf(item) == wanted) return item;
            if (HTREEITEM inner = itemOf(control, control.GetChildItem(item), wanted)) return inner;
        }
        return nullptr;
    }
};

TEST_F(PopupColumnViews, BothViewsAreClonedWithTheirRowsWidthsLockAndSelection) {
    list->setSelectedIndex(2);
    list->setColumnWidthsLocked(true);
    tree->setSelectedIDPath({"a", "a1"});
    BorderlessPanel* popup = open();
    ASSERT_NE(popup, nullptr);
    ColumnView* listCopy = cloneIn<ColumnView>(popup, list);
    HierColumnView* treeCopy = cloneIn<HierColumnView>(popup, tree);
    ASSERT_NE(listCopy, nullptr);
    ASSERT_NE(treeCopy, nullptr);
    EXPECT_EQ(listCopy->entries()->size(), 3u);
    EXPECT_NE((*listCopy->entries())[1], (*list->entries())[1]) << "the clone holds copies";
    EXPECT_EQ((*listCopy->entries())[1]->texts()[1], "Old");
    EXPECT_EQ(listCopy->columnWidths(), list->columnWidths());
    EXPECT_TRUE(listCopy->columnWidthsLocked());
    EXPECT_EQ(listCopy->selectedIndex(), 2);
    ASSERT_NE(treeCopy->entryAt({"a", "a1", "x"}), nullptr);
    EXPECT_NE(treeCopy->entryAt({"a", "a1", "x"}), tree->entryAt({"a", "a1", "x"}));
    EXPECT_EQ(treeCopy->selectedIDPath(), (IDPath{"a", "a1"}));
    EXPECT_EQ(treeCopy->columnWidths(), tree->columnWidths());
}

// A column view whose copies come out changed, as a copy would whose source changed between
// the copy and the pop-up's first sync.
class ChangedCopies : public ColumnView {
public:
    explicit ChangedCopies(const zel::aip::Rect& frame)
        : Widget(zel::pui::kColumnViewType, frame, ""), ColumnView(frame, kTitles, true) {}
    ColumnView* cloneView() const override {
        ColumnView* copy = ColumnViewCopy(*this);
        change(*copy);
        return copy;
    }
    std::function<void(ColumnView&)> change;
};

TEST_F(PopupColumnViews, TheFirstSyncRefillsACloneWhoseRowsAreNotTheSources) {
    auto* source = own(swatches, new ChangedCopies(zel::aip::Rect(10, 10, 300, 80)));
    zel::pui::ColumnRows rows;
    for (const char* id : {"r1", "r2", "r3"})
        rows.pushBack(new zel::pui::ColumnEntryData(id, {std::string(id) + " a", std::string(id) + " b"},
                                                    zel::pui::ColumnImageIDs(), {false, true}, true));
    source->setEntriesAndUpdate(rows, true);
    const std::pair<const char*, std::function<void(ColumnView&)>> changes[] = {
        {"a text", [](ColumnView& copy) { (*copy.entries())[1]->setTexts({"r2 a", "Stale"}); }},
        {"a picture",
         [](ColumnView& copy) {
             zel::pui::ColumnImageIDs pictures(2);
             pictures[1][0] = 101;
             (*copy.entries())[0]->setImageIDs(pictures);
         }},
        {"an editable flag", [](ColumnView& copy) { (*copy.entries())[2]->setEditable({true, true}); }},
        {"the enabled flag", [](ColumnView& copy) { (*copy.entries())[2]->setEnabled(false); }},
        {"an id", [](ColumnView& copy) { (*copy.entries())[0]->setID("r9"); }},
        {"the order", [](ColumnView& copy) { copy.moveEntry("r1", "r3"); }},
        {"a row fewer", [](ColumnView& copy) { delete copy.removeLastEntry(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        source->change = change;
        BorderlessPanel* popup = open();
        ASSERT_NE(popup, nullptr);
        ColumnView& clone = *cloneIn<ColumnView>(popup, source);
        const auto shown = win32::testing::listViewState(hwnd(clone));
        ASSERT_EQ(clone.entries()->size(), 3u);
        ASSERT_EQ(shown.items.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            const BaseColumnEntryData& row = *(*source->entries())[i];
            EXPECT_TRUE((*clone.entries())[i]->sameCells(row)) << i;
            std::vector<std::wstring> texts;
            for (const std::string& text : row.texts()) texts.emplace_back(text.begin(), text.end());
            EXPECT_EQ(shown.items[i].texts, texts) << i;
        }
        opener->setLinkedPanel(nullptr);
        opener->setLinkedPanel(swatches);
    }
}

TEST_F(PopupColumnViews, InputOnTheClonesReachesTheSourcesWithTheirOwnRows) {
    // Each case: input on a clone, what the source callbacks read meanwhile, and what the
    // source and the clone show afterwards.
    struct Case {
        const char* name;
        std::function<void(BorderlessPanel*)> input;
        std::vector<std::string> events;
        std::function<void(BorderlessPanel*)> after;
    } cases[] = {
        {"a cell click on list row r2, column 1",
         [this](BorderlessPanel* p) { win32::testing::click(hwnd(listClone(p)), inListCell(listClone(p), 1, 1)); },
         {"list click r2 1 Old", "list changed 1"},
         [this](BorderlessPanel* p) {
             EXPECT_EQ(list->selectedIndex(), 1);
             EXPECT_EQ(listClone(p).selectedIndex(), 1);
         }},
        {"a cell click three levels deep",
         [this](BorderlessPanel* p) {
             win32::testing::click(hwnd(treeClone(p)), inTreeCell(treeClone(p), {"a", "a1", "x"}, 2));
         },
         {"tree click a/a1/x 2 x.2", "tree changed a/a1/x"},
         [this](BorderlessPanel* p) { EXPECT_EQ(treeClone(p).selectedIDPath(), (IDPath{"a", "a1", "x"})); }},
        {"expanding an entry",
         [this](BorderlessPanel* p) { win32::testing::click(hwnd(treeClone(p)), expandZone(treeClone(p), {"b"})); },
         // One expand only: the clone's rebuild in the sync runs no expand callback.
         {"tree changed b", "tree expand b open"},
         [this](BorderlessPanel* p) {
             EXPECT_TRUE(tree->entryAt({"b"})->expanded());
             EXPECT_TRUE(treeClone(p).entryAt({"b"})->expanded());
             EXPECT_TRUE(treeClone(p).entryAt({"a", "a1"})->expanded());
         }},
        {"editing list row r2, column 1",
         [this](BorderlessPanel* p) {
             win32::testing::doubleClick(hwnd(listClone(p)), inListCell(listClone(p), 1, 1));
             win32::testing::typeText("New");
             win32::testing::pressKey(VK_RETURN);
         },
         // r2 is still selected from the first case: no value change.
         {"list click r2 1 Old", "list edit r2 1 New"},
         [this](BorderlessPanel* p) {
             EXPECT_EQ((*list->entries())[1]->texts()[1], "New");
             EXPECT_EQ((*listClone(p).entries())[1]->texts()[1], "New") << "the sync keeps the user's text";
         }},
        {"editing tree entry a/a1/x, column 1",
         [this](BorderlessPanel* p) {
             win32::testing::doubleClick(hwnd(treeClone(p)), inTreeCell(treeClone(p), {"a", "a1", "x"}, 1));
             win32::testing::typeText("New");
             win32::testing::pressKey(VK_RETURN);
         },
         {"tree click a/a1/x 1 x.1", "tree changed a/a1/x", "tree edit a/a1/x 1 New"},
         [this](BorderlessPanel* p) {
             EXPECT_EQ(tree->entryAt({"a", "a1", "x"})->texts()[1], "New");
             EXPECT_EQ(treeClone(p).entryAt({"a", "a1", "x"})->texts()[1], "New");
         }},
        {"double clicks on cells that do not edit",
         [this](BorderlessPanel* p) {
             win32::testing::doubleClick(hwnd(listClone(p)), inListCell(listClone(p), 2, 0));
             win32::testing::doubleClick(hwnd(treeClone(p)), inTreeCell(treeClone(p), {"b"}, 0));
         },
         // The double clicks stay with the clones.
         {"list click r3 0 r3 a", "list changed 2", "tree click b 0 b", "tree changed b"},
         [](BorderlessPanel*) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BorderlessPanel* popup = open();
        ASSERT_NE(popup, nullptr);
        events.clear();
        c.input(popup);
        host.pumpMessages();
        EXPECT_EQ(events, c.events);
        ASSERT_EQ(opener->livePopup(), popup);
        c.after(popup);
        EXPECT_EQ(list->clickedEntry(), nullptr);
        EXPECT_EQ(list->clickedColumn(), -1);
        EXPECT_EQ(list->editedEntry(), nullptr);
        EXPECT_EQ(list->editedColumn(), -1);
        EXPECT_EQ(tree->clickedEntry(), nullptr);
        EXPECT_EQ(tree->expandedEntry(), nullptr);
        EXPECT_EQ(tree->editedEntry(), nullptr);
        popup->close();
        elapse(1000);
    }
}

TEST_F(PopupColumnViews, AnEditOfARowTheSourceLostMeanwhileIsDroppedAtTheSync) {
    BorderlessPanel* popup = open();
    ColumnView& clone = listClone(popup);
    win32::testing::doubleClick(hwnd(clone), inListCell(clone, 1, 1));
    ASSERT_NE(win32::testing::listViewState(hwnd(clone)).editor, nullptr);
    delete list->removeEntry("r2");
    events.clear();
    win32::testing::typeText("Lost");
    win32::testing::pressKey(VK_RETURN);
    host.pumpMessages();
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(clone.entries()->size(), 2u) << "the clone follows the source";
    EXPECT_EQ((*clone.entries())[1]->id(), "r3");
}

TEST_F(PopupColumnViews, ThePopUpGoesWithItsClonedRowsAndEntries) {
    // Leaks of the cloned rows or tree show under the leak checker when the process ends.
    for (int round = 0; round < 2; ++round) {
        BorderlessPanel* popup = open();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(cloneIn<HierColumnView>(popup, tree), nullptr);
        popup->syncClones(true);  // a sync replaces the clones' rows and entries
        opener->setLinkedPanel(nullptr);
        EXPECT_EQ(opener->livePopup(), nullptr);
        EXPECT_TRUE(registered().empty());
        opener->setLinkedPanel(swatches);
    }
    EXPECT_EQ(tree->entryAt({"a", "a1", "x"})->texts()[0], "x") << "the source's records stay";
}

TEST_F(PopupColumnViews, TheOpenersLastHandleGoingTakesThePopUpWithItsCopiedRows) {
    // The record behind the opener's public handles retires it with the ownership of entry
    // records paused for the opener alone: the clones in the pop-up that goes with it free
    // their copies (the column view's rows show under the leak checker), and the sources
    // keep their records.
    BorderlessPanel* popup = open();
    ASSERT_NE(popup, nullptr);
    const BaseTreeColumnEntryData* copied = treeClone(popup).entryAt({"a", "a1", "x"});
    ASSERT_TRUE(zel::pui::isLiveTreeRecord(copied));
    window->removeWidget(opener);
    delete new zel::core::__IntWidgetData(std::exchange(opener, nullptr));
    host.pumpMessages();
    EXPECT_TRUE(registered().empty()) << "the pop-up went with its opener";
    EXPECT_FALSE(zel::pui::isLiveTreeRecord(copied));
    EXPECT_TRUE(zel::pui::isLiveTreeRecord(tree->entryAt({"a", "a1", "x"})));
    EXPECT_EQ((*list->entries())[1]->texts()[1], "Old");
}

}  // namespace
