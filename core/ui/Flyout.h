// The public handle of a docked panel's flyout menu: the menu the host opens from the
// panel's title bar. The client fills it with popup entries as it fills a popup menu
// ("-" a separator, a disabled entry an item that cannot be chosen), marks items, and
// gives it to a panel. Until then the flyout is detached: it keeps its entries in a menu
// placed in no window and remembers the marks itself. Once a panel took it, marks,
// callbacks and rebuilding go to that panel, which builds the host menu; a flyout whose
// panel has gone does nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PopupEntry.h"
#include "core/ui/PopupMenu.h"

namespace zel::pui { class PopupMenu; }

namespace zel::core {

class Callback;
class Panel;
struct __IntFlyoutData;
struct __IntWidgetContainer;

class Flyout {
public:
    using Entries = PopupMenu::Entries;

    Flyout();  // a detached flyout without entries
    Flyout(const Flyout& other);  // shares the other's flyout
    // The last handle ends the flyout; a panel still showing its menu loses it first.
    virtual ~Flyout();
    virtual Flyout& operator=(const Flyout& other);

    // The entry operations of a popup menu: indexes count the listed entries from 0.
    virtual std::int32_t currentIndex() const;
    virtual std::string currentID() const;
    virtual std::string currentValue() const;
    virtual std::unique_ptr<PopupEntry> currentEntry() const;
    virtual bool currentUserData(void*& userData) const;
    // Still owned by the flyout; null for an empty handle.
    virtual const Entries* entries() const;
    virtual void setEntries(const std::vector<PopupEntry>& entries);
    virtual bool hasEntry(const std::string& id) const;
    virtual std::shared_ptr<PopupEntry> entryWithID(const std::string& id) const;
    virtual bool pushEntry(const PopupEntry& entry);
    virtual bool popEntry(PopupEntry& entry);
    virtual bool insertEntry(const std::string& afterID, const PopupEntry& entry);
    virtual bool removeEntry(const std::string& id, PopupEntry& entry);
    virtual void clearEntries();

    // A handle of the panel that took the flyout, kept by the flyout until the next call;
    // null while detached or once the panel has gone.
    virtual Panel* panel() const;
    // Runs the item-chosen callback kept by the flyout itself.
    virtual void valueChanged();
    // Still owned by the flyout.
    virtual Callback* valueChangedCallback() const;
    // Run when the user chooses an item, with that entry current. The flyout (and its
    // panel, once attached) keep copies.
    virtual void setValueChangedCallback(const Callback& callback);
    // Run when the host is about to open the menu. Only an attached flyout keeps it (in
    // its panel); before that the callback is dropped.
    virtual Callback* openCallback() const;
    virtual void setOpenCallback(const Callback& callback);
    // Check marks by entry id or index. Marks set while detached show in the host menu
    // once a panel takes the flyout.
    virtual bool isItemChecked(const std::string& id) const;
    virtual bool isItemCheckedAt(std::int32_t index) const;
    virtual bool setItemChecked(const std::string& id, bool checked);
    virtual bool setItemCheckedAt(std::int32_t index, bool checked);
    // Builds the host menu again from the entries, keeping marks of the ids that remain.
    virtual void update();

private:
    friend __IntFlyoutData* flyoutData(const Flyout& flyout);
    friend zel::pui::PopupMenu* flyoutMenu(const Flyout& flyout);

    // A popup menu handle sharing this flyout's record, through which the entry
    // operations run; an empty handle for an empty flyout.
    PopupMenu asMenu() const;
    void release();

    __IntWidgetContainer* container_;
};

}  // namespace zel::core
