/*
 * A column-tree node handle, built on a counted container shared through SharedRecord and
 * registered in the plugin globals' treeColumnEntries table. The container's data wraps the
 * platform TreeColumnEntryData record. Every getter and setter reaches that record through
 * typedImpl and answers an empty value or does nothing when there is none. Cell values are split
 * into text, PNG-id and SVG-id columns by splitCellValues on the way in and rebuilt by
 * joinCellValues on the way out. The child operations are all delegated to TreeNodes, which reads
 * container_ as a friend.
 */
#include "core/ui/TreeColumnEntry.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/detail/CellValueColumns.h"
#include "core/ui/detail/TreeNodes.h"
#include "core/ui/detail/__IntTreeEntryData.h"

namespace zel::core {

namespace {

using Records = SharedRecord<__IntTreeColumnEntryContainer, &PluginGlobals::treeColumnEntries,
                             &__IntTreeColumnEntryContainer::id>;
using Nodes = TreeNodes<TreeColumnEntry>;
using Record = zel::pui::TreeColumnEntryData;

}  // namespace

// Even an empty entry gets a fresh container of its own, holding no record.
TreeColumnEntry::TreeColumnEntry() : container_(Records::fresh()) {}

TreeColumnEntry::TreeColumnEntry(const std::string& id, const std::vector<CellValue>& values,
                                 const std::vector<void*>& userData, bool enabled, bool expanded,
                                 const std::vector<bool>& editable)
    : container_(Records::fresh()) {
    // An empty id or missing globals leave the entry empty, with its fresh container never entered
    // in the globals' table.
    if (id.empty() || !zel::aip::globalsExist()) return;
    // Both picture lists are kept, as setValues keeps them: a node may show PNG and SVG cells.
    const CellColumns columns = splitCellValues(values);
    // The record's constructor takes texts, PNG ids and flags; SVG ids and user data are set right
    // after.
    auto* record = new Record(id, columns.texts, columns.imageIDs, editable, enabled, expanded);
    record->setSVGIDs(columns.svgIDs);
    record->setUserData(userData);
    // The record is wrapped first and only then is the container entered in the table, so this
    // constructor registers a container only once it carries a record.
    container_->data = new __IntTreeColumnEntryData(record);
    Records::enter(*zel::aip::coreGlobals(), container_);
}

// The copy starts with a fresh container and, when the other has one, deletes it and shares the
// other's instead, so both handles point to one counted container.
TreeColumnEntry::TreeColumnEntry(const TreeColumnEntry& other) : container_(Records::fresh()) {
    if (other.container_ == nullptr) return;
    delete container_;
    container_ = Records::share(other.container_);
}

TreeColumnEntry::~TreeColumnEntry() {
    // Once the UI layer has gone, an entry with a record stays: a platform view may still
    // show it. A container without record is nobody else's.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    // Gives up this handle's share of the container through SharedRecord.
    Records::release(container_);
}

TreeColumnEntry& TreeColumnEntry::operator=(const TreeColumnEntry& other) {
    // SharedRecord drops this handle's share and takes a share of the other's container.
    Records::assign(container_, other.container_);
    return *this;
}

zel::pui::TreeColumnEntryData* TreeColumnEntry::typedImpl() const {
    // Nodes::data reads the container's data, which is null for an empty entry.
    const __IntTreeColumnEntryData* data = Nodes::data(*this);
    return data != nullptr ? data->record : nullptr;
}

zel::pui::TreeColumnEntryData* TreeColumnEntry::impl(const TreeColumnEntry* entry) {
    return entry != nullptr ? entry->typedImpl() : nullptr;
}

bool TreeColumnEntry::isEmpty() const { return typedImpl() == nullptr; }

std::vector<std::string> TreeColumnEntry::idPath() const {
    const zel::pui::BaseTreeColumnEntryData* record = typedImpl();
    // The path is built by TreeNodes from the record seen as its base type.
    return record != nullptr ? Nodes::idPath(record) : std::vector<std::string>();
}

std::string TreeColumnEntry::id() const {
    const Record* record = typedImpl();
    return record != nullptr ? record->id() : std::string();
}

void TreeColumnEntry::setID(const std::string& id) {
    if (Record* record = typedImpl()) record->setID(id);
}

std::vector<CellValue> TreeColumnEntry::values() const {
    const Record* record = typedImpl();
    if (record == nullptr) return {};
    // The three stored columns are joined back into one list of cell values.
    return joinCellValues(CellColumns{record->texts(), record->imageIDs(), record->svgIDs()});
}

void TreeColumnEntry::setValues(const std::vector<CellValue>& values) {
    // storeCellValues writes all three column lists, so both PNG and SVG cells survive, as in the
    // constructor.
    if (Record* record = typedImpl()) storeCellValues(*record, values);
}

bool TreeColumnEntry::enabled() const {
    const Record* record = typedImpl();
    return record != nullptr && record->enabled();
}

void TreeColumnEntry::setEnabled(bool enabled) {
    if (Record* record = typedImpl()) record->setEnabled(enabled);
}

bool TreeColumnEntry::expanded() const {
    const Record* record = typedImpl();
    return record != nullptr && record->expanded();
}

void TreeColumnEntry::setExpanded(bool expanded) {
    if (Record* record = typedImpl()) record->setExpanded(expanded);
}

std::vector<bool> TreeColumnEntry::editable() const {
    const Record* record = typedImpl();
    return record != nullptr ? record->editable() : std::vector<bool>();
}

void TreeColumnEntry::setEditable(const std::vector<bool>& editable) {
    if (Record* record = typedImpl()) record->setEditable(editable);
}

std::vector<void*> TreeColumnEntry::userData() const {
    Record* record = typedImpl();
    return record != nullptr ? record->userData() : std::vector<void*>();
}

void TreeColumnEntry::setUserData(const std::vector<void*>& userData) {
    if (Record* record = typedImpl()) record->setUserData(userData);
}

bool TreeColumnEntry::hasChild(const std::string& id) const {
    // childWithID returns a new handle owned by the caller; the unique_ptr frees it so the test
    // leaks nothing.
    const std::unique_ptr<TreeColumnEntry> child(childWithID(id));
    return child != nullptr;
}

TreeColumnEntry* TreeColumnEntry::childWithID(const std::string& id) const { return Nodes::childWithID(*this, id); }

std::uint32_t TreeColumnEntry::childCount() const { return Nodes::childCount(*this); }

TreeColumnEntry* TreeColumnEntry::childAt(std::uint32_t index) const { return Nodes::childAt(*this, index); }

bool TreeColumnEntry::pushChild(const TreeColumnEntry& entry) { return Nodes::push(*this, entry); }

bool TreeColumnEntry::popChild(TreeColumnEntry& entry) { return Nodes::pop(*this, entry); }

bool TreeColumnEntry::insertChild(const std::string& afterID, const TreeColumnEntry& entry) {
    return Nodes::insert(*this, afterID, entry);
}

// The removed child comes back through `entry`, as with popChild.
bool TreeColumnEntry::removeChild(const std::string& id, TreeColumnEntry& entry) {
    return Nodes::remove(*this, id, entry);
}

// TreeNodes decides equality of the two nodes.
bool TreeColumnEntry::operator==(const TreeColumnEntry& other) const { return Nodes::equal(*this, other); }

bool TreeColumnEntry::operator!=(const TreeColumnEntry& other) const { return !(*this == other); }

}  // namespace zel::core
