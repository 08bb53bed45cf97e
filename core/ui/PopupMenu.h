// The public handle of a drop-down choice list. The client builds it at a point with a
// width and its entries, places it in a window, reads and changes the current entry by
// index, id or text, edits the entries and learns of the user's choice through the
// value-changed callback. The handle keeps its own copies of the entries (empty ones
// included, in display order) beside the menu's list of their records; every edit
// changes both, and the records stay the entries' own.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/geo/Point.h"
#include "core/ui/PopupEntry.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;

class PopupMenu : public Widget {
public:
    using Entries = std::vector<std::shared_ptr<PopupEntry>>;

    PopupMenu();  // an empty handle
    // The frame is (origin, width, 22) in points; an initial index outside the entries
    // chooses nothing.
    PopupMenu(const Point& origin, double width, const std::vector<PopupEntry>& entries, std::int32_t initialIndex);
    PopupMenu(const PopupMenu& other);  // shares the other's menu
    // The last handle hands the records back to the entries before the menu goes.
    ~PopupMenu() override;

    Widget* clone() const override;
    // A new, unplaced menu with new entries of the same ids, texts and flags.
    Widget* duplicate() const override;
    virtual PopupMenu& operator=(const PopupMenu& other);
    // Reloads the list from this handle's entries, keeping the current id.
    void update() override;
    Widget* self() override { return this; }

    virtual bool selectBlankEntry();
    virtual bool removeBlankEntry();
    virtual std::int32_t currentIndex() const;
    virtual bool setCurrentIndex(std::int32_t index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(const std::string& id);
    // The shown text.
    virtual std::string currentValue() const;
    virtual bool setCurrentValue(const std::string& value);
    // The current entry, sharing the listed one; null when nothing is chosen.
    virtual std::unique_ptr<PopupEntry> currentEntry() const;
    virtual bool currentUserData(void*& userData) const;
    // Still owned by the menu; null for an empty handle.
    virtual const Entries* entries() const;
    virtual void setEntries(const std::vector<PopupEntry>& entries);
    virtual bool hasEntry(const std::string& id) const;
    virtual std::shared_ptr<PopupEntry> entryWithID(const std::string& id) const;
    // False, with neither list changed, for a listed id or an empty entry.
    virtual bool pushEntry(const PopupEntry& entry);
    // The last entry comes back through `entry` (unchanged when that element is empty).
    virtual bool popEntry(PopupEntry& entry);
    // False unless afterID is listed and the entry's id is not.
    virtual bool insertEntry(const std::string& afterID, const PopupEntry& entry);
    virtual bool removeEntry(const std::string& id, PopupEntry& entry);
    virtual void clearEntries();
    // Runs the value-changed callback as if the user had chosen.
    virtual void valueChanged();
    // Still owned by the menu.
    virtual Callback* valueChangedCallback() const;
    // The menu keeps a copy.
    virtual void setValueChangedCallback(const Callback& callback);

private:
    // Before the last handle lets the menu go: the records go back to their entries, so a
    // menu whose deletion waits for its own event to end never frees them.
    void releaseEntriesIfLast();
};

}  // namespace zel::core
