// The Windows hierarchical column view: a tree of records, one text or picture per column,
// under an optional header of column titles. It adds to the tree model what needs the
// native control: it creates the tree and its header when placed in a window, builds one
// item per record and rebuilds them all whenever the model invalidates, keeps the header's
// widths, colours the background for the theme, and owns the cell callbacks and the
// records of the event they report. The control's messages, the cell painting, in-place
// editing and reorder drags are WinMfcHierColumnView's.
#pragma once
#include <commctrl.h>

#include <vector>

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/CellColumnsWidget.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/HierColumnEntriesWidget.h"

namespace zel::pui {

class TextMeasurer;
class WinMfcHierColumnView;

class HierColumnView : public HierColumnEntriesWidget,
                       public FocusableWidget,
                       public BlurrableWidget,
                       public ReorderableWidget,
                       public ValueChangedWidget,
                       public CustomEventsWidget,
                       public CellColumnsWidget<BaseTreeColumnEntryData> {
public:
    // `titles` gives the column count; no records, nothing selected, widths unlocked.
    HierColumnView(const zel::aip::Rect& frame, const std::vector<std::string>& titles, bool headerVisible);
    // Clones of every record (owned by the copy), the titles, widths and selected path;
    // none of the other view's callbacks, widths unlocked.
    static HierColumnView* HierColumnViewCopy(const HierColumnView& other);
    ~HierColumnView() override;

    Widget* clone() const override { return HierColumnViewCopy(*this); }
    virtual HierColumnView* cloneView() const { return HierColumnViewCopy(*this); }
    // Copies of the top-level records with all their children, for the caller to own.
    TreeColumnRecords copiedEntries();

    IndexPath selectedIndexPath() override { return storedIndexPath(); }
    // Clears the native selection, stores the path when valid and selects its item
    // without a value-changed event.
    bool setSelectedIndexPath(const IndexPath& path) override;
    bool setSelectedIDPath(const IDPath& ids) override;
    // Selects no native item, without a value-changed event; the stored path stays.
    virtual void clearSelection();

    // Points, one per column: from the header while the control exists, else as stored.
    virtual std::vector<double> columnWidths();
    // Stores the widths and sizes the header's items to round(|width| x scale) pixels.
    virtual void setColumnWidths(const std::vector<double>& widths);

    virtual zel::core::Callback* expandCallback() const { return expand_.get(); }
    virtual void setExpandCallback(zel::core::Callback* callback) { expand_.set(callback); }
    // The record of the running expand callback; null outside it.
    virtual BaseTreeColumnEntryData* expandedEntry() const { return expandedEntry_; }

    std::string text() override { return std::string(); }
    zel::aip::Rect frame() const override;
    zel::aip::Rect frameInWindow(Window* window) const override;
    void setFrame(const zel::aip::Rect& frame) override;
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;
    // Parents, then all native items again, keeping the scroll position.
    void invalidate() override;
    // Follows the host theme: the control's background colour again.
    void refresh() override;
    void attachToWindow(Window* window) override;

    // For the control: the record its expand handler sets around the callback.
    void setExpandedEntry(BaseTreeColumnEntryData* record) { expandedEntry_ = record; }
    // Set only while every native item is being deleted at the start of a rebuild.
    bool rebuilding() const { return rebuilding_; }
    void storeSelectedIndexPath(const IndexPath& path) { storeIndexPath(path); }
    // The background of unselected rows for the window's context.
    COLORREF backgroundColor(Window* placed) const;
    // The header's height in pixels in the window: 17 points in panels, pop-ups and control
    // bars, 19 in dialogs.
    int headerHeight(Window* placed) const;

private:
    struct CopyTag {};
    HierColumnView(const HierColumnView& other, CopyTag);

    WinMfcHierColumnView* control() const;
    // The header's window rectangle in the parent's pixels; false without control or header.
    bool headerRect(RECT& out) const;
    // The frame spanning header and tree, from `base` (the tree's frame) and the header.
    zel::aip::Rect withHeader(const zel::aip::Rect& base) const;
    // Deletes every native item and inserts one per record, expanding the expanded ones
    // without running the expand callback at any level.
    void rebuildItems();
    void insertItems(HTREEITEM parentItem, const TreeColumnRecords& records);
    // Inserts the header's items: titles and widths (stored, else measured).
    void fillHeader(Window* window);
    // 1.25 times the widest of the title and the top-level records' texts of the column.
    double measuredWidth(std::size_t column, TextMeasurer& measurer);

    CallbackSlot expand_;
    BaseTreeColumnEntryData* expandedEntry_ = nullptr;  // not owned
    bool rebuilding_ = false;
    std::vector<double> widths_;
};

}  // namespace zel::pui
