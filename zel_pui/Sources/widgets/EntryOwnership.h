// The entry-ownership flags of the UI globals, one per family of list widgets. While a
// flag is set, a destroyed platform widget of that family deletes its entry records; the
// public handles pause them around their own releases, because their records belong to
// the public entries.
#pragma once

namespace zel::pui {

class Widget;

struct EntryOwnershipFlags {
    bool columnEntries = true;
    bool entries = true;  // popup menus, list views, combo boxes, flyouts
    bool hierEntries = true;
    bool hierColumnEntries = true;
};

// Clears the four flags for its lifetime and restores the saved values; nothing without
// the UI globals.
//
// The scoped form keeps the records of one widget alone: the widget a public handle
// releases shows its public entries' records, while every other widget that goes with it
// (the copies in its pop-up, which own their copied rows) follows the flags.
class EntryOwnershipPause {
public:
    EntryOwnershipPause();
    explicit EntryOwnershipPause(const Widget& only);
    ~EntryOwnershipPause();
    EntryOwnershipPause(const EntryOwnershipPause&) = delete;
    EntryOwnershipPause& operator=(const EntryOwnershipPause&) = delete;

private:
    const bool scoped_;
    EntryOwnershipFlags savedFlags_;
    const Widget* savedKept_ = nullptr;
};

// Whether the widget, going now, deletes its entry records: its family's flag is set and
// no scoped pause keeps its records. False without the UI globals.
bool ownsEntryRecords(const Widget& widget, bool EntryOwnershipFlags::*family);

}  // namespace zel::pui
