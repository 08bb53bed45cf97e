// The public handle of an editable combo box: a text field with a drop-down list of
// entries. Besides the entry and current-entry operations it shares with the popup menu,
// it has the text style, the field's selection (in UTF-8 bytes of the text and in the
// control's UTF-16 units), the drop-down state, the key behind the event being reported,
// and value-changing (typing) as well as value-changed (a committed choice) callbacks.
// The handle keeps its own copies of the entries (empty ones included, in display order)
// beside the combo box's list of their records; every edit changes both.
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

class ComboBox : public Widget {
public:
    using Entries = std::vector<std::shared_ptr<PopupEntry>>;

    ComboBox();  // an empty handle
    // The frame is (origin, width, 22) in points; an initial index outside the entries
    // chooses nothing.
    ComboBox(const Point& origin, double width, const std::vector<PopupEntry>& entries, std::int32_t initialIndex);
    ComboBox(const ComboBox& other);  // shares the other's combo box
    // The last handle hands the records back to the entries before the combo box goes.
    ~ComboBox() override;

    Widget* clone() const override;
    // A new, unplaced combo box with new entries of the same ids, texts and flags; user
    // data is not carried over.
    Widget* duplicate() const override;
    virtual ComboBox& operator=(const ComboBox& other);
    // Reloads the list from this handle's entries, keeping the field's text.
    void update() override;
    Widget* self() override { return this; }

    // 10 left, 20 centre, 30 right.
    virtual std::int32_t justification() const;
    virtual void setJustification(std::int32_t justification);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);

    virtual std::int32_t currentIndex() const;
    virtual bool setCurrentIndex(std::int32_t index);
    virtual std::string currentID() const;
    virtual bool setCurrentID(const std::string& id);
    // The field's text.
    virtual std::string currentValue() const;
    // Any text succeeds, whether an entry shows it or not.
    virtual bool setCurrentValue(const std::string& value);
    virtual std::unique_ptr<PopupEntry> currentEntry() const;
    virtual bool currentUserData(void*& userData) const;
    // Still owned by the combo box; null for an empty handle.
    virtual const Entries* entries() const;
    virtual bool hasEntry(const std::string& id) const;
    virtual std::shared_ptr<PopupEntry> entryWithID(const std::string& id) const;
    virtual void setEntries(const std::vector<PopupEntry>& entries);
    // False, with neither list changed, for a listed id or an empty entry.
    virtual bool pushEntry(const PopupEntry& entry);
    // The last entry comes back through `entry` (unchanged when that element is empty).
    virtual bool popEntry(PopupEntry& entry);
    virtual bool insertEntry(const std::string& afterID, const PopupEntry& entry);
    virtual bool removeEntry(const std::string& id, PopupEntry& entry);
    virtual void clearEntries();

    // The field's selection in UTF-8 bytes of its text; false without the focus or for a
    // caret without a selected character.
    virtual bool selection(std::int32_t& start, std::int32_t& length) const;
    virtual void setSelection(std::uint32_t start, std::int32_t length);
    // The same in the control's UTF-16 units.
    virtual bool platformSelection(std::int32_t& start, std::int32_t& length) const;
    virtual void setPlatformSelection(std::int32_t start, std::int32_t length);

    // Readable inside a value callback: "\t", "\n" or the typed character, and the keys
    // held (1 Shift, 2 Alt, 4 Control).
    virtual std::string lastKey() const;
    virtual std::int32_t lastKeyModifiers() const;

    // Runs the value-changing callback as if the user had typed.
    virtual void valueChanging();
    virtual Callback* valueChangingCallback() const;
    virtual void setValueChangingCallback(const Callback& callback);
    // Runs the value-changed callback as if the user had committed a choice.
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);

    virtual bool isDroppedDown() const;
    virtual void showDropDown(bool show);

private:
    void releaseEntriesIfLast();
};

}  // namespace zel::core
