/*
 * Wraps the platform combo box in a Widget handle and keeps the handle's PopupEntry list in a
 * __IntComboData stored as the widget record's extra data. List operations go through EntryLists,
 * which pairs the platform combo with that list for the length of one call. Text selection is
 * converted between the control's UTF-16 unit offsets and byte offsets in the UTF-8 text. Other
 * properties and callbacks pass straight to the platform control, with a neutral default when
 * there is none. The last owning handle takes the entries out of the combo before deleting the
 * list.
 */
#include "core/ui/ComboBox.h"

#include <algorithm>

#include "aip/PluginGlobals.h"
#include "core/Callback.h"
#include "core/ui/detail/EntryLists.h"
#include "core/ui/detail/TextJustification.h"
#include "core/ui/detail/TextOffsets.h"
#include "core/ui/detail/__IntComboData.h"
#include "zel_pui/Sources/widgets/ComboBox.h"

namespace zel::core {

namespace {

// The modifier bits clients read: Shift, Alt, Control and the pass-through bit.
constexpr std::int32_t kKeyModifierBits = 1 | 2 | 4 | 8;

// Null for an empty handle or for a widget of another kind.
zel::pui::ComboBox* platformCombo(const Widget* handle) {
    return dynamic_cast<zel::pui::ComboBox*>(Widget::impl(handle));
}

// Needs a non-null handle. Inside listsOf it is called only after a combo box was found.
__IntComboData* comboData(const Widget* handle) {
    __IntWidgetData* data = handle->record();
    return data != nullptr ? dynamic_cast<__IntComboData*>(data->extra) : nullptr;
}

// The combo box's list and the handle's own entries.
EntryLists listsOf(const Widget* handle) {
    zel::pui::ComboBox* combo = platformCombo(handle);
    // Without a combo box both parts are null, so list operations on an empty handle do nothing.
    __IntComboData* data = combo != nullptr ? comboData(handle) : nullptr;
    return EntryLists(combo, data != nullptr ? &data->entries : nullptr);
}

}  // namespace

ComboBox::ComboBox() = default;

ComboBox::ComboBox(const Point& origin, double width, const std::vector<PopupEntry>& entries,
                   std::int32_t initialIndex) {
    // Without plugin globals the handle stays empty, and every method answers its default.
    if (!pluginGlobalsExist()) return;
    // The platform combo receives the entries' records here, and the handle's own list is filled
    // just below from the same entries.
    adopt(new zel::pui::ComboBox(*origin.impl(), width, recordsOf(entries), initialIndex));
    if (record() == nullptr) return;
    auto* data = new __IntComboData;
    EntryLists::listAll(data->entries, entries);
    record()->extra = data;
}

ComboBox::ComboBox(const ComboBox& other) = default;

ComboBox::~ComboBox() { releaseEntriesIfLast(); }

void ComboBox::releaseEntriesIfLast() {
    __IntWidgetData* data = record();
    // The release runs only for an owned record used by this single handle, with the core globals
    // present. A shared or unowned widget keeps its list.
    if (zel::aip::coreGlobals() == nullptr || data == nullptr || !data->owned || container_->useCount > 1) return;
    // The entries are taken out of the combo, with false as the second argument, before the list
    // that holds them is deleted.
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->replaceEntries(zel::pui::EntryRecords(), false);
    delete data->extra;
    data->extra = nullptr;
}

Widget* ComboBox::clone() const { return cloneAs<ComboBox>(); }

Widget* ComboBox::duplicate() const {
    const zel::pui::ComboBox* source = platformCombo(this);
    if (source == nullptr) return nullptr;
    auto* copy = new zel::pui::ComboBox(*source);
    // The copy starts with no entries and receives new ones below, built from id, value and
    // enabled flag with null user data, so they are new entries rather than shares of this box's
    // entries.
    copy->clearEntries(true);
    auto* handle = new ComboBox;
    handle->adopt(copy);
    // Without a record the new handle is returned with no list, so its list methods do nothing.
    if (handle->record() == nullptr) return handle;
    handle->record()->extra = new __IntComboData;
    const __IntComboData* mine = comboData(this);
    if (mine == nullptr) return handle;
    std::vector<PopupEntry> entries;
    for (const std::shared_ptr<PopupEntry>& element : mine->entries) {
        if (element != nullptr) entries.emplace_back(element->id(), element->value(), nullptr, element->enabled());
    }
    handle->setEntries(entries);
    return handle;
}

ComboBox& ComboBox::operator=(const ComboBox& other) {
    // The current widget's entries are released only when the handle moves to another non-null
    // widget. Self-assignment and assignment from an empty handle skip the release.
    if (container_ != other.container_ && other.container_ != nullptr) releaseEntriesIfLast();
    assign(other);
    return *this;
}

void ComboBox::update() {
    EntryLists lists = listsOf(this);
    if (!lists) return;
    // The shown text is saved before relisting and restored by value afterwards, so the current
    // choice survives by its text rather than by its index.
    const std::string text = currentValue();
    lists.relist();
    Widget::update();
    setCurrentValue(text);
}

std::int32_t ComboBox::justification() const {
    const zel::pui::ComboBox* combo = platformCombo(this);
    // Alignment codes are translated between public and platform numbering in both directions; an
    // empty handle answers 0.
    return combo != nullptr ? publicJustification(combo->justification()) : 0;
}

void ComboBox::setJustification(std::int32_t justification) {
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->setJustification(platformJustification(justification));
}

bool ComboBox::bold() const {
    const zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr && combo->bold();
}

void ComboBox::setBold(bool bold) {
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->setBold(bold);
}

bool ComboBox::italic() const {
    const zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr && combo->italic();
}

void ComboBox::setItalic(bool italic) {
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->setItalic(italic);
}

std::int32_t ComboBox::currentIndex() const {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr ? combo->currentIndex() : -1;
}

bool ComboBox::setCurrentIndex(std::int32_t index) {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr && combo->setCurrentIndex(index);
}

std::string ComboBox::currentID() const {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr ? combo->currentID() : std::string();
}

bool ComboBox::setCurrentID(const std::string& id) {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr && combo->setCurrentID(id);
}

std::string ComboBox::currentValue() const {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr ? combo->currentValue() : std::string();
}

bool ComboBox::setCurrentValue(const std::string& value) {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr && combo->setCurrentValue(value);
}

std::unique_ptr<PopupEntry> ComboBox::currentEntry() const { return listsOf(this).currentEntry(); }

bool ComboBox::currentUserData(void*& userData) const {
    const std::unique_ptr<PopupEntry> entry = currentEntry();
    // A false result leaves `userData` untouched. A live entry whose user data is null still
    // answers true.
    if (entry == nullptr || entry->isEmpty()) return false;
    userData = entry->userData();
    return true;
}

const ComboBox::Entries* ComboBox::entries() const { return listsOf(this).entries(); }

bool ComboBox::hasEntry(const std::string& id) const {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr && combo->hasEntry(id);
}

std::shared_ptr<PopupEntry> ComboBox::entryWithID(const std::string& id) const {
    return listsOf(this).entryWithID(id);
}

void ComboBox::setEntries(const std::vector<PopupEntry>& entries) { listsOf(this).setEntries(entries); }

bool ComboBox::pushEntry(const PopupEntry& entry) { return listsOf(this).pushEntry(entry); }

bool ComboBox::popEntry(PopupEntry& entry) { return listsOf(this).popEntry(entry); }

bool ComboBox::insertEntry(const std::string& afterID, const PopupEntry& entry) {
    return listsOf(this).insertEntry(afterID, entry);
}

bool ComboBox::removeEntry(const std::string& id, PopupEntry& entry) { return listsOf(this).removeEntry(id, entry); }

void ComboBox::clearEntries() { listsOf(this).clearEntries(); }

// The control counts UTF-16 units; clients count bytes of the UTF-8 text.
bool ComboBox::selection(std::int32_t& start, std::int32_t& length) const {
    std::int32_t unitStart = 0;
    std::int32_t unitLength = 0;
    // A bare caret (length zero) counts as no selection. Both ends are converted separately and
    // the byte length is taken as their difference, since one UTF-16 unit can stand for one to
    // three bytes.
    if (!platformSelection(unitStart, unitLength) || unitLength <= 0) return false;
    const std::string shown = text();
    start = unitsToBytes(shown, false, unitStart);
    length = unitsToBytes(shown, false, unitStart + unitLength) - start;
    return true;
}

void ComboBox::setSelection(std::uint32_t start, std::int32_t length) {
    if (platformCombo(this) == nullptr) return;
    const std::string shown = text();
    // Both ends are clamped to the text, and a negative length selects backwards. Example: with 5
    // bytes, start 3 and length -5, `from` is 3 and `to` is clamped to 0, so bytes 0 to 3 are
    // selected.
    const std::int64_t from = std::min<std::int64_t>(start, static_cast<std::int64_t>(shown.size()));
    const std::int64_t to = std::clamp<std::int64_t>(from + length, 0, static_cast<std::int64_t>(shown.size()));
    const std::int32_t first = bytesToUnits(shown, false, static_cast<std::int32_t>(std::min(from, to)));
    const std::int32_t last = bytesToUnits(shown, false, static_cast<std::int32_t>(std::max(from, to)));
    // The ends are ordered and converted to units before they reach the control, so the control
    // always gets a non-negative length.
    setPlatformSelection(first, last - first);
}

bool ComboBox::platformSelection(std::int32_t& start, std::int32_t& length) const {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr && combo->selection(start, length);
}

void ComboBox::setPlatformSelection(std::int32_t start, std::int32_t length) {
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->setSelection(start, length);
}

std::string ComboBox::lastKey() const {
    const zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr ? combo->lastKey() : std::string();
}

std::int32_t ComboBox::lastKeyModifiers() const {
    const zel::pui::ComboBox* combo = platformCombo(this);
    // Only the four client bits pass through; any other bits the control sets are cleared.
    return combo != nullptr ? combo->lastKeyModifiers() & kKeyModifierBits : 0;
}

void ComboBox::valueChanging() {
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->valueChanging();
}

Callback* ComboBox::valueChangingCallback() const {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr ? combo->valueChangingCallback() : nullptr;
}

void ComboBox::setValueChangingCallback(const Callback& callback) {
    // The control gets a clone, so the caller keeps ownership of its own callback.
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->setValueChangingCallback(cloneCallback(callback));
}

void ComboBox::valueChanged() {
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->valueChanged();
}

Callback* ComboBox::valueChangedCallback() const {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr ? combo->valueChangedCallback() : nullptr;
}

void ComboBox::setValueChangedCallback(const Callback& callback) {
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->setValueChangedCallback(cloneCallback(callback));
}

// False for an empty handle.
bool ComboBox::isDroppedDown() const {
    zel::pui::ComboBox* combo = platformCombo(this);
    return combo != nullptr && combo->isDroppedDown();
}

void ComboBox::showDropDown(bool show) {
    if (zel::pui::ComboBox* combo = platformCombo(this)) combo->showDropDown(show);
}

}  // namespace zel::core
