/*
 * Implements the tree view handle. The roots live as shared entry handles in an
 * __IntHierarchicalViewData hung on the widget record's extra slot, and the platform view is
 * handed the records those entries own. Every method first checks that both the platform view and
 * that list exist; without either it returns null, false or an empty path. Changes go to the
 * platform view first and the handle's list second, so the view never points at records already
 * freed. Reads pull the expanded flags and the selection back out of the platform records.
 */
#include "core/ui/HierarchicalView.h"

#include <algorithm>

#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/ui/detail/TreeHandleOps.h"
#include "core/ui/detail/__IntTreeViewData.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"

namespace zel::core {

namespace {

using zel::pui::BaseTreeEntryData;
using zel::pui::TreeEntryRecords;
using Entries = HierarchicalView::Entries;
using IDPath = HierarchicalView::IDPath;
using treehandle::findRoot;

// Copies the expanded flags the view wrote onto the entries, walking both trees side by
// side as far as both go and only where the ids agree.
void syncExpanded(TreeEntry& entry, const BaseTreeEntryData& record) {
    // Recurses only down pairs whose ids agree. A child pushed onto an entry but not yet joined by
    // update shifts the pairing, so its siblings and their subtrees keep their old flags until the
    // next update.
    entry.setExpanded(record.expanded());
    // Counts can differ while children are unjoined. For example, an entry with 3 children over a
    // record with 2 syncs only the first 2.
    const std::uint64_t count = std::min<std::uint64_t>(entry.childCount(), record.children.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // childAt hands back a new handle, released at the end of each pass.
        const std::unique_ptr<TreeEntry> child(entry.childAt(i));
        const BaseTreeEntryData* childRecord = record.children.at(i);
        if (child != nullptr && childRecord != nullptr && child->id() == childRecord->id()) {
            syncExpanded(*child, *childRecord);
        }
    }
}

// A new entry with the node's id, value and flags, no user data, and copies of its children.
TreeEntry copyOf(const TreeEntry& entry) {
    // User data is dropped, so a duplicate never shares the caller's pointers; children are copied
    // recursively below.
    TreeEntry copy(entry.id(), entry.value(), nullptr, entry.enabled(), entry.expanded(), entry.editable());
    for (std::uint32_t i = 0; i < entry.childCount(); ++i) {
        const std::unique_ptr<TreeEntry> child(entry.childAt(i));
        copy.pushChild(copyOf(*child));
    }
    return copy;
}

}  // namespace

HierarchicalView::HierarchicalView() = default;

HierarchicalView::HierarchicalView(const Rect& frame) {
    // Without plugin globals the handle stays empty, with no platform view and no roots.
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::HierarchicalView(*frame.impl()));
    attachEmptyRoots();
}

HierarchicalView::HierarchicalView(const HierarchicalView& other) = default;

HierarchicalView::~HierarchicalView() { releaseEntriesIfLast(); }

HierarchicalView& HierarchicalView::operator=(const HierarchicalView& other) {
    // Entries are released only when this handle moves to a different, non-empty widget.
    // Self-assignment, assignment from a handle of the same widget, and assignment from an empty
    // handle all keep them.
    if (container_ != other.container_ && other.container_ != nullptr) releaseEntriesIfLast();
    assign(other);
    return *this;
}

void HierarchicalView::attachEmptyRoots() {
    // The new list is owned by the record and freed only by releaseEntriesIfLast.
    if (__IntWidgetData* data = record()) data->extra = new __IntHierarchicalViewData;
}

void HierarchicalView::releaseEntriesIfLast() {
    __IntWidgetData* data = record();
    // Any other handle sharing the container (useCount above 1) keeps the entries alive, as does a
    // record this handle does not own.
    if (zel::aip::coreGlobals() == nullptr || data == nullptr || !data->owned || container_->useCount > 1) return;
    if (roots() == nullptr) return;
    // The records are the entries'; the view lets go of them before they can go.
    if (zel::pui::HierarchicalView* platform = view()) platform->clearEntries(false);
    // Deleting the extra drops the last shared roots, which may free the entries and the records
    // the view just let go of.
    delete data->extra;
    data->extra = nullptr;
}

HierarchicalView::Entries* HierarchicalView::roots() const {
    __IntWidgetData* data = record();
    // The dynamic_cast yields null for an extra of any other type, and every entry method then
    // does nothing.
    auto* extra = data != nullptr ? dynamic_cast<__IntHierarchicalViewData*>(data->extra) : nullptr;
    return extra != nullptr ? &extra->entries : nullptr;
}

Widget* HierarchicalView::clone() const { return cloneAs<HierarchicalView>(); }

Widget* HierarchicalView::duplicate() const {
    const zel::pui::HierarchicalView* source = view();
    if (source == nullptr) return nullptr;
    zel::pui::HierarchicalView* copy = zel::pui::HierarchicalView::HierarchicalViewCopy(*source);
    // The copied view starts empty. It is then filled from copies of this handle's roots, so its
    // records belong to the new handle's entries.
    copy->clearEntries(true);
    auto* handle = new HierarchicalView;
    handle->adopt(copy);
    handle->attachEmptyRoots();
    if (const Entries* mine = roots()) {
        std::vector<TreeEntry> copies;
        for (const std::shared_ptr<TreeEntry>& root : *mine) copies.push_back(copyOf(*root));
        handle->setEntries(copies);
    }
    return handle;
}

void HierarchicalView::setText(const std::string&) {}

void HierarchicalView::showEntries() { view()->setEntries(treehandle::recordsOf<TreeEntryRecords>(*roots()), false); }

void HierarchicalView::update() {
    zel::pui::HierarchicalView* platform = view();
    // Nothing is joined until the platform window exists; before that the records built by
    // setEntries or insertEntry stay as they are.
    if (platform == nullptr || roots() == nullptr || platform->platformWindow() == nullptr) return;
    // Called for its side effect: it copies the user's expanded flags onto the entries before
    // showEntries rebuilds the records from them.
    entries();
    // Kept by ids, not indexes, because the rebuild can move nodes. For example, a selection at
    // ids {3, 7} is found again even if node 7 now sits at another index.
    const IDPath selected = platform->selectedIDPath();
    showEntries();
    Widget::update();
    platform->setSelectedIDPath(selected);
}

HierarchicalView::IndexPath HierarchicalView::selectedIndexPath() const {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr ? platform->selectedIndexPath() : IndexPath();
}

bool HierarchicalView::setSelectedIndexPath(const IndexPath& path) {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr && platform->setSelectedIndexPath(path);
}

HierarchicalView::IDPath HierarchicalView::selectedIDPath() const {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr ? platform->selectedIDPath() : IDPath();
}

bool HierarchicalView::setSelectedIDPath(const IDPath& path) {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr && platform->setSelectedIDPath(path);
}

HierarchicalView::IDPath HierarchicalView::selectedValuePath() const {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr ? platform->selectedValuePath() : IDPath();
}

bool HierarchicalView::setSelectedValuePath(const IDPath& path) {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr && platform->setSelectedValuePath(path);
}

// Walks the selected index path through the handle's entries and the platform records in step,
// checking the index against both at each level. For example, path {1, 0} takes root 1 in both
// trees and then child 0 of each; a negative or too large index, an empty path or a null record
// gives null.
TreeEntry* HierarchicalView::selectedEntry() const {
    zel::pui::HierarchicalView* platform = view();
    const Entries* list = roots();
    if (platform == nullptr || list == nullptr || platform->entries() == nullptr) return nullptr;
    const IndexPath path = platform->selectedIndexPath();
    const TreeEntryRecords& records = *platform->entries();
    auto within = [](std::int32_t index, std::uint64_t count) { return index >= 0 && std::uint64_t(index) < count; };
    if (path.empty() || !within(path[0], list->size()) || !within(path[0], records.size())) return nullptr;
    std::shared_ptr<TreeEntry> entry = (*list)[path[0]];
    const BaseTreeEntryData* record = records.at(path[0]);
    for (std::size_t step = 1; step < path.size(); ++step) {
        if (record == nullptr || !within(path[step], entry->childCount()) ||
            !within(path[step], record->children.size())) {
            return nullptr;
        }
        // childAt hands back a new handle, which the shared pointer adopts in place of the parent.
        entry.reset(entry->childAt(static_cast<std::uint32_t>(path[step])));
        record = record->children.at(path[step]);
    }
    if (record == nullptr) return nullptr;
    // Sets the view's current expanded state on the entry before it is copied out.
    entry->setExpanded(record->expanded());
    return new TreeEntry(*entry);
}

bool HierarchicalView::selectedUserData(void*& userData) const {
    const std::unique_ptr<TreeEntry> entry(selectedEntry());
    // userData is left untouched when this returns false.
    if (entry == nullptr || entry->isEmpty()) return false;
    userData = entry->userData();
    return true;
}

HierarchicalView::Entries* HierarchicalView::entries() const {
    zel::pui::HierarchicalView* platform = view();
    Entries* list = roots();
    if (platform == nullptr || list == nullptr || platform->entries() == nullptr) return nullptr;
    const TreeEntryRecords& records = *platform->entries();
    const std::size_t count = std::min<std::size_t>(list->size(), records.size());
    // Only the roots that line up by position and id are synced; syncExpanded then goes down each
    // of them.
    for (std::size_t i = 0; i < count; ++i) {
        const BaseTreeEntryData* record = records.at(i);
        if ((*list)[i] != nullptr && record != nullptr && (*list)[i]->id() == record->id()) {
            syncExpanded(*(*list)[i], *record);
        }
    }
    return list;
}

bool HierarchicalView::hasEntry(const IDPath& path) const {
    zel::pui::HierarchicalView* platform = view();
    // Checks the platform tree only; the handle's own tree is not searched.
    return platform != nullptr && roots() != nullptr && platform->hasEntry(path);
}

std::shared_ptr<TreeEntry> HierarchicalView::entryAt(const IDPath& path) const {
    Entries* list = roots();
    if (view() == nullptr || list == nullptr) return nullptr;
    // Unlike hasEntry, this searches the handle's tree.
    return treehandle::entryAt(*list, path);
}

void HierarchicalView::setEntries(const std::vector<TreeEntry>& entries) {
    Entries* list = roots();
    if (view() == nullptr || list == nullptr) return;
    Entries handles;
    // Each given entry becomes a new shared handle, so the caller's vector is not kept.
    for (const TreeEntry& entry : entries) handles.push_back(std::make_shared<TreeEntry>(entry));
    // The view takes the new records before the old handles go, which may delete theirs.
    view()->setEntries(treehandle::recordsOf<TreeEntryRecords>(handles), false);
    // After the swap the old handles sit in `handles` and go when the function returns.
    list->swap(handles);
}

bool HierarchicalView::insertEntry(const TreeEntry& entry, const IDPath& path) {
    zel::pui::HierarchicalView* platform = view();
    Entries* list = roots();
    return platform != nullptr && list != nullptr && treehandle::insert(*platform, *list, entry, path);
}

std::shared_ptr<TreeEntry> HierarchicalView::removeEntry(const IDPath& path) {
    zel::pui::HierarchicalView* platform = view();
    Entries* list = roots();
    return platform != nullptr && list != nullptr ? treehandle::remove(*platform, *list, path) : nullptr;
}

bool HierarchicalView::reorderEntry(const IDPath& source, const IDPath& target) {
    return treehandle::reorder(*this, view(), roots(), source, target);
}

void HierarchicalView::clearEntries() {
    Entries* list = roots();
    if (view() == nullptr || list == nullptr) return;
    // As in setEntries, the view drops the records before the handles that own them go.
    view()->clearEntries(false);
    list->clear();
}

Callback* HierarchicalView::expandCallback() const {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr ? platform->expandCallback() : nullptr;
}

void HierarchicalView::setExpandCallback(const Callback& callback) {
    // The view is given the result of cloneCallback rather than the caller's object.
    if (zel::pui::HierarchicalView* platform = view()) platform->setExpandCallback(cloneCallback(callback));
}

// Follows the record's id path from its root. A missing child leaves the walk where it is, and the
// final id check then returns null. For example, ids {4, 9, 2} go root 4, child 9, child 2; if 9
// has no child 2 the walk ends at 9, and 9 is not 2.
TreeEntry* HierarchicalView::entryForRecord(const BaseTreeEntryData* record) const {
    Entries* list = roots();
    if (record == nullptr || list == nullptr) return nullptr;
    const IDPath ids = record->idPath();
    auto root = findRoot(*list, ids.front());
    if (root == list->end()) return nullptr;
    std::shared_ptr<TreeEntry> entry = *root;
    for (std::size_t step = 1; step < ids.size(); ++step) {
        // childWithID hands back a new handle, which the shared pointer adopts.
        if (TreeEntry* child = entry->childWithID(ids[step])) entry.reset(child);
    }
    return entry->id() == record->id() ? new TreeEntry(*entry) : nullptr;
}

TreeEntry* HierarchicalView::expandedEntry() const {
    zel::pui::HierarchicalView* platform = view();
    // Null while no expand is in progress, because entryForRecord returns null for a null record.
    return platform != nullptr ? entryForRecord(platform->expandedEntry()) : nullptr;
}

TreeEntry* HierarchicalView::editedEntry() const {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr ? entryForRecord(platform->lastEditedEntry()) : nullptr;
}

}  // namespace zel::core
