#include "core/ui/HierarchicalView.h"

#include <algorithm>

#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/ui/detail/__IntTreeViewData.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"

namespace zel::core {

namespace {

using zel::pui::BaseTreeEntryData;
using zel::pui::TreeEntryRecords;
using Entries = HierarchicalView::Entries;
using IDPath = HierarchicalView::IDPath;

Entries::iterator findRoot(Entries& roots, const std::string& id) {
    return std::find_if(roots.begin(), roots.end(),
                        [&id](const std::shared_ptr<TreeEntry>& root) { return root != nullptr && root->id() == id; });
}

bool listsID(const TreeEntryRecords& records, const std::string& id) {
    return std::any_of(records.begin(), records.end(),
                       [&id](const BaseTreeEntryData* record) { return record != nullptr && record->id() == id; });
}

// Joins the entry's children to its record: a child record goes into the record's list
// when no record of its id is there, and its own children follow. A record already there
// is left as it is, and not descended into.
void attachChildren(const TreeEntry& entry, BaseTreeEntryData& record) {
    for (std::uint32_t i = 0; i < entry.childCount(); ++i) {
        const std::unique_ptr<TreeEntry> child(entry.childAt(i));
        BaseTreeEntryData* childRecord = TreeEntry::impl(child.get());
        if (childRecord == nullptr || listsID(record.children, childRecord->id())) continue;
        record.children.pushBack(childRecord);
        attachChildren(*child, *childRecord);
    }
}

// The records of the roots that have one, each with its children joined.
TreeEntryRecords recordsOf(const Entries& roots) {
    TreeEntryRecords records;
    for (const std::shared_ptr<TreeEntry>& root : roots) {
        BaseTreeEntryData* record = TreeEntry::impl(root.get());
        if (record == nullptr) continue;
        records.pushBack(record);
        attachChildren(*root, *record);
    }
    return records;
}

// Copies the expanded flags the view wrote onto the entries, walking both trees side by
// side as far as both go and only where the ids agree.
void syncExpanded(TreeEntry& entry, const BaseTreeEntryData& record) {
    entry.setExpanded(record.expanded());
    const std::uint64_t count = std::min<std::uint64_t>(entry.childCount(), record.children.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::unique_ptr<TreeEntry> child(entry.childAt(i));
        const BaseTreeEntryData* childRecord = record.children.at(i);
        if (child != nullptr && childRecord != nullptr && child->id() == childRecord->id()) {
            syncExpanded(*child, *childRecord);
        }
    }
}

// A new entry with the node's id, value and flags, no user data, and copies of its children.
TreeEntry copyOf(const TreeEntry& entry) {
    TreeEntry copy(entry.id(), entry.value(), nullptr, entry.enabled(), entry.expanded(), entry.editable());
    for (std::uint32_t i = 0; i < entry.childCount(); ++i) {
        const std::unique_ptr<TreeEntry> child(entry.childAt(i));
        copy.pushChild(copyOf(*child));
    }
    return copy;
}

IDPath withoutLast(const IDPath& path) { return IDPath(path.begin(), path.end() - 1); }

bool startsWith(const IDPath& path, const IDPath& prefix) {
    return path.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), path.begin());
}

// An insertion path that names a parent by a first id "" names no node.
bool parentIsNamed(const IDPath& path) { return path.size() < 2 || !path.front().empty(); }

}  // namespace

HierarchicalView::HierarchicalView() = default;

HierarchicalView::HierarchicalView(const Rect& frame) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::HierarchicalView(*frame.impl()));
    attachEmptyRoots();
}

HierarchicalView::HierarchicalView(const HierarchicalView& other) = default;

HierarchicalView::~HierarchicalView() { releaseEntriesIfLast(); }

HierarchicalView& HierarchicalView::operator=(const HierarchicalView& other) {
    if (container_ != other.container_ && other.container_ != nullptr) releaseEntriesIfLast();
    assign(other);
    return *this;
}

void HierarchicalView::attachEmptyRoots() {
    if (__IntWidgetData* data = record()) data->extra = new __IntHierarchicalViewData;
}

void HierarchicalView::releaseEntriesIfLast() {
    __IntWidgetData* data = record();
    if (zel::aip::coreGlobals() == nullptr || data == nullptr || !data->owned || container_->useCount > 1) return;
    if (roots() == nullptr) return;
    // The records are the entries'; the view lets go of them before they can go.
    if (zel::pui::HierarchicalView* platform = view()) platform->clearEntries(false);
    delete data->extra;
    data->extra = nullptr;
}

HierarchicalView::Entries* HierarchicalView::roots() const {
    __IntWidgetData* data = record();
    auto* extra = data != nullptr ? dynamic_cast<__IntHierarchicalViewData*>(data->extra) : nullptr;
    return extra != nullptr ? &extra->entries : nullptr;
}

Widget* HierarchicalView::clone() const { return cloneAs<HierarchicalView>(); }

Widget* HierarchicalView::duplicate() const {
    const zel::pui::HierarchicalView* source = view();
    if (source == nullptr) return nullptr;
    zel::pui::HierarchicalView* copy = zel::pui::HierarchicalView::HierarchicalViewCopy(*source);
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

void HierarchicalView::showEntries() { view()->setEntries(recordsOf(*roots()), false); }

void HierarchicalView::update() {
    zel::pui::HierarchicalView* platform = view();
    if (platform == nullptr || roots() == nullptr || platform->platformWindow() == nullptr) return;
    entries();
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
        entry.reset(entry->childAt(static_cast<std::uint32_t>(path[step])));
        record = record->children.at(path[step]);
    }
    if (record == nullptr) return nullptr;
    entry->setExpanded(record->expanded());
    return new TreeEntry(*entry);
}

bool HierarchicalView::selectedUserData(void*& userData) const {
    const std::unique_ptr<TreeEntry> entry(selectedEntry());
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
    return platform != nullptr && roots() != nullptr && platform->hasEntry(path);
}

std::shared_ptr<TreeEntry> HierarchicalView::entryAt(const IDPath& path) const {
    Entries* list = roots();
    if (view() == nullptr || list == nullptr || path.empty()) return nullptr;
    auto root = findRoot(*list, path.front());
    if (root == list->end()) return nullptr;
    std::shared_ptr<TreeEntry> entry = *root;
    for (std::size_t step = 1; step < path.size() && entry != nullptr; ++step) {
        entry.reset(entry->childWithID(path[step]));
    }
    return entry;
}

void HierarchicalView::setEntries(const std::vector<TreeEntry>& entries) {
    Entries* list = roots();
    if (view() == nullptr || list == nullptr) return;
    Entries handles;
    for (const TreeEntry& entry : entries) handles.push_back(std::make_shared<TreeEntry>(entry));
    // The view takes the new records before the old handles go, which may delete theirs.
    view()->setEntries(recordsOf(handles), false);
    list->swap(handles);
}

bool HierarchicalView::insertEntry(const TreeEntry& entry, const IDPath& path) {
    zel::pui::HierarchicalView* platform = view();
    Entries* list = roots();
    if (platform == nullptr || list == nullptr || entry.isEmpty() || path.empty() || !parentIsNamed(path)) {
        return false;
    }
    IDPath placed = withoutLast(path);
    placed.push_back(entry.id());
    // The view deletes a record it refuses for a repeated id, and this one is the entry's.
    if (platform->hasEntry(placed)) return false;
    BaseTreeEntryData* record = TreeEntry::impl(&entry);
    if (path.size() == 1) {
        auto place = list->begin();
        if (!path.front().empty()) {
            place = findRoot(*list, path.front());
            if (place == list->end()) return false;
            ++place;
        }
        if (!platform->insertEntry(record, path)) return false;
        list->insert(place, std::make_shared<TreeEntry>(entry));
        return true;
    }
    // The handle's tree first: it refuses an unknown parent or sibling and a place inside
    // the entry itself, and is put back when the view refuses.
    const std::shared_ptr<TreeEntry> parent = entryAt(withoutLast(path));
    if (parent == nullptr || !parent->insertChild(path.back(), entry)) return false;
    if (platform->insertEntry(record, path)) return true;
    TreeEntry taken;
    parent->removeChild(entry.id(), taken);
    return false;
}

std::shared_ptr<TreeEntry> HierarchicalView::removeEntry(const IDPath& path) {
    zel::pui::HierarchicalView* platform = view();
    Entries* list = roots();
    if (platform == nullptr || list == nullptr || path.empty()) return nullptr;
    std::shared_ptr<TreeEntry> found = entryAt(path);
    if (found == nullptr || platform->removeEntry(path) == nullptr) return nullptr;
    if (path.size() == 1) {
        list->erase(findRoot(*list, path.front()));
    } else {
        TreeEntry taken;
        entryAt(withoutLast(path))->removeChild(path.back(), taken);
    }
    return found;
}

bool HierarchicalView::canMove(const IDPath& source, const IDPath& target) const {
    if (target.empty() || !parentIsNamed(target)) return false;
    const IDPath parent = withoutLast(target);
    if (!parent.empty() && entryAt(parent) == nullptr) return false;
    if (startsWith(parent, source)) return false;  // into its own subtree
    if (!target.back().empty() && entryAt(target) == nullptr) return false;
    IDPath landing = parent;
    landing.push_back(source.back());
    // Another node of the same id already waits at the destination.
    return withoutLast(source) == parent || !hasEntry(landing);
}

bool HierarchicalView::reorderEntry(const IDPath& source, const IDPath& target) {
    if (source == target) return true;
    Entries* list = roots();
    if (view() == nullptr || list == nullptr || list->empty() || !hasEntry(source)) return false;
    if (!target.empty() && !target.back().empty() && !hasEntry(target)) return false;
    if (!canMove(source, target)) return false;
    // Where the node goes back to should the insertion still fail: after its previous sibling.
    IDPath home = withoutLast(source);
    const std::shared_ptr<TreeEntry> parent = home.empty() ? nullptr : entryAt(home);
    std::string previous;
    if (parent == nullptr) {
        auto at = findRoot(*list, source.back());
        if (at != list->begin() && at != list->end()) previous = (*(at - 1))->id();
    } else {
        for (std::uint32_t i = 1; i < parent->childCount(); ++i) {
            const std::unique_ptr<TreeEntry> child(parent->childAt(i));
            if (child->id() != source.back()) continue;
            previous = std::unique_ptr<TreeEntry>(parent->childAt(i - 1))->id();
            break;
        }
    }
    home.push_back(previous);

    const std::shared_ptr<TreeEntry> moved = removeEntry(source);
    if (moved == nullptr) return false;
    const bool inserted = insertEntry(*moved, target);
    if (!inserted) insertEntry(*moved, home);
    update();
    return inserted;
}

void HierarchicalView::clearEntries() {
    Entries* list = roots();
    if (view() == nullptr || list == nullptr) return;
    view()->clearEntries(false);
    list->clear();
}

Callback* HierarchicalView::expandCallback() const {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr ? platform->expandCallback() : nullptr;
}

void HierarchicalView::setExpandCallback(const Callback& callback) {
    if (zel::pui::HierarchicalView* platform = view()) platform->setExpandCallback(cloneCallback(callback));
}

TreeEntry* HierarchicalView::entryForRecord(const BaseTreeEntryData* record) const {
    Entries* list = roots();
    if (record == nullptr || list == nullptr) return nullptr;
    const IDPath ids = record->idPath();
    auto root = findRoot(*list, ids.front());
    if (root == list->end()) return nullptr;
    std::shared_ptr<TreeEntry> entry = *root;
    for (std::size_t step = 1; step < ids.size(); ++step) {
        if (TreeEntry* child = entry->childWithID(ids[step])) entry.reset(child);
    }
    return entry->id() == record->id() ? new TreeEntry(*entry) : nullptr;
}

TreeEntry* HierarchicalView::expandedEntry() const {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr ? entryForRecord(platform->expandedEntry()) : nullptr;
}

TreeEntry* HierarchicalView::editedEntry() const {
    zel::pui::HierarchicalView* platform = view();
    return platform != nullptr ? entryForRecord(platform->lastEditedEntry()) : nullptr;
}

}  // namespace zel::core
