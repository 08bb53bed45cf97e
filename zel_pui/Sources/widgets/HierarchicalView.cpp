/*
 * Implements the Windows tree view on top of the tree model. Placing it in a window creates the
 * native control, scales its indent and builds one native item per record. Each invalidate resets
 * the parent pointers and then deletes and rebuilds every item inside the control's quiet rebuild.
 * Each item carries its record pointer in lParam, and items follow record order, so an index path
 * names the same row in the model and in the control. Picture rows get a blank label and report
 * their picture id as their value.
 */
#include "zel_pui/Sources/widgets/HierarchicalView.h"

#include <string>

#include "aip/Illustrator.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "core/utils/Strings.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/FlagRaise.h"
#include "zel_pui/Sources/widgets/ListBackground.h"
#include "zel_pui/Sources/widgets/TreeRecordPaths.h"
#include "zel_pui/Sources/widgets/TreeRowPictures.h"
#include "zel_pui/Sources/widgets/WinMfcHierarchicalView.h"

namespace zel::pui {

namespace {

// Buttons and lines draw expand boxes and connectors at every level, including the top one; label
// editing allows in-place edits; the selection stays drawn when the control loses focus.
constexpr DWORD kTreeStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS |
    TVS_SHOWSELALWAYS;
// The control's own indent at scale 1; the expand boxes are sized from the indent.
constexpr double kIndentPoints = 19.0;
// A picture row's label is this many spaces wide, so the row painting has room for it.
constexpr std::size_t kPictureLabelSpaces = 64;

// Without a host instance the theme counts as light, for both the row pictures and the values.
bool darkTheme() {
    zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
    return app != nullptr && app->isDarkTheme();
}

}  // namespace

// The widget base gets the frame moved by (1, 1), and frameAdjustment_ records that shift.
HierarchicalView::HierarchicalView(const zel::aip::Rect& frame)
    : Widget(kHierarchicalViewType, frame + zel::aip::Rect(1, 1, 0, 0), ""),
      HierarchicalEntriesWidget(frame),
      CustomEventsWidget(kHierarchicalViewType) {
    frameAdjustment_ = zel::aip::Rect(1, 1, 0, 0);
    // An empty list, then the parents and an empty selection, put the model and the stored path in
    // a known state before any control exists.
    replaceEntries(TreeEntryRecords(), true);
    updateParents();
    setSelectedIndexPath(TreeIndexPath());
}

// Copies only the frame, the frame adjustment and the rebuilding flag; HierarchicalViewCopy fills
// in the records and the selection, and the callbacks stay empty.
HierarchicalView::HierarchicalView(const HierarchicalView& other, CopyTag)
    : Widget(kHierarchicalViewType, other.frameInWindow(nullptr), ""),
      HierarchicalEntriesWidget(other.frameInWindow(nullptr)),
      CustomEventsWidget(kHierarchicalViewType) {
    frameAdjustment_ = other.frameAdjustment_;
    rebuilding_ = other.rebuilding_;
}

HierarchicalView* HierarchicalView::HierarchicalViewCopy(const HierarchicalView& other) {
    auto* copy = new HierarchicalView(other, CopyTag{});
    // The cast is needed because copiedEntries, entries and selectedIndexPath are non-const; the
    // source is only read.
    auto& source = const_cast<HierarchicalView&>(other);
    copy->replaceEntries(source.copiedEntries(), true);
    copy->updateParents();
    // The path is set after the records, since the model stores only a path that leads to a
    // record.
    copy->setSelectedIndexPath(source.selectedIndexPath());
    return copy;
}

TreeEntryRecords HierarchicalView::copiedEntries() { return treepaths::cloneTree(*entries()); }

HierarchicalView::~HierarchicalView() {
    // The control outlives the records and this object's members (the widget base
    // destroys it last); its notifications must no longer reach them.
    if (auto* tree = static_cast<WinMfcHierarchicalView*>(platformWindow_)) tree->forgetView();
}

// Null both before the control is created and once its window handle is gone, so each native call
// can be skipped with one test.
WinMfcHierarchicalView* HierarchicalView::control() const {
    auto* tree = static_cast<WinMfcHierarchicalView*>(platformWindow_);
    return tree != nullptr && tree->GetSafeHwnd() != nullptr ? tree : nullptr;
}

bool HierarchicalView::setSelectedIndexPath(const TreeIndexPath& path) {
    // The native selection is cleared even when the path is refused: the control then shows no
    // selection while the stored path keeps its old value. Without a control, storing the path
    // counts as success.
    clearSelection();
    if (!HierarchicalEntriesWidget::setSelectedIndexPath(path)) return false;
    WinMfcHierarchicalView* tree = control();
    // The items are in the order of the records, which the rebuild guarantees.
    return tree == nullptr || tree->selectQuietlyAt(storedIndexPath());
}

bool HierarchicalView::setSelectedIDPath(const TreeIDPath& ids) {
    // Clears the native selection first, even when the ids resolve to no record.
    clearSelection();
    return HierarchicalEntriesWidget::setSelectedIDPath(ids);
}

bool HierarchicalView::setSelectedValuePath(const TreeIDPath& texts) {
    clearSelection();
    return HierarchicalEntriesWidget::setSelectedValuePath(texts);
}

// Walks the stored index path through the children lists. A step that is out of range or reaches a
// null record gives an empty result. A picture row with id 412 gives "412"; a text row gives its
// text.
TreeIDPath HierarchicalView::selectedValuePath() {
    const bool dark = darkTheme();
    TreeIDPath values;
    const TreeIndexPath path = selectedIndexPath();
    TreeEntryRecords* level = entries();
    for (const std::int32_t index : path) {
        if (level == nullptr || index < 0 || static_cast<std::size_t>(index) >= level->size()) return {};
        BaseTreeEntryData* record = (*level)[static_cast<std::size_t>(index)];
        if (record == nullptr) return {};
        const std::uint16_t pictureId = rowPictureId(*record, dark, 1.0);
        values.push_back(pictureId != 0 ? utils::intToString(pictureId) : record->text());
        level = &record->children;
    }
    return values;
}

void HierarchicalView::clearSelection() {
    if (WinMfcHierarchicalView* tree = control()) tree->selectQuietly(nullptr);
}

std::string HierarchicalView::text() {
    const TreeIDPath values = selectedValuePath();
    return values.empty() ? std::string() : values.back();
}

void HierarchicalView::invalidate() {
    // Parents are set even without a control; items are rebuilt only when a control exists.
    updateParents();
    if (WinMfcHierarchicalView* tree = control()) tree->rebuildQuietly([this] { rebuildItems(); });
}

void HierarchicalView::rebuildItems() {
    WinMfcHierarchicalView* tree = control();
    // Does nothing until both the control and the tree-control globals exist.
    if (tree == nullptr || treeControlGlobals() == nullptr) return;
    {
        // The flag is raised only around the deletion, so the control's handlers can tell a
        // rebuild's deletions apart; insertions run with the flag lowered.
        FlagRaise deleting(rebuilding_);
        tree->DeleteAllItems();
    }
    const bool dark = darkTheme();
    // Starting at TVI_FIRST and then following each inserted item keeps native order equal to
    // record order; null records get no item.
    HTREEITEM previous = TVI_FIRST;
    for (BaseTreeEntryData* record : *entries()) {
        if (record == nullptr) continue;
        previous = insertItem(TVI_ROOT, previous, record, dark);
    }
}

void HierarchicalView::insertChildItems(HTREEITEM parentItem, BaseTreeEntryData* record, bool dark) {
    HTREEITEM previous = TVI_FIRST;
    for (BaseTreeEntryData* child : record->children) {
        if (child == nullptr) continue;
        previous = insertItem(parentItem, previous, child, dark);
    }
}

HTREEITEM HierarchicalView::insertItem(HTREEITEM parentItem, HTREEITEM after, BaseTreeEntryData* record, bool dark) {
    WinMfcHierarchicalView* tree = control();
    // A picture row gets a label of 64 spaces, giving the row painting room to draw the picture.
    std::wstring label = rowPictureId(*record, dark, 1.0) != 0 ? std::wstring(kPictureLabelSpaces, L' ')
                                                               : zel::aip::utf8ToWide(record->text());
    TVINSERTSTRUCTW insert{};
    insert.hParent = parentItem;
    insert.hInsertAfter = after;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.pszText = label.data();
    // The size includes the terminating null.
    insert.item.cchTextMax = static_cast<int>(label.size() + 1);
    insert.item.cChildren = record->children.isEmpty() ? 0 : 1;
    insert.item.lParam = reinterpret_cast<LPARAM>(record);
    HTREEITEM item = tree->InsertItem(&insert);
    // On failure the previous handle is returned, so the next sibling still follows it; this
    // record's subtree gets no items.
    if (item == nullptr) return after;
    insertChildItems(item, record, dark);
    if (record->expanded()) {
        if (PluginGlobals* globals = treeControlGlobals()) {
            // The flag keeps this programmatic expansion from running the expand callback.
            FlagRaise quiet(globals->suppressTreeExpand);
            tree->Expand(item, TVE_EXPAND);
        }
    }
    return item;
}

COLORREF HierarchicalView::backgroundColor(Window* placed) const { return listBackgroundColor(placed); }

void HierarchicalView::refresh() {
    WinMfcHierarchicalView* tree = control();
    // Only a placed view is recoloured, because the colour depends on the window.
    if (tree != nullptr && window() != nullptr) tree->SetBkColor(backgroundColor(window()));
}

void HierarchicalView::attachToWindow(Window* window) {
    if (window == nullptr) return;
    auto* tree = new WinMfcHierarchicalView(this);
    // A new control replaces any earlier one, which is deleted first.
    delete platformWindow_;
    platformWindow_ = tree;
    const AIRect pixels = frameInWindow(window).asAIRect();
    const RECT rect{pixels.left, pixels.top, pixels.right, pixels.bottom};
    tree->Create(kTreeStyle, rect, window->platformWindow(), static_cast<UINT>(ensureId()));
    tree->SetBkColor(backgroundColor(window));
    // The indent follows the window's UI scale: at 1.5 it is 19 x 1.5 = 28.5, which rounds to 29.
    tree->SetIndent(static_cast<UINT>(geo::roundHalfAwayFromZero(kIndentPoints * uiScale(window))));
    rebuildItems();
    updateFont();
    Widget::attachToWindow(window);
    controlCreated_ = true;
}

}  // namespace zel::pui
