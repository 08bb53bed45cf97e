// The two lists a choice handle (popup menu, combo box) keeps of the same entries: its
// own copies, empty entries included, in display order, and the platform widget's list of
// their records. Every edit here changes both, and the records stay the entries' own
// (the platform list is always told not to delete them).
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PopupEntry.h"
#include "zel_pui/Sources/widgets/EntriesWidget.h"

namespace zel::core {

using PopupEntries = std::vector<std::shared_ptr<PopupEntry>>;

// The records of the non-empty entries, in order: what the platform widget lists.
zel::pui::EntryRecords recordsOf(const std::vector<PopupEntry>& entries);
zel::pui::EntryRecords recordsOf(const PopupEntries& entries);

// A platform list and the handle's entries; both null when either is missing.
class EntryLists {
public:
    EntryLists(zel::pui::EntriesWidget* list, PopupEntries* entries)
        : list_(list != nullptr && entries != nullptr ? list : nullptr),
          entries_(list_ != nullptr ? entries : nullptr) {}
    explicit operator bool() const { return list_ != nullptr; }
    PopupEntries* entries() const { return entries_; }

    // Lists a new copy of every entry, empty ones included.
    static void listAll(PopupEntries& into, const std::vector<PopupEntry>& entries);

    // The platform index counts only the entries it lists: empty ones are skipped.
    std::unique_ptr<PopupEntry> currentEntry() const;
    std::shared_ptr<PopupEntry> entryWithID(const std::string& id) const;
    void setEntries(const std::vector<PopupEntry>& entries);
    // The platform list again from the handle's entries.
    void relist();
    bool pushEntry(const PopupEntry& entry);
    // Only the record of the handle's own last entry leaves the platform list, so the two
    // lists stay equal when that entry is empty (the platform does not list it).
    bool popEntry(PopupEntry& entry);
    bool insertEntry(const std::string& afterID, const PopupEntry& entry);
    bool removeEntry(const std::string& id, PopupEntry& entry);
    void clearEntries();

private:
    PopupEntries::iterator findID(const std::string& id) const;

    zel::pui::EntriesWidget* list_;
    PopupEntries* entries_;
};

}  // namespace zel::core
