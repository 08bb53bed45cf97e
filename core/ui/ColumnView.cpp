/*
 * Wraps the platform column view in a Widget handle and keeps a list of shared ColumnEntry handles
 * in the widget record's extra data. The view displays those entries' own platform records. Every
 * list change rebuilds the rows through showEntries, which hands the view the records of the
 * non-empty entries in list order, so list and rows stay parallel apart from skipped empty
 * entries. Selected, clicked and edited rows are mapped back to a listed entry and returned as a
 * new handle. When the last handle sharing the widget goes or moves to another widget,
 * releaseEntriesIfLast clears the view's rows before it deletes the list.
 */
#include "core/ui/ColumnView.h"

#include <algorithm>

#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/ui/detail/ListedEntries.h"
#include "core/ui/detail/__IntColumnViewData.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/ColumnView.h"

namespace zel::core {

ColumnView::ColumnView() = default;

// Without the plugin globals the handle stays empty: there is no platform view and no list, and
// every method below answers its null default.
ColumnView::ColumnView(const Rect& frame, std::vector<std::string> titles, bool headerVisible) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::ColumnView(*frame.impl(), titles, headerVisible));
    // The list must exist right after adopt, because entries() is null without it and every list
    // method then gives up.
    attachEmptyList();
}

ColumnView::ColumnView(const ColumnView& other) = default;

ColumnView::~ColumnView() { releaseEntriesIfLast(); }

ColumnView& ColumnView::operator=(const ColumnView& other) {
    // The current widget's entries are released only when the handle really moves to another
    // non-null widget. Self-assignment and assignment from an empty handle skip the release.
    if (container_ != other.container_ && other.container_ != nullptr) releaseEntriesIfLast();
    assign(other);
    return *this;
}

// Null when the handle has no widget or its widget is not a column view.
zel::pui::ColumnView* ColumnView::view() const { return dynamic_cast<zel::pui::ColumnView*>(impl(this)); }

void ColumnView::attachEmptyList() {
    // The extra data is set without freeing an earlier one, so this is called only on a freshly
    // adopted record, as both callers do.
    if (__IntWidgetData* data = record()) data->extra = new __IntColumnViewData;
}

ColumnView::Entries* ColumnView::list() const {
    __IntWidgetData* data = record();
    // The dynamic_cast makes the list null when the extra data is missing or of another kind.
    auto* extra = data != nullptr ? dynamic_cast<__IntColumnViewData*>(data->extra) : nullptr;
    return extra != nullptr ? &extra->entries : nullptr;
}

void ColumnView::releaseEntriesIfLast() {
    __IntWidgetData* data = record();
    zel::pui::PluginGlobals* ui = zel::pui::uiGlobals();
    // Returns unless both global sets and the record exist and this handle is the container's only
    // user. A view still shared by other handles keeps its list.
    if (zel::aip::coreGlobals() == nullptr || ui == nullptr || data == nullptr || container_->useCount > 1) return;
    if (list() == nullptr) return;
    // The rows are the entries' records: the view lets go of them before the entries go.
    const bool saved = ui->entryOwnership.columnEntries;
    // Ownership is off only for this clear and is restored afterwards, so the records dropped from
    // the view stay with their entries and the earlier setting holds for everything else.
    ui->entryOwnership.columnEntries = false;
    if (zel::pui::ColumnView* platform = view()) platform->setEntries(zel::pui::ColumnRows(), false);
    // Deleting the list drops the shared entry handles and so may end the entries and their
    // records. The view no longer shows them at this point.
    delete data->extra;
    data->extra = nullptr;
    ui->entryOwnership.columnEntries = saved;
}

Widget* ColumnView::clone() const { return cloneAs<ColumnView>(); }

// The copy is a separate platform view with its own list. Its entries are rebuilt from id, values,
// enabled and editable flags, so they get new containers and numbers, compare unequal to this
// view's entries and carry no user data.
Widget* ColumnView::duplicate() const {
    const zel::pui::ColumnView* source = view();
    if (source == nullptr) return nullptr;
    zel::pui::ColumnView* copy = zel::pui::ColumnView::ColumnViewCopy(*source);
    copy->setEntries(zel::pui::ColumnRows(), true);  // the clones go; the entries below bring their own
    auto* handle = new ColumnView;
    handle->adopt(copy);
    handle->attachEmptyList();
    if (const Entries* mine = list()) {
        std::vector<ColumnEntry> copies;
        for (const std::shared_ptr<ColumnEntry>& element : *mine) {
            // Null elements are skipped. Empty entries are copied as empty entries, and
            // showEntries skips them again.
            if (element == nullptr) continue;
            copies.emplace_back(element->id(), element->values(), std::vector<void*>(), element->enabled(),
                                element->editable());
        }
        // This works because the new handle has already adopted a view and received a list, so its
        // entries() is not null.
        handle->setEntries(copies);
    }
    return handle;
}

// Rows are rebuilt from scratch on each call. For example, entries A, an empty entry and B give
// rows A and B, so a row's index can be lower than its entry's index. Every caller has checked
// entries() first, which is null without a view, so view() is not null here.
void ColumnView::showEntries(const Entries& entries) {
    zel::pui::ColumnRows rows;
    for (const std::shared_ptr<ColumnEntry>& element : entries) {
        if (zel::pui::ColumnEntryData* record = ColumnEntry::impl(element.get())) rows.pushBack(record);
    }
    view()->setEntriesAndUpdate(rows, false);
}

void ColumnView::update() {
    Entries* entries = this->entries();
    if (entries == nullptr) return;
    // The selection is kept by id rather than index so it follows its row through the rebuild. If
    // that id is gone, setSelectedID returns false and the result is ignored.
    const std::string selected = selectedID();
    showEntries(*entries);
    Widget::update();
    setSelectedID(selected);
}

void ColumnView::clearSelection() {
    if (zel::pui::ColumnView* platform = view()) platform->clearSelection();
}

std::int32_t ColumnView::selectedIndex() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->selectedIndex() : -1;
}

bool ColumnView::setSelectedIndex(std::int32_t index) {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr && platform->setSelectedIndex(index);
}

std::string ColumnView::selectedID() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->selectedID() : std::string();
}

bool ColumnView::setSelectedID(const std::string& id) {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr && platform->setSelectedID(id);
}

std::unique_ptr<ColumnEntry> ColumnView::selectedEntry() const {
    // By id, not by position: the handle's list may hold empty entries the view does not show.
    zel::pui::ColumnView* platform = view();
    if (platform == nullptr || list() == nullptr) return nullptr;
    const std::int32_t index = platform->selectedIndex();
    zel::pui::ColumnRows* rows = platform->entries();
    // The index is checked against the view's own rows, not the list, since empty entries make the
    // two differ in length.
    if (index < 0 || static_cast<std::uint64_t>(index) >= rows->size()) return nullptr;
    return listedEntryOf((*rows)[static_cast<std::uint64_t>(index)]);
}

std::unique_ptr<ColumnEntry> ColumnView::listedEntryOf(const zel::pui::BaseColumnEntryData* row) const {
    Entries* entries = list();
    if (row == nullptr || entries == nullptr) return nullptr;
    // The very record first (rows may share an id), then the first entry with the id.
    for (const std::shared_ptr<ColumnEntry>& element : *entries) {
        // A new handle sharing the matched entry is returned, so the caller may keep or drop it
        // without touching the list.
        if (element != nullptr && ColumnEntry::impl(element.get()) == row) return std::make_unique<ColumnEntry>(*element);
    }
    const auto found = findListed(*entries, row->id());
    return found != entries->end() ? std::make_unique<ColumnEntry>(**found) : nullptr;
}

// Null whenever there is no platform view, even if a list exists, so every list method below does
// nothing then.
ColumnView::Entries* ColumnView::entries() const { return view() != nullptr ? list() : nullptr; }

bool ColumnView::hasEntry(const std::string& id) const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr && platform->hasEntry(id);
}

std::shared_ptr<ColumnEntry> ColumnView::entryWithID(const std::string& id) const {
    Entries* entries = this->entries();
    if (entries == nullptr) return nullptr;
    const auto found = findListed(*entries, id);
    return found != entries->end() ? *found : nullptr;
}

void ColumnView::setEntries(const std::vector<ColumnEntry>& entries) {
    Entries* listed = this->entries();
    if (listed == nullptr) return;
    Entries handles;
    // Each copy shares the caller's entry and its record, so later edits through the caller's
    // entries show in the view. The view takes the new records before the swap, and the old
    // handles go only when `handles` leaves scope.
    for (const ColumnEntry& entry : entries) handles.push_back(std::make_shared<ColumnEntry>(entry));
    showEntries(handles);
    listed->swap(handles);
}

bool ColumnView::pushEntry(const ColumnEntry& entry) {
    Entries* entries = this->entries();
    // The duplicate check asks the view's rows, not the list.
    if (entries == nullptr || hasEntry(entry.id())) return false;
    entries->push_back(std::make_shared<ColumnEntry>(entry));
    showEntries(*entries);
    return true;
}

bool ColumnView::popEntry(ColumnEntry& entry) {
    Entries* entries = this->entries();
    if (entries == nullptr || entries->empty()) return false;
    // The last handle is held until after showEntries, so its record outlives its row in the view.
    // A null last element still counts as popped but leaves `entry` unchanged.
    const std::shared_ptr<ColumnEntry> last = entries->back();
    entries->pop_back();
    showEntries(*entries);
    if (last != nullptr) entry = *last;
    return true;
}

bool ColumnView::insertEntry(const std::string& afterID, const ColumnEntry& entry) {
    Entries* entries = this->entries();
    // Both id checks go to the view. The position is then found again in the list, and the new
    // entry goes right after the first listed match; for example, inserting D after B in A, B, C
    // gives A, B, D, C.
    if (entries == nullptr || !hasEntry(afterID) || hasEntry(entry.id())) return false;
    const auto after = findListed(*entries, afterID);
    if (after == entries->end()) return false;
    entries->insert(after + 1, std::make_shared<ColumnEntry>(entry));
    showEntries(*entries);
    return true;
}

bool ColumnView::removeEntry(const std::string& id, ColumnEntry& entry) {
    Entries* entries = this->entries();
    if (entries == nullptr || entries->empty() || !hasEntry(id)) return false;
    const auto found = findListed(*entries, id);
    if (found == entries->end()) return false;
    const std::shared_ptr<ColumnEntry> removed = *found;
    entries->erase(found);
    showEntries(*entries);
    // `removed` keeps the entry alive through showEntries. Afterwards `entry` shares it, and the
    // list no longer holds it.
    entry = *removed;
    return true;
}

bool ColumnView::reorderEntry(const std::string& id, const std::string& afterID) {
    zel::pui::ColumnView* platform = view();
    // The view moves its row first, and the list follows only when the view reports success.
    if (platform == nullptr || !platform->moveEntry(id, afterID)) return false;
    Entries* entries = list();
    // Moving a row after itself leaves the order unchanged, so the list is not touched.
    if (entries == nullptr || id == afterID) return true;
    // The rows moved; the entries follow, so positions keep naming the same row.
    moveListed(*entries, id, afterID);
    return true;
}

void ColumnView::clearEntries() {
    Entries* entries = this->entries();
    if (entries == nullptr) return;
    // The view's rows are emptied before the list drops the entries that own their records.
    view()->setEntriesAndUpdate(zel::pui::ColumnRows(), false);
    entries->clear();
}

bool ColumnView::hasHeader() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr && platform->hasHeader();
}

std::uint16_t ColumnView::columnCount() const {
    zel::pui::ColumnView* platform = view();
    // The platform count is narrowed to 16 bits.
    return platform != nullptr ? static_cast<std::uint16_t>(platform->columnCount()) : 0;
}

std::vector<std::string> ColumnView::columnTitles() const {
    zel::pui::ColumnView* platform = view();
    const zel::pui::ColumnTitles* titles = platform != nullptr ? platform->columnTitles() : nullptr;
    return titles != nullptr ? std::vector<std::string>(titles->begin(), titles->end()) : std::vector<std::string>();
}

std::vector<double> ColumnView::columnWidths() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->columnWidths() : std::vector<double>();
}

void ColumnView::setColumnWidths(const std::vector<double>& widths) {
    if (zel::pui::ColumnView* platform = view()) platform->setColumnWidths(widths);
}

bool ColumnView::columnWidthsLocked() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr && platform->columnWidthsLocked();
}

void ColumnView::setColumnWidthsLocked(bool locked) {
    if (zel::pui::ColumnView* platform = view()) platform->setColumnWidthsLocked(locked);
}

void ColumnView::valueChanged() {
    // The qualified call runs the base value-changed behaviour directly, whatever the platform
    // class overrides.
    if (zel::pui::ColumnView* platform = view()) platform->zel::pui::ValueChangedWidget::valueChanged();
}

Callback* ColumnView::valueChangedCallback() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->valueChangedCallback() : nullptr;
}

void ColumnView::setValueChangedCallback(const Callback& callback) {
    // The view gets a clone, so the caller's callback may go out of scope afterwards.
    if (zel::pui::ColumnView* platform = view()) platform->setValueChangedCallback(cloneCallback(callback));
}

Callback* ColumnView::clickCallback() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->clickCallback() : nullptr;
}

void ColumnView::setClickCallback(const Callback& callback) {
    if (zel::pui::ColumnView* platform = view()) platform->setClickCallback(cloneCallback(callback));
}

Callback* ColumnView::doubleClickCallback() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->doubleClickCallback() : nullptr;
}

void ColumnView::setDoubleClickCallback(const Callback& callback) {
    if (zel::pui::ColumnView* platform = view()) platform->setDoubleClickCallback(cloneCallback(callback));
}

std::unique_ptr<ColumnEntry> ColumnView::clickedEntry() const {
    zel::pui::ColumnView* platform = view();
    // The platform's clicked row is mapped back to a listed entry the same way the selected row
    // is.
    return platform != nullptr ? listedEntryOf(platform->clickedEntry()) : nullptr;
}

std::int32_t ColumnView::clickedColumn() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->clickedColumn() : -1;
}

Callback* ColumnView::editCallback() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->editCallback() : nullptr;
}

void ColumnView::setEditCallback(const Callback& callback) {
    if (zel::pui::ColumnView* platform = view()) platform->setEditCallback(cloneCallback(callback));
}

std::unique_ptr<ColumnEntry> ColumnView::editedEntry() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? listedEntryOf(platform->editedEntry()) : nullptr;
}

std::int32_t ColumnView::editedColumn() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->editedColumn() : -1;
}

bool ColumnView::reorderable() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr && platform->reorderable();
}

void ColumnView::setReorderable(bool reorderable) {
    if (zel::pui::ColumnView* platform = view()) platform->setReorderable(reorderable);
}

Callback* ColumnView::potentialReorderCallback() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->potentialReorderCallback() : nullptr;
}

void ColumnView::setPotentialReorderCallback(const Callback& callback) {
    if (zel::pui::ColumnView* platform = view()) platform->setPotentialReorderCallback(cloneCallback(callback));
}

ColumnView::IDs ColumnView::potentialReorderSource() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->potentialReorderSource() : IDs();
}

ColumnView::IDs ColumnView::potentialReorderTarget() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->potentialReorderTarget() : IDs();
}

bool ColumnView::potentialReorderGood() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr && platform->potentialReorderGood();
}

void ColumnView::setPotentialReorderGood(bool good) {
    if (zel::pui::ColumnView* platform = view()) platform->setPotentialReorderGood(good);
}

Callback* ColumnView::reorderCallback() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->reorderCallback() : nullptr;
}

void ColumnView::setReorderCallback(const Callback& callback) {
    if (zel::pui::ColumnView* platform = view()) platform->setReorderCallback(cloneCallback(callback));
}

ColumnView::IDs ColumnView::reorderSource() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->reorderSource() : IDs();
}

ColumnView::IDs ColumnView::reorderTarget() const {
    zel::pui::ColumnView* platform = view();
    return platform != nullptr ? platform->reorderTarget() : IDs();
}

}  // namespace zel::core
