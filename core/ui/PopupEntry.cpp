/*
 * Builds popup entries on ListEntry with the editable flag off, and forwards assignment and
 * comparison to ListEntry.
 */
#include "core/ui/PopupEntry.h"

namespace zel::core {

// The fifth argument passed to ListEntry is the editable flag, always false here.
PopupEntry::PopupEntry(const std::string& id, const std::string& value, void* userData, bool enabled)
    : ListEntry(id, value, userData, enabled, false) {}

PopupEntry::PopupEntry(const ListEntry& other) : ListEntry(other) {}

PopupEntry::~PopupEntry() = default;

PopupEntry& PopupEntry::operator=(const PopupEntry& other) {
    ListEntry::operator=(other);
    return *this;
}

// Entries compare by their ListEntry state alone.
bool PopupEntry::operator==(const PopupEntry& other) const { return ListEntry::operator==(other); }

bool PopupEntry::operator!=(const PopupEntry& other) const { return !(*this == other); }

}  // namespace zel::core
