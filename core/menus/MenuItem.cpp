/*
 * Implements MenuItem handles over shared, counted records. Each constructor starts with a fresh
 * container from MenuItemRecords; those that create or find a host item then fill in its data and
 * enter it in the registry in PluginGlobals::menuItems, keyed by the host handle. Copying and
 * assignment share the container through MenuItemRecords, and release drops it with the last
 * handle. Every accessor reads the handle through aiMenuItemHandle, so all of them give the empty
 * answer once destroy has cleared it. runMenuItemCallback runs a clone of the stored callback.
 */
#include "core/menus/MenuItem.h"

#include "aip/menus/HostMenus.h"
#include "aip/PluginGlobals.h"
#include "core/menus/MenuGroup.h"
#include "core/Plugin.h"
#include "core/detail/PluginGlobals.h"
#include "core/detail/SharedRecord.h"
#include "core/menus/detail/__IntMenuItemData.h"

namespace zel::core {
namespace {

// This option bit is passed to addMenuItem for separators, and isSeparator tests the host's
// options for it.
constexpr std::int32_t kSeparatorOption = 4;
constexpr std::int32_t kPlainItemOption = 1;
// Only this exact text selects the separator option; any other text, including " -", makes a plain
// item.
const std::string kSeparatorText = "-";

using MenuItemRecords =
    SharedRecord<__IntMenuItemContainer, &PluginGlobals::menuItems, &__IntMenuItemContainer::handle>;

}  // namespace

// The data owns the clone of the callback, so the clone goes with the data.
__IntMenuItemData::~__IntMenuItemData() { delete callback; }

__IntMenuItemContainer::~__IntMenuItemContainer() { delete data; }

// No data is attached, so aiMenuItemHandle returns null and the item is empty.
MenuItem::MenuItem() : container_(MenuItemRecords::fresh()) {}

MenuItem::MenuItem(const MenuGroup& group, const std::string& text, const Callback& callback)
    : container_(MenuItemRecords::fresh()) {
    // Without core globals the item stays empty and the host menu suites are never touched.
    if (zel::aip::coreGlobals() == nullptr) return;
    zel::aip::ensureMenuSuites();
    if (group.isEmpty()) return;
    // A client group that the host cannot name yields no optional value, and the item stays empty.
    const std::optional<std::string> groupName = zel::aip::menuGroupName(group.aiMenuGroupHandle());
    if (groupName) add(*groupName, text, callback);
}

MenuItem::MenuItem(BuiltinMenuGroup group, const std::string& text, const Callback& callback)
    : container_(MenuItemRecords::fresh()) {
    if (zel::aip::coreGlobals() == nullptr) return;
    zel::aip::ensureMenuSuites();
    const std::string groupName = menuGroupNameFor(group);
    if (!groupName.empty()) add(groupName, text, callback);
}

// Looks first for a record already registered under this host handle, so a handle built by the
// dispatcher reaches the callback the client stored.
MenuItem::MenuItem(AIMenuItemHandle handle) : container_(MenuItemRecords::fresh()) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr) return;
    zel::aip::ensureMenuSuites();
    if (handle == nullptr) return;
    if (__IntMenuItemContainer* registered = MenuItemRecords::shareRegistered(*globals, handle)) {
        // The fresh container is dropped in favour of the registered one, which then carries this
        // handle's use as well.
        delete container_;
        container_ = registered;
        return;
    }
    // This is a new record with no callback, so callback() returns null and runMenuItemCallback
    // does nothing for it.
    container_->handle = handle;
    container_->data = new __IntMenuItemData;
    container_->data->handle = handle;
    MenuItemRecords::enter(*globals, container_);
}

MenuItem::MenuItem(const MenuItem& other) : container_(MenuItemRecords::share(other.container_)) {}

MenuItem::~MenuItem() { release(); }

void MenuItem::add(const std::string& groupName, const std::string& text, const Callback& callback) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    Plugin* plugin = Plugin::instance();
    if (globals == nullptr || plugin == nullptr) return;
    // The text picks the option: "-" gives 4 (separator), while "Open" gives 1.
    const std::int32_t options = text == kSeparatorText ? kSeparatorOption : kPlainItemOption;
    AIMenuItemHandle handle = zel::aip::addMenuItem(plugin->pluginRef(), groupName, text, options);
    // When the host refuses the item, no data is created and the item stays empty.
    if (handle == nullptr) return;
    container_->data = new __IntMenuItemData;
    container_->data->handle = handle;
    container_->data->callback = callback.clone();
    // The key must be set before enter, because the registry files the record under it.
    container_->handle = handle;
    MenuItemRecords::enter(*globals, container_);
}

// The record goes with the last handle, also once the globals are gone, so that nothing
// leaks; the registry is only reachable while they exist.
void MenuItem::release() { MenuItemRecords::release(container_); }

void MenuItem::destroy() {
    PluginGlobals* globals = zel::aip::coreGlobals();
    if (globals == nullptr || isEmpty()) return;
    zel::aip::removeMenuItem(container_->data->handle);
    // Unregisters while container_->handle still holds the key, so a later MenuItem(handle) no
    // longer finds this record.
    MenuItemRecords::unregister(*globals, container_);
    // Clearing the handle in the shared data empties every handle on this container at once; the
    // callback stays until the last release.
    container_->data->handle = nullptr;
    container_->handle = nullptr;
}

MenuItem& MenuItem::operator=(const MenuItem& other) {
    MenuItemRecords::assign(container_, other.container_);
    return *this;
}

// Null containers match only each other, and absent data matches only absent data. Two emptied
// items, for example both after destroy, compare equal. Otherwise the registry keys are compared.
bool MenuItem::operator==(const MenuItem& other) const {
    if (container_ == nullptr || other.container_ == nullptr) return container_ == other.container_;
    const __IntMenuItemData* mine = container_->data;
    const __IntMenuItemData* theirs = other.container_->data;
    if (mine == nullptr) return theirs == nullptr;
    const AIMenuItemHandle theirHandle = theirs != nullptr ? theirs->handle : nullptr;
    if (mine->handle == nullptr) return theirHandle == nullptr;
    return theirHandle != nullptr && container_->handle == other.container_->handle;
}

AIMenuItemHandle MenuItem::aiMenuItemHandle() const {
    return container_ != nullptr && container_->data != nullptr ? container_->data->handle : nullptr;
}

bool MenuItem::isEmpty() const { return aiMenuItemHandle() == nullptr; }

bool MenuItem::isSeparator() const {
    if (isEmpty()) return false;
    const std::optional<std::int32_t> options = zel::aip::menuItemOptions(aiMenuItemHandle());
    // False both when the host gives no options and when the separator bit is unset.
    return options && (*options & kSeparatorOption) != 0;
}

std::unique_ptr<MenuGroup> MenuItem::group() const {
    if (isEmpty()) return nullptr;
    AIMenuGroup group = zel::aip::menuGroupOfItem(aiMenuItemHandle());
    if (group == nullptr) return nullptr;
    // The group is wrapped in a MenuGroup handle, which shares any record already registered for
    // it.
    return std::make_unique<MenuGroup>(group);
}

bool MenuItem::enabled() const { return !isEmpty() && zel::aip::menuItemEnabled(aiMenuItemHandle()); }

void MenuItem::setEnabled(bool enabled) {
    if (!isEmpty()) zel::aip::setMenuItemEnabled(aiMenuItemHandle(), enabled);
}

bool MenuItem::checked() const { return !isEmpty() && zel::aip::menuItemChecked(aiMenuItemHandle()); }

void MenuItem::setChecked(bool checked) {
    if (!isEmpty()) zel::aip::setMenuItemChecked(aiMenuItemHandle(), checked);
}

std::string MenuItem::text() const { return isEmpty() ? std::string() : zel::aip::menuItemText(aiMenuItemHandle()); }

void MenuItem::setText(const std::string& text) {
    if (!isEmpty()) zel::aip::setMenuItemText(aiMenuItemHandle(), text);
}

// The pointer stays owned by the record, and setCallback deletes it, so callers must not keep it.
Callback* MenuItem::callback() const { return isEmpty() ? nullptr : container_->data->callback; }

void MenuItem::setCallback(const Callback& callback) {
    if (isEmpty()) return;
    delete container_->data->callback;
    container_->data->callback = callback.clone();
}

void runMenuItemCallback(const MenuItem& item) {
    Callback* stored = item.callback();
    if (stored == nullptr) return;
    // A copy runs, so that a callback replacing the item's callback does not free itself.
    const std::unique_ptr<Callback> running(stored->clone());
    // Executes the clone, which runMenuItemCallback owns and deletes afterwards.
    running->execute();
}

}  // namespace zel::core
