/*
 * A tree node handle, built on a counted container shared through SharedRecord and registered in
 * the plugin globals' treeEntries table; the container's data wraps the platform TreeEntryData
 * record. recordFor picks the record's constructor by the kind of cell value, and a value of any
 * other kind leaves the entry empty. value() reads the cell back by priority: SVG ids, then PNG
 * ids, then text. setValue writes only the part of the value's kind. Getters and setters reach the
 * record through typedImpl and do nothing without one; child operations are delegated to
 * TreeNodes.
 */
#include "core/ui/TreeEntry.h"

#include "aip/PluginGlobals.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/ui/detail/CellValueColumns.h"
#include "core/ui/detail/TreeNodes.h"
#include "core/ui/detail/__IntTreeEntryData.h"

namespace zel::core {

namespace {

using Records = SharedRecord<__IntTreeEntryContainer, &PluginGlobals::treeEntries, &__IntTreeEntryContainer::id>;
using Nodes = TreeNodes<TreeEntry>;
using Record = zel::pui::TreeEntryData<void*>;

// A PNG picture counts as present when either its light or dark 1x id, held at 0 and 5, is
// nonzero.
bool hasImageIDs(const zel::pui::EntryImageIDs& ids) { return ids[0] != 0 || ids[5] != 0; }

// The platform record for a value of one of the three kinds; null for another kind.
Record* recordFor(const std::string& id, const CellValue& value, void* userData, bool enabled, bool expanded,
                  bool editable) {
    switch (value.type()) {
        case CellValue::TextType:
            // Only the text record takes `editable`, which is why a picture node is never
            // editable.
            return new Record(id, value.text(), editable, enabled, expanded, userData);
        case CellValue::ImageIDsType:
            // imageIDsRecord converts the public PNG ids into the platform's id list.
            return new Record(id, imageIDsRecord(value.imageIDs()), enabled, expanded, userData);
        case CellValue::SVGIDsType:
            // The SVG pair becomes the record's two-id list, first then second.
            return new Record(id, zel::pui::EntrySVGIDs{value.svgIDs().first, value.svgIDs().second}, enabled,
                              expanded, userData);
        default:
            // A null record here makes the constructor leave the entry empty.
            return nullptr;
    }
}

}  // namespace

TreeEntry::TreeEntry() : container_(Records::fresh()) {}

TreeEntry::TreeEntry(const std::string& id, const CellValue& value, void* userData, bool enabled, bool expanded,
                     bool editable)
    : container_(Records::fresh()) {
    // An empty id or missing globals leave the entry empty, its fresh container never registered.
    if (id.empty() || !zel::aip::globalsExist()) return;
    Record* record = recordFor(id, value, userData, enabled, expanded, editable);
    // A value of another kind gives no record, so the entry stays empty and unregistered.
    if (record == nullptr) return;
    container_->data = new __IntTreeEntryData(record);
    // The container is entered in the table only after it carries a record.
    Records::enter(*zel::aip::coreGlobals(), container_);
}

TreeEntry::TreeEntry(const TreeEntry& other) : container_(Records::fresh()) {
    if (other.container_ == nullptr) return;
    delete container_;
    // The fresh container is deleted and replaced by a share of the other's, so both handles see
    // one record.
    container_ = Records::share(other.container_);
}

TreeEntry::~TreeEntry() {
    // Once the UI layer has gone, an entry with a record stays: a platform view may still
    // show it. A container without record is nobody else's.
    if (zel::aip::coreGlobals() == nullptr && container_ != nullptr && container_->data != nullptr) return;
    // Drops this handle's share of the container.
    Records::release(container_);
}

TreeEntry& TreeEntry::operator=(const TreeEntry& other) {
    // SharedRecord swaps this handle's share for a share of the other's container.
    Records::assign(container_, other.container_);
    return *this;
}

zel::pui::TreeEntryData<void*>* TreeEntry::typedImpl() const {
    const __IntTreeEntryData* data = Nodes::data(*this);
    return data != nullptr ? data->record : nullptr;
}

zel::pui::TreeEntryData<void*>* TreeEntry::impl(const TreeEntry* entry) {
    return entry != nullptr ? entry->typedImpl() : nullptr;
}

bool TreeEntry::isEmpty() const { return typedImpl() == nullptr; }

std::vector<std::string> TreeEntry::idPath() const {
    const zel::pui::BaseTreeEntryData* record = typedImpl();
    return record != nullptr ? Nodes::idPath(record) : std::vector<std::string>();
}

std::string TreeEntry::id() const {
    const Record* record = typedImpl();
    return record != nullptr ? record->id() : std::string();
}

void TreeEntry::setID(const std::string& id) {
    if (Record* record = typedImpl()) record->setID(id);
}

CellValue TreeEntry::value() const {
    const Record* record = typedImpl();
    // An empty entry answers an empty text value.
    if (record == nullptr) return CellValue(std::string());
    const zel::pui::EntrySVGIDs svg = record->svgIDs();
    // SVG is tested first, so a node holding both SVG and PNG ids reports SVG; SVG ids {0, 7} give
    // SVGIDs(0, 7).
    if (svg[0] != 0 || svg[1] != 0) return CellValue(SVGIDs(svg[0], svg[1]));
    // Only when no SVG id is set are the PNG ids turned back into a public value.
    if (hasImageIDs(record->imageIDs())) return CellValue(imageIDsFromRecord(record->imageIDs()));
    // With no picture ids at all the text is answered, even if it is empty.
    return CellValue(record->text());
}

void TreeEntry::setValue(const CellValue& value) {
    Record* record = typedImpl();
    if (record == nullptr) return;
    // Only the part of the value's kind is written: a text set over a PNG picture leaves the image
    // ids, so value() still answers the picture.
    switch (value.type()) {
        case CellValue::TextType:
            record->setText(value.text());
            break;
        case CellValue::ImageIDsType:
            record->setImageIDs(imageIDsRecord(value.imageIDs()));
            break;
        case CellValue::SVGIDsType:
            record->setSVGIDs({value.svgIDs().first, value.svgIDs().second});
            break;
        // Any other kind changes nothing.
        default:
            break;
    }
}

bool TreeEntry::enabled() const {
    const Record* record = typedImpl();
    return record != nullptr && record->enabled();
}

void TreeEntry::setEnabled(bool enabled) {
    if (Record* record = typedImpl()) record->setEnabled(enabled);
}

bool TreeEntry::expanded() const {
    const Record* record = typedImpl();
    return record != nullptr && record->expanded();
}

void TreeEntry::setExpanded(bool expanded) {
    if (Record* record = typedImpl()) record->setExpanded(expanded);
}

bool TreeEntry::editable() const {
    const Record* record = typedImpl();
    return record != nullptr && record->editable();
}

void TreeEntry::setEditable(bool editable) {
    if (Record* record = typedImpl()) record->setEditable(editable);
}

void* TreeEntry::userData() const {
    const Record* record = typedImpl();
    return record != nullptr ? record->userData() : nullptr;
}

void TreeEntry::setUserData(void* userData) {
    if (Record* record = typedImpl()) record->setUserData(userData);
}

bool TreeEntry::hasChild(const std::string& id) const {
    // childWithID hands back a new handle; the unique_ptr frees it once it has been tested.
    const std::unique_ptr<TreeEntry> child(childWithID(id));
    return child != nullptr;
}

TreeEntry* TreeEntry::childWithID(const std::string& id) const { return Nodes::childWithID(*this, id); }

std::uint32_t TreeEntry::childCount() const { return Nodes::childCount(*this); }

TreeEntry* TreeEntry::childAt(std::uint32_t index) const { return Nodes::childAt(*this, index); }

// TreeNodes enforces the refusals for empty entries and for ancestors.
bool TreeEntry::pushChild(const TreeEntry& entry) { return Nodes::push(*this, entry); }

bool TreeEntry::popChild(TreeEntry& entry) { return Nodes::pop(*this, entry); }

bool TreeEntry::insertChild(const std::string& afterID, const TreeEntry& entry) {
    return Nodes::insert(*this, afterID, entry);
}

// TreeNodes takes the child's record out of this node's record as well.
bool TreeEntry::removeChild(const std::string& id, TreeEntry& entry) { return Nodes::remove(*this, id, entry); }

// TreeNodes compares the shared containers, so all empty entries compare equal.
bool TreeEntry::operator==(const TreeEntry& other) const { return Nodes::equal(*this, other); }

bool TreeEntry::operator!=(const TreeEntry& other) const { return !(*this == other); }

}  // namespace zel::core
