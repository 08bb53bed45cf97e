// The entry-ownership flags of the UI globals, one per family of list widgets. While a
// flag is set, a destroyed platform widget of that family deletes its entry records; the
// public handles pause them around their own releases, because their records belong to
// the public entries.
#pragma once

namespace zel::pui {

struct EntryOwnershipFlags {
    bool columnEntries = true;
    bool entries = true;  // popup menus, list views, combo boxes, flyouts
    bool hierEntries = true;
    bool hierColumnEntries = true;
};

// Clears the four flags for its lifetime and restores the saved values; nothing without
// the UI globals.
class EntryOwnershipPause {
public:
    EntryOwnershipPause();
    ~EntryOwnershipPause();
    EntryOwnershipPause(const EntryOwnershipPause&) = delete;
    EntryOwnershipPause& operator=(const EntryOwnershipPause&) = delete;

private:
    EntryOwnershipFlags saved_;
};

}  // namespace zel::pui
