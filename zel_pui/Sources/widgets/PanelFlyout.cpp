// The host panel's flyout menu: the host menu built from a menu's entries, its check
// marks and its callbacks.
#include <sdk/ai_unicode_string_class.h>

#include <map>

#include "aip/text/HostText.h"
#include "core/Callback.h"
#include "zel_pui/Sources/widgets/EntriesWidget.h"
#include "zel_pui/Sources/widgets/EntryData.h"
#include "zel_pui/Sources/widgets/Panel.h"

namespace zel::pui {

namespace {

// An entry whose value is exactly this string becomes a host separator instead of a text item.
constexpr const char* kSeparatorValue = "-";

}  // namespace

// The ids in hostItemIds_ match host items by position, so they are cleared together with the host
// menu they describe.
void Panel::destroyHostFlyoutMenu() {
    if (hostFlyoutMenu_ == nullptr) return;
    if (sAIPanelFlyoutMenu != nullptr) sAIPanelFlyoutMenu->Destroy(hostFlyoutMenu_);
    hostFlyoutMenu_ = nullptr;
    hostItemIds_.clear();
}

void Panel::setFlyout(EntriesWidget* menu) {
    if (menu != flyoutMenu_) {
        // The menu is its giver's; only the host menu built from it is the panel's.
        destroyHostFlyoutMenu();
        flyoutMenu_ = nullptr;
    }
    // Without a host panel or the flyout suite nothing is built, and a new menu is not recorded,
    // so it must be set again once the panel exists.
    if (hostPanel_ == nullptr || sAIPanelFlyoutMenu == nullptr) return;
    if (menu != nullptr) {
        // This also runs when the same menu is set again, so the host menu is always built afresh
        // from the current entries.
        destroyHostFlyoutMenu();
        sAIPanelFlyoutMenu->Create(&hostFlyoutMenu_);
        flyoutMenu_ = menu;
        appendFlyoutItems();
    }
    // When menu is null, hostFlyoutMenu_ is null at this point, so the panel's flyout is detached.
    sAIPanel->SetFlyoutMenu(hostPanel_, hostFlyoutMenu_);
}

// Host items are numbered from 1 in entry order, and hostItemIds_[i] holds the id of item i + 1;
// separators push an id too, so the positions stay aligned. For example, entries a, "-", b give
// items 1, 2, 3 and ids [a, "-" entry's id, b].
void Panel::appendFlyoutItems() {
    hostItemIds_.clear();
    if (hostFlyoutMenu_ == nullptr || flyoutMenu_ == nullptr || flyoutMenu_->entries() == nullptr) return;
    ASUInt32 number = 1;
    for (BaseEntryData* entry : *flyoutMenu_->entries()) {
        if (entry == nullptr) continue;
        if (entry->value() == kSeparatorValue) {
            sAIPanelFlyoutMenu->AppendSeparator(hostFlyoutMenu_, number);
        } else {
            const ai::UnicodeString text = zel::aip::utf8ToUnicodeString(entry->value());
            sAIPanelFlyoutMenu->AppendItem(hostFlyoutMenu_, number, text.ref());
            sAIPanelFlyoutMenu->SetItemEnabled(hostFlyoutMenu_, number, entry->enabled());
        }
        hostItemIds_.push_back(entry->id());
        ++number;
    }
}

// The host items carry no ids: their marks are read by the ids they were built from, since
// the entries may have changed since.
void Panel::rebuildFlyoutMenu() {
    if (flyoutMenu_ == nullptr) return;
    flyoutMenu_->reloadEntries();
    if (hostFlyoutMenu_ == nullptr || sAIPanelFlyoutMenu == nullptr) return;
    // Keyed by id, so a check mark follows its entry to a new position. With duplicate ids,
    // emplace keeps the mark of the first one.
    std::map<std::string, bool> marks;
    for (std::size_t index = 0; index < hostItemIds_.size(); ++index) {
        ASInt32 mark = kAIPanelFlyoutMenuItemMark_NONE;
        sAIPanelFlyoutMenu->GetItemMark(hostFlyoutMenu_, ASUInt32(index) + 1, &mark);
        marks.emplace(hostItemIds_[index], mark == kAIPanelFlyoutMenuItemMark_CHECK);
    }
    ASUInt32 count = 0;
    sAIPanelFlyoutMenu->GetItemCount(hostFlyoutMenu_, &count);
    // Removing from the last item down keeps the lower numbers valid while removing. The unsigned
    // counter stops after item 1, and the loop does not run when count is 0.
    for (ASUInt32 number = count; number >= 1; --number) sAIPanelFlyoutMenu->RemoveItem(hostFlyoutMenu_, number);
    appendFlyoutItems();
    // Ids no longer in the menu fail to match and are skipped. New entries keep no mark.
    for (const auto& [id, mark] : marks) setFlyoutItemChecked(id, mark);
}

void Panel::setFlyoutCallback(zel::core::Callback* callback) {
    // The callback is owned once handed in, so it is deleted when there is no menu to attach it
    // to.
    if (flyoutMenu_ == nullptr) {
        delete callback;
        return;
    }
    // Setting the same pointer again must not delete the callback being installed.
    if (flyoutCallback_ != nullptr && flyoutCallback_ != callback) delete flyoutCallback_;
    flyoutCallback_ = callback;
}

void Panel::setFlyoutOpenCallback(zel::core::Callback* callback) {
    if (flyoutMenu_ == nullptr) {
        delete callback;
        return;
    }
    if (flyoutOpenCallback_ != nullptr && flyoutOpenCallback_ != callback) delete flyoutOpenCallback_;
    flyoutOpenCallback_ = callback;
}

// The index counts null entries too, and -1 means the id was not found.
std::int32_t Panel::flyoutIndexOf(const std::string& id) const {
    if (flyoutMenu_ == nullptr || flyoutMenu_->entries() == nullptr) return -1;
    std::int32_t index = 0;
    for (BaseEntryData* entry : *flyoutMenu_->entries()) {
        if (entry != nullptr && entry->id() == id) return index;
        ++index;
    }
    return -1;
}

bool Panel::validFlyoutIndex(std::int32_t index) const {
    if (flyoutMenu_ == nullptr || flyoutMenu_->entries() == nullptr || hostFlyoutMenu_ == nullptr) return false;
    // The bound is the entry count, not the host item count.
    return index >= 0 && std::size_t(index) < flyoutMenu_->entries()->size() && sAIPanelFlyoutMenu != nullptr;
}

bool Panel::isFlyoutItemChecked(const std::string& id) const {
    const std::int32_t index = flyoutIndexOf(id);
    return index >= 0 && isFlyoutItemCheckedAt(index);
}

bool Panel::isFlyoutItemCheckedAt(std::int32_t index) const {
    if (!validFlyoutIndex(index)) return false;
    ASInt32 mark = kAIPanelFlyoutMenuItemMark_NONE;
    sAIPanelFlyoutMenu->GetItemMark(hostFlyoutMenu_, ASUInt32(index) + 1, &mark);
    return mark == kAIPanelFlyoutMenuItemMark_CHECK;
}

bool Panel::setFlyoutItemChecked(const std::string& id, bool checked) {
    const std::int32_t index = flyoutIndexOf(id);
    return index >= 0 && setFlyoutItemCheckedAt(index, checked);
}

bool Panel::setFlyoutItemCheckedAt(std::int32_t index, bool checked) {
    if (!validFlyoutIndex(index)) return false;
    // Items are numbered from 1 in every entry of the menu suite, this one too.
    const ASUInt32 number = ASUInt32(index) + 1;
    // Starting at true makes a failed query count as a separator, so no mark is set.
    AIBoolean separator = true;
    if (sAIPanelFlyoutMenu->IsSeparator(hostFlyoutMenu_, number, &separator) != kNoErr || separator != 0) return false;
    const ASInt32 mark = checked ? kAIPanelFlyoutMenuItemMark_CHECK : kAIPanelFlyoutMenuItemMark_NONE;
    return sAIPanelFlyoutMenu->SetItemMark(hostFlyoutMenu_, number, mark) == kNoErr;
}

}  // namespace zel::pui
