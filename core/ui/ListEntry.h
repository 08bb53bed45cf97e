// The public handle of one row of a popup menu, combo box or list view: id, shown text,
// user data, enabled and editable flags. A cheap value: copies, assignments and
// conversions to PopupEntry share one counted record, which owns the platform record
// the widgets show, so an edit through any handle shows through every holder. An entry
// made with an empty id, or without the framework's globals, is empty: its getters
// answer empty values and its setters do nothing.
#pragma once
#include <string>

namespace zel::pui {
template <class UserData>
class EntryData;
}

namespace zel::core {

struct __IntListEntryContainer;

class ListEntry {
public:
    // The user data is the client's; the entry never frees it.
    ListEntry(const std::string& id, const std::string& value, void* userData, bool enabled, bool editable);
    ListEntry(const ListEntry& other);
    virtual ~ListEntry();

    virtual ListEntry& operator=(const ListEntry& other);
    virtual bool isEmpty() const;
    virtual std::string id() const;
    virtual void setID(const std::string& id);
    virtual std::string value() const;
    virtual void setValue(const std::string& value);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool editable() const;
    virtual void setEditable(bool editable);
    virtual void* userData() const;
    virtual void setUserData(void* userData);
    // The same entry: all empty entries are equal, and a live entry equals exactly the
    // handles that share it.
    virtual bool operator==(const ListEntry& other) const;
    virtual bool operator!=(const ListEntry& other) const;

    // The platform record, or null for an empty entry.
    zel::pui::EntryData<void*>* typedImpl() const;
    // The platform record behind a handle, for the widget handles; null for a null or
    // empty handle.
    static zel::pui::EntryData<void*>* impl(const ListEntry* entry);

protected:
    __IntListEntryContainer* container_;
};

}  // namespace zel::core
