// The entry-list logic every list-like control with one current choice inherits (popup
// menus, combo boxes): the rows as shared entry records in display order, the current
// entry designated by index, id or value, and the edits that keep ids unique and make the
// control reload its native list.
//
// Who owns a record:
// - a record handed to pushEntry or insertEntry is the widget's from then on: it is in
//   the vector or already deleted when the call returns (callers holding a public
//   entry's record test hasEntry first);
// - popEntry, removeEntry and takeEntry hand the record back and never delete it;
// - replaceEntries, setEntries and clearEntries delete the old records only when asked;
// - the destructor deletes the records still listed while the UI globals' entries
//   ownership flag is set (EntryOwnership.h).
#pragma once
#include <cstdint>
#include <string>

#include "core/utils/Vector.h"
#include "zel_pui/Sources/widgets/EntryData.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

using EntryRecords = utils::Vector<BaseEntryData*>;

class EntriesWidget : public virtual Widget {
public:
    // The most-derived class constructs the widget base; these arguments are not used.
    EntriesWidget(const zel::aip::Rect& frame, const std::string& text);
    ~EntriesWidget() override;

    // -1 here; the controls answer their selection.
    virtual std::int32_t currentIndex();
    // False for an index outside the entries; else it is stored and the stored id and
    // value are emptied.
    virtual bool setCurrentIndex(std::int32_t index);
    // The id of the entry at the current index; empty when there is none.
    virtual std::string currentID();
    // Makes the first entry with the id current through setCurrentIndex; false, and no
    // change, when no entry has it.
    virtual bool setCurrentID(const std::string& id);
    // The widget's text: the shown choice.
    virtual std::string currentValue();
    // Stores a value some entry shows (index -1, id emptied); a combo box also accepts any
    // other text, storing nothing. False otherwise.
    virtual bool setCurrentValue(const std::string& value);

    // The widget's own vector, in display order.
    virtual EntryRecords* entries() { return entries_; }
    virtual bool hasEntry(const std::string& id);
    // The first record with the id, still owned as before; null when none.
    virtual BaseEntryData* entryWithID(const std::string& id);
    // replaceEntries, then the native list is reloaded.
    virtual void setEntries(const EntryRecords& records, bool deleteOld);
    // Takes the record: appended, or deleted when its id is already listed. Null: nothing.
    virtual void pushEntry(BaseEntryData* record);
    // The last record, taken out and handed back; null when there is none.
    virtual BaseEntryData* popEntry();
    // Takes the record: placed first for an empty afterID, else right after the first
    // entry with afterID. A listed id or an unknown afterID deletes it and answers false.
    virtual bool insertEntry(BaseEntryData* record, const std::string& afterID);
    // The first record with the id, taken out and handed back; null when none. The
    // current index stays as stored.
    virtual BaseEntryData* removeEntry(const std::string& id);
    // Moves the entry right after afterID (to the front for an empty afterID); true with
    // no change when both ids are equal.
    virtual bool reorderEntry(const std::string& id, const std::string& afterID);
    virtual void clearEntries(bool deleteOld);
    // Rebuilds the native list; nothing here.
    virtual void reloadEntries() {}
    // Deletes the current records when asked, then lists the given pointers in order (no
    // id test, nulls kept). The native list is not reloaded.
    virtual void replaceEntries(const EntryRecords& records, bool deleteOld);

    // Every edit ends here: the native list is reloaded.
    void invalidate() override { reloadEntries(); }

    // The record at a position of the vector; null when out of range. Lets a handle map a
    // platform index back to its own entry.
    BaseEntryData* recordAt(std::int32_t index) const;
    // Takes this very record out (whatever its id now is) and hands it back; false when
    // it is not listed. Lets a handle drop exactly the record of its own entry.
    bool takeEntry(const BaseEntryData* record);

protected:
    // How the client last designated the current entry, re-applied when the native
    // control is made.
    std::int32_t storedIndex() const { return currentIndex_; }
    const std::string& storedID() const { return currentID_; }
    const std::string& storedValue() const { return currentValue_; }
    // What a control reports it shows, or -1 for nothing; id and value stay as stored.
    void storeIndex(std::int32_t index) { currentIndex_ = index; }
    // For a copy: clones of every record of the other widget become this one's, and the
    // native list is reloaded.
    void adoptClonedEntries(EntriesWidget& other);

private:
    // Stores the id when some entry has it.
    bool rememberCurrentID(const std::string& id);
    // Stores the value when some entry shows it; a combo box accepts any text unstored.
    bool rememberCurrentValue(const std::string& value);
    // The position of the first record with the id, or -1.
    std::int64_t indexOfID(const std::string& id) const;
    // Takes the record at the position out; null when out of range.
    BaseEntryData* takeAt(std::int64_t index);
    // Lists the record first for an empty afterID, else right after the first entry with
    // afterID, which the caller has found listed.
    void placeAfter(BaseEntryData* record, const std::string& afterID);

    EntryRecords* entries_;
    std::int32_t currentIndex_ = -1;
    std::string currentID_;
    std::string currentValue_;
};

}  // namespace zel::pui
