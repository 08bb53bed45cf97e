/*
 * Implements the tree column view handle over a platform hierarchical column view. The handle's
 * root entries live as shared entries in the widget record's extra. The platform view holds only
 * their records, built by treehandle::recordsOf. Every change goes to both sides, either through
 * the treehandle helpers or by handing the view a whole new record set. Entries the view reports
 * as selected, clicked, expanded or edited are mapped back to the handle's roots by id path and
 * returned as copies. The last owning handle empties the view before deleting the roots.
 */
#include "core/ui/HierarchicalColumnView.h"

#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/ui/detail/TreeHandleOps.h"
#include "core/ui/detail/__IntTreeViewData.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"

namespace zel::core {

namespace {

using zel::pui::BaseTreeColumnEntryData;
using zel::pui::TreeColumnRecords;
using Entries = HierarchicalColumnView::Entries;
using IDPath = HierarchicalColumnView::IDPath;

// A new entry with the node's id, values and flags, no user data, and copies of its children.
TreeColumnEntry copyOf(const TreeColumnEntry& entry) {
    // User data is not carried over. Children are copied depth first, and each child taken from
    // childAt is released once its copy is made.
    TreeColumnEntry copy(entry.id(), entry.values(), {}, entry.enabled(), entry.expanded(), entry.editable());
    for (std::uint32_t i = 0; i < entry.childCount(); ++i) {
        const std::unique_ptr<TreeColumnEntry> child(entry.childAt(i));
        if (child != nullptr) copy.pushChild(copyOf(*child));
    }
    return copy;
}

}  // namespace

HierarchicalColumnView::HierarchicalColumnView() = default;

HierarchicalColumnView::HierarchicalColumnView(const Rect& frame, std::vector<std::string> titles, bool headerVisible) {
    // Without plugin globals the handle stays empty and every call finds no view.
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::HierColumnView(*frame.impl(), titles, headerVisible));
    // Roots start empty; without them the entry calls return null or fail.
    attachEmptyRoots();
}

HierarchicalColumnView::HierarchicalColumnView(const HierarchicalColumnView& other) = default;

HierarchicalColumnView::~HierarchicalColumnView() { releaseEntriesIfLast(); }

HierarchicalColumnView& HierarchicalColumnView::operator=(const HierarchicalColumnView& other) {
    // Roots are released only when this handle leaves its record for a different, non-empty one,
    // and this happens before assign replaces the record.
    if (container_ != other.container_ && other.container_ != nullptr) releaseEntriesIfLast();
    assign(other);
    return *this;
}

void HierarchicalColumnView::attachEmptyRoots() {
    if (__IntWidgetData* data = record()) data->extra = new __IntHierColumnViewData;
}

void HierarchicalColumnView::releaseEntriesIfLast() {
    __IntWidgetData* data = record();
    // Only the last owning handle deletes the roots, and only while the plugin globals still
    // exist.
    if (zel::aip::coreGlobals() == nullptr || data == nullptr || !data->owned || container_->useCount > 1) return;
    if (roots() == nullptr) return;
    // The records are the entries'; the view lets go of them before they can go.
    if (zel::pui::HierColumnView* platform = view()) platform->setEntries(TreeColumnRecords(), false);
    delete data->extra;
    data->extra = nullptr;
}

HierarchicalColumnView::Entries* HierarchicalColumnView::roots() const {
    __IntWidgetData* data = record();
    // dynamic_cast: an empty handle, or an extra of another type, gives null.
    auto* extra = data != nullptr ? dynamic_cast<__IntHierColumnViewData*>(data->extra) : nullptr;
    return extra != nullptr ? &extra->entries : nullptr;
}

Widget* HierarchicalColumnView::clone() const { return cloneAs<HierarchicalColumnView>(); }

Widget* HierarchicalColumnView::duplicate() const {
    const zel::pui::HierColumnView* source = view();
    if (source == nullptr) return nullptr;
    // The copy is built from the source view and is then given its own records below.
    zel::pui::HierColumnView* copy = zel::pui::HierColumnView::HierColumnViewCopy(*source);
    // The copy's cloned records go: the copied entries bring records of their own.
    copy->setEntries(TreeColumnRecords(), true);
    auto* handle = new HierarchicalColumnView;
    // The new handle adopts the copy and gets empty roots before setEntries, which needs both.
    handle->adopt(copy);
    handle->attachEmptyRoots();
    if (const Entries* mine = roots()) {
        std::vector<TreeColumnEntry> copies;
        for (const std::shared_ptr<TreeColumnEntry>& root : *mine) {
            // Null roots are skipped and the rest are copied deeply, so the two views share no
            // entries and the copies carry no user data.
            if (root != nullptr) copies.push_back(copyOf(*root));
        }
        handle->setEntries(copies);
    }
    return handle;
}

void HierarchicalColumnView::showEntries(const Entries& list) {
    // Callers have checked that view() is not null.
    view()->setEntriesAndUpdate(treehandle::recordsOf<TreeColumnRecords>(list), false);
}

void HierarchicalColumnView::update() {
    zel::pui::HierColumnView* platform = view();
    // Besides a view and roots, this needs the platform control to be created.
    if (platform == nullptr || roots() == nullptr || !platform->controlCreated()) return;
    // The selection is saved by id path, so it comes back after the records are replaced as long
    // as the ids remain. For example, ids ["a", "b"] select b under a again even if a has moved to
    // another position.
    const IDPath selected = platform->selectedIDPath();
    showEntries(*roots());
    Widget::update();
    platform->setSelectedIDPath(selected);
}

HierarchicalColumnView::IndexPath HierarchicalColumnView::selectedIndexPath() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? platform->selectedIndexPath() : IndexPath();
}

bool HierarchicalColumnView::setSelectedIndexPath(const IndexPath& path) {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr && platform->setSelectedIndexPath(path);
}

HierarchicalColumnView::IDPath HierarchicalColumnView::selectedIDPath() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? platform->selectedIDPath() : IDPath();
}

bool HierarchicalColumnView::setSelectedIDPath(const IDPath& path) {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr && platform->setSelectedIDPath(path);
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::selectedEntry() const {
    // By ids, not by positions: the handle's roots and the view's records need not line up
    // (an empty entry has no record).
    const std::shared_ptr<TreeColumnEntry> entry = entryAt(selectedIDPath());
    // A copy, so changing it leaves the handle's entries alone.
    return entry != nullptr ? std::make_unique<TreeColumnEntry>(*entry) : nullptr;
}

HierarchicalColumnView::Entries* HierarchicalColumnView::entries() const {
    zel::pui::HierColumnView* platform = view();
    // Null until the view reports entries of its own, even when roots exist.
    return platform != nullptr && platform->entries() != nullptr ? roots() : nullptr;
}

bool HierarchicalColumnView::hasEntry(const IDPath& path) const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr && roots() != nullptr && platform->hasEntry(path);
}

std::shared_ptr<TreeColumnEntry> HierarchicalColumnView::entryAt(const IDPath& path) const {
    Entries* list = roots();
    // Both a view and roots are needed; otherwise the result is null.
    if (view() == nullptr || list == nullptr) return nullptr;
    return treehandle::entryAt(*list, path);
}

void HierarchicalColumnView::setEntries(const std::vector<TreeColumnEntry>& entries) {
    Entries* list = roots();
    if (view() == nullptr || list == nullptr) return;
    Entries handles;
    // Each entry is copied into a new shared handle.
    for (const TreeColumnEntry& entry : entries) handles.push_back(std::make_shared<TreeColumnEntry>(entry));
    // The view takes the new records before the old handles go, which may delete theirs.
    showEntries(handles);
    // After the swap the old handles sit in the local list and go when it does.
    list->swap(handles);
}

bool HierarchicalColumnView::insertEntry(const TreeColumnEntry& entry, const IDPath& path) {
    zel::pui::HierColumnView* platform = view();
    Entries* list = roots();
    // A missing view or missing roots fail before treehandle::insert runs.
    return platform != nullptr && list != nullptr && treehandle::insert(*platform, *list, entry, path);
}

std::shared_ptr<TreeColumnEntry> HierarchicalColumnView::removeEntry(const IDPath& path) {
    zel::pui::HierColumnView* platform = view();
    Entries* list = roots();
    return platform != nullptr && list != nullptr ? treehandle::remove(*platform, *list, path) : nullptr;
}

bool HierarchicalColumnView::reorderEntry(const IDPath& source, const IDPath& target) {
    return treehandle::reorder(*this, view(), roots(), source, target);
}

void HierarchicalColumnView::clearEntries() {
    Entries* list = roots();
    if (view() == nullptr || list == nullptr) return;
    // The handle's roots are cleared before the view's records.
    list->clear();
    view()->clearEntries(false);
}

bool HierarchicalColumnView::hasHeader() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr && platform->hasHeader();
}

std::uint16_t HierarchicalColumnView::columnCount() const {
    zel::pui::HierColumnView* platform = view();
    // The count is narrowed to 16 bits.
    return platform != nullptr ? static_cast<std::uint16_t>(platform->columnCount()) : 0;
}

std::vector<std::string> HierarchicalColumnView::columnTitles() const {
    zel::pui::HierColumnView* platform = view();
    const zel::pui::ColumnTitles* titles = platform != nullptr ? platform->columnTitles() : nullptr;
    // A copy of the view's titles, or empty when there is no view or no titles.
    return titles != nullptr ? std::vector<std::string>(titles->begin(), titles->end()) : std::vector<std::string>();
}

std::vector<double> HierarchicalColumnView::columnWidths() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? platform->columnWidths() : std::vector<double>();
}

void HierarchicalColumnView::setColumnWidths(const std::vector<double>& widths) {
    if (zel::pui::HierColumnView* platform = view()) platform->setColumnWidths(widths);
}

bool HierarchicalColumnView::columnWidthsLocked() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr && platform->columnWidthsLocked();
}

void HierarchicalColumnView::setColumnWidthsLocked(bool locked) {
    if (zel::pui::HierColumnView* platform = view()) platform->setColumnWidthsLocked(locked);
}

Callback* HierarchicalColumnView::clickCallback() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? platform->clickCallback() : nullptr;
}

void HierarchicalColumnView::setClickCallback(const Callback& callback) {
    if (zel::pui::HierColumnView* platform = view()) platform->setClickCallback(cloneCallback(callback));
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::clickedEntry() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? entryForRecord(platform->clickedEntry()) : nullptr;
}

std::int32_t HierarchicalColumnView::clickedColumn() const {
    zel::pui::HierColumnView* platform = view();
    // The result is -1 when there is no view.
    return platform != nullptr ? platform->clickedColumn() : -1;
}

Callback* HierarchicalColumnView::expandCallback() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? platform->expandCallback() : nullptr;
}

void HierarchicalColumnView::setExpandCallback(const Callback& callback) {
    if (zel::pui::HierColumnView* platform = view()) platform->setExpandCallback(cloneCallback(callback));
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::expandedEntry() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? entryForRecord(platform->expandedEntry()) : nullptr;
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::editedEntry() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? entryForRecord(platform->editedEntry()) : nullptr;
}

std::int32_t HierarchicalColumnView::editedColumn() const {
    zel::pui::HierColumnView* platform = view();
    return platform != nullptr ? platform->editedColumn() : -1;
}

std::unique_ptr<TreeColumnEntry> HierarchicalColumnView::entryForRecord(const BaseTreeColumnEntryData* record) const {
    // The record's id path is looked up among the handle's roots. A null record, or an id path no
    // longer there, gives null; otherwise the result is a copy.
    const std::shared_ptr<TreeColumnEntry> entry = record != nullptr ? entryAt(record->idPath()) : nullptr;
    return entry != nullptr ? std::make_unique<TreeColumnEntry>(*entry) : nullptr;
}

}  // namespace zel::core
