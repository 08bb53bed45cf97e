// A list entry without the editable flag, for popup menus and flyouts. Converting a
// ListEntry shares it: the popup entry is the same entry.
#pragma once
#include "core/ui/ListEntry.h"

namespace zel::core {

class PopupEntry : public ListEntry {
public:
    PopupEntry(const std::string& id, const std::string& value, void* userData, bool enabled);
    PopupEntry(const ListEntry& other);  // NOLINT(google-explicit-constructor): shares the entry
    PopupEntry(const PopupEntry& other) = default;
    ~PopupEntry() override;

    // False whatever the shared record holds; the setter does nothing.
    bool editable() const override { return false; }
    void setEditable(bool) override {}
    virtual PopupEntry& operator=(const PopupEntry& other);
    virtual bool operator==(const PopupEntry& other) const;
    virtual bool operator!=(const PopupEntry& other) const;
    using ListEntry::operator=;
    using ListEntry::operator==;
    using ListEntry::operator!=;
};

}  // namespace zel::core
