// The public handle of one row of a column view: an id, one cell value per column, an
// enabled flag, one editable flag and one user data pointer per column. A cheap value:
// copies and assignments share one counted record, which owns the platform row record
// the views show, so an edit through any handle shows through every holder and the view.
// An entry made with an empty id, or without the framework's globals, is empty: its
// getters answer empty values and its setters do nothing.
#pragma once
#include <string>
#include <vector>

#include "core/ui/CellValue.h"

namespace zel::pui {
class ColumnEntryData;
}

namespace zel::core {

struct __IntColumnEntryContainer;

class ColumnEntry {
public:
    // The user data are the client's; the entry never frees them.
    ColumnEntry(const std::string& id, const std::vector<CellValue>& values, const std::vector<void*>& userData,
                bool enabled, const std::vector<bool>& editable);
    ColumnEntry(const ColumnEntry& other);
    virtual ~ColumnEntry();

    virtual ColumnEntry& operator=(const ColumnEntry& other);
    virtual bool isEmpty() const;
    virtual std::string id() const;
    // The views find the row by its new id on their next lookup.
    virtual void setID(const std::string& id);
    virtual std::vector<CellValue> values() const;
    virtual void setValues(const std::vector<CellValue>& values);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual std::vector<bool> editable() const;
    virtual void setEditable(const std::vector<bool>& editable);
    virtual std::vector<void*> userData() const;
    virtual void setUserData(const std::vector<void*>& userData);
    // The same entry: all empty entries are equal, and a live entry equals exactly the
    // handles that share it.
    virtual bool operator==(const ColumnEntry& other) const;
    virtual bool operator!=(const ColumnEntry& other) const;

    // The platform record, or null for an empty entry.
    zel::pui::ColumnEntryData* typedImpl() const;
    // The platform record behind a handle, for the view handles; null for a null or empty
    // handle.
    static zel::pui::ColumnEntryData* impl(const ColumnEntry* entry);

protected:
    __IntColumnEntryContainer* container_;
};

}  // namespace zel::core
