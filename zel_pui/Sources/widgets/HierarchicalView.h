// The Windows tree view, behind both the tree view and the list view handles (a list view
// is this view with top-level rows only). It adds to the tree model everything that needs
// the native tree control: it creates the control when placed in a window, builds one
// native item per record and rebuilds them all whenever the model invalidates, keeps the
// native selection in step with the stored index path, colours the control's background
// for the theme, and owns the callbacks of double click, in-place edit and expand.
// The control's messages, the row painting and drag reordering are WinMfcHierarchicalView's.
#pragma once
#include <commctrl.h>

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/HierarchicalEntriesWidget.h"

namespace zel::pui {

class WinMfcHierarchicalView;

class HierarchicalView : public HierarchicalEntriesWidget,
                         public FocusableWidget,
                         public BlurrableWidget,
                         public ReorderableWidget,
                         public ValueChangedWidget,
                         public CustomEventsWidget {
public:
    // The control sits one point right of and below the frame, with the same size.
    explicit HierarchicalView(const zel::aip::Rect& frame);
    // Clones of every record (user data shared), the frame and the stored selected path;
    // none of the other view's callbacks.
    static HierarchicalView* HierarchicalViewCopy(const HierarchicalView& other);
    ~HierarchicalView() override;

    Widget* clone() const override { return HierarchicalViewCopy(*this); }

    TreeIndexPath selectedIndexPath() override { return storedIndexPath(); }
    // Clears the native selection, stores the path when valid and selects its item
    // without a value-changed event.
    bool setSelectedIndexPath(const TreeIndexPath& path) override;
    bool setSelectedIDPath(const TreeIDPath& ids) override;
    // A picture row gives the decimal text of its 1x picture id for the current theme.
    TreeIDPath selectedValuePath() override;
    bool setSelectedValuePath(const TreeIDPath& texts) override;

    // Selects no native item, without a value-changed event.
    virtual void clearSelection();
    virtual zel::core::Callback* expandCallback() const { return expand_.get(); }
    virtual void setExpandCallback(zel::core::Callback* callback) { expand_.set(callback); }
    // The record being expanded or collapsed while the expand callback runs; null outside.
    virtual BaseTreeEntryData* expandedEntry() const { return expandedEntry_; }
    virtual zel::core::Callback* doubleClickCallback() const { return doubleClick_.get(); }
    virtual void setDoubleClickCallback(zel::core::Callback* callback) { doubleClick_.set(callback); }
    virtual zel::core::Callback* editCallback() const { return edit_.get(); }
    virtual void setEditCallback(zel::core::Callback* callback) { edit_.set(callback); }
    // The record whose text was edited while the edit callback runs; null outside.
    virtual BaseTreeEntryData* lastEditedEntry() const { return lastEditedEntry_; }

    // The last element of the selected value path; "" when nothing is selected.
    std::string text() override;
    // Parents, then all native items again, keeping the scroll position.
    void invalidate() override;
    // Follows the host theme: the control's background colour again.
    void refresh() override;
    void attachToWindow(Window* window) override;

    // For the control: the fields its handlers set around the callbacks.
    void setExpandedEntry(BaseTreeEntryData* record) { expandedEntry_ = record; }
    // Copies of the top-level records with all their children, for the caller to own.
    TreeEntryRecords copiedEntries();
    void setLastEditedEntry(BaseTreeEntryData* record) { lastEditedEntry_ = record; }
    // Set only while every native item is being deleted at the start of a rebuild.
    bool rebuilding() const { return rebuilding_; }
    // The index path the selection notification computed from the record's parents.
    void storeSelectedIndexPath(const TreeIndexPath& path) { storeIndexPath(path); }
    // The background of unselected rows for the window's context: white in a light
    // theme, the dark grey of the theme in a dark one.
    COLORREF backgroundColor(Window* placed) const;

private:
    struct CopyTag {};
    HierarchicalView(const HierarchicalView& other, CopyTag);

    WinMfcHierarchicalView* control() const;
    // Deletes every native item and inserts one per record, expanding the expanded ones
    // without running the expand callback. Selects nothing.
    void rebuildItems();
    void insertChildItems(HTREEITEM parentItem, BaseTreeEntryData* record, bool dark);
    HTREEITEM insertItem(HTREEITEM parentItem, HTREEITEM after, BaseTreeEntryData* record, bool dark);

    CallbackSlot doubleClick_;
    CallbackSlot edit_;
    CallbackSlot expand_;
    BaseTreeEntryData* lastEditedEntry_ = nullptr;  // not owned
    BaseTreeEntryData* expandedEntry_ = nullptr;    // not owned
    bool rebuilding_ = false;
};

}  // namespace zel::pui
