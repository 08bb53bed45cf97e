// The list and popup entry handles: sharing one record through copies, assignments and
// conversions; equality by entry number; empty entries; the registry; the values the
// record holds. And a list widget's records outliving its widget handle.
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ListEntry.h"
#include "core/ui/PopupEntry.h"
#include "core/ui/detail/__IntListEntryData.h"
#include "pui/ui/handle_fixture.h"
#include "pui/widgets/entries_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"

namespace {

using zel::core::ListEntry;
using zel::core::PopupEntry;

// Reads the container a handle shares.
class Inspected : public ListEntry {
public:
    // Inspected copies the handle so it can read the protected container_. That copy adds one use
    // of its own.
    explicit Inspected(const ListEntry& entry) : ListEntry(entry) {}
    // entryNumber is the key under which the record is registered in the core globals' listEntries
    // map.
    std::uint32_t number() const { return container_->entryNumber; }
    std::int32_t uses() const { return container_->useCount - 1; }  // without this one
};

// Both helpers build a temporary Inspected, so each call briefly holds one extra share of the
// record.
std::uint32_t numberOf(const ListEntry& entry) { return Inspected(entry).number(); }
std::int32_t usesOf(const ListEntry& entry) { return Inspected(entry).uses(); }

// registered looks the entry's number up in the listEntries map, and find reports whether that
// number is present.
bool registered(const ListEntry& entry) {
    zel::core::__IntListEntryContainer* found = nullptr;
    return zel::aip::coreGlobals()->listEntries.find(numberOf(entry), found);
}

class ListEntries : public widgettest::Widgets {};

// An entry with an empty id ignores every setter. It reads empty or default values even though the
// constructor was given text and user data.
TEST_F(ListEntries, AnEntryWithoutIdIsEmptyUnregisteredAndEqualToEveryEmptyEntry) {
    int data = 0;
    ListEntry empty("", "text", &data, true, true);
    const PopupEntry otherEmpty("", "", nullptr, true);
    const ListEntry live("a", "A", nullptr, true, false);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(registered(empty));
    // Two empty entries compare equal even across ListEntry and PopupEntry. An empty entry and a
    // live one are unequal in both directions.
    EXPECT_TRUE(empty == otherEmpty);
    EXPECT_FALSE(empty == live);
    EXPECT_FALSE(live == empty);
    EXPECT_TRUE(live != empty);

    empty.setID("x");
    empty.setValue("y");
    empty.setEnabled(true);
    empty.setEditable(true);
    empty.setUserData(&data);
    EXPECT_EQ(empty.id(), "");
    EXPECT_EQ(empty.value(), "");
    EXPECT_FALSE(empty.enabled());
    EXPECT_FALSE(empty.editable());
    EXPECT_EQ(empty.userData(), nullptr);
    EXPECT_EQ(empty.typedImpl(), nullptr);
    // impl also accepts a null handle pointer and returns null for it.
    EXPECT_EQ(ListEntry::impl(nullptr), nullptr);
}

// Equality means sharing one record. A twin with identical fields is unequal to the first entry,
// while a copy or a PopupEntry conversion shares its record. Each constructed entry is registered
// under its own number.
TEST_F(ListEntries, EntriesAreTheSameOnlyWhenTheyShareARecord) {
    const ListEntry first("a", "A", nullptr, true, false);
    const ListEntry twin("a", "A", nullptr, true, false);
    const ListEntry copy(first);
    const PopupEntry converted(first);
    EXPECT_FALSE(first == twin);
    EXPECT_TRUE(first == copy);
    EXPECT_TRUE(converted == first);
    EXPECT_TRUE(converted == PopupEntry(copy));
    EXPECT_EQ(converted.typedImpl(), first.typedImpl());
    EXPECT_EQ(ListEntry::impl(&copy), first.typedImpl());
    EXPECT_TRUE(registered(first));
    EXPECT_TRUE(registered(twin));
    EXPECT_NE(numberOf(first), numberOf(twin));
}

// All three handles share one record, so a setter called through any of them is seen through all
// of them.
TEST_F(ListEntries, ValuesSetThroughOneHandleShowThroughEvery) {
    const ListEntry entry("a", "A", nullptr, false, false);
    ListEntry copy(entry);
    PopupEntry popup(entry);
    int data = 0;
    copy.setID("b");
    popup.setValue("B");
    copy.setEnabled(true);
    popup.setUserData(&data);
    const std::vector<const ListEntry*> holders{&entry, &copy, &popup};
    for (const ListEntry* holder : holders) {
        EXPECT_EQ(holder->id(), "b");
        EXPECT_EQ(holder->value(), "B");
        EXPECT_TRUE(holder->enabled());
        EXPECT_EQ(holder->userData(), &data);
    }
    EXPECT_EQ(entry.typedImpl()->value(), "B");  // what a widget showing the record reads
}

// A popup answers false for editable even when the shared record is editable. Because editable is
// virtual, viewing the popup as a ListEntry gives the same answer. The popup's setEditable(false)
// leaves the record's flag untouched.
TEST_F(ListEntries, APopupEntryIsNeverEditable) {
    const ListEntry entry("a", "A", nullptr, true, true);
    PopupEntry popup(entry);
    EXPECT_TRUE(entry.editable());
    EXPECT_FALSE(popup.editable());
    EXPECT_FALSE(static_cast<const ListEntry&>(popup).editable());  // virtual
    popup.setEditable(false);
    EXPECT_TRUE(entry.editable());
    const PopupEntry made("b", "B", nullptr, true);
    // A PopupEntry built from fields stores a non-editable record.
    EXPECT_FALSE(made.typedImpl()->editable());
}

// Copying draws a number from the counter, but the copy keeps the source's number. So next, made
// after one entry and one copy, gets first + 2.
TEST_F(ListEntries, CopyingTakesAnEntryNumberButKeepsTheEntrysOwn) {
    const ListEntry first("a", "A", nullptr, true, false);
    const ListEntry copy(first);
    const ListEntry next("b", "B", nullptr, true, false);
    EXPECT_EQ(numberOf(copy), numberOf(first));
    EXPECT_EQ(numberOf(next), numberOf(first) + 2);  // the copy consumed one
    // The record is shared by first and copy; usesOf subtracts its own temporary share.
    EXPECT_EQ(usesOf(first), 2);
}

// Self-assignment leaves the use count at one and keeps the same record.
TEST_F(ListEntries, AssignmentSharesAndTheLastReleaseFreesTheRecord) {
    ListEntry kept("a", "A", nullptr, true, false);
    auto* record = kept.typedImpl();
    kept = kept;
    EXPECT_EQ(usesOf(kept), 1);
    EXPECT_EQ(kept.typedImpl(), record);

    ListEntry dropped("b", "B", nullptr, true, false);
    const std::uint32_t droppedNumber = numberOf(dropped);
    dropped = kept;  // the last handle of "b" lets go of it
    zel::core::__IntListEntryContainer* found = nullptr;
    // Assigning over the only handle of "b" removes b's number from the registry.
    EXPECT_FALSE(zel::aip::coreGlobals()->listEntries.find(droppedNumber, found));
    // After the assignment, dropped shares kept's record, raising kept's share count to two.
    EXPECT_TRUE(dropped == kept);
    EXPECT_EQ(usesOf(kept), 2);

    PopupEntry popup("c", "C", nullptr, true);
    // Assigning a popup converted from kept makes the popup share kept's record and drops its own
    // "c".
    popup = PopupEntry(kept);
    EXPECT_EQ(popup.typedImpl(), record);
    ListEntry empty("", "", nullptr, true, false);
    empty = kept;  // an empty entry shares a live one like any other
    EXPECT_EQ(empty.id(), "a");
}

// A local Widget subclass wraps a ListProbe so the test can push an entry's record straight into a
// platform list widget.
TEST_F(ListEntries, AListWidgetsRecordsOutliveItsLastWidgetHandle) {
    // The records a list widget shows belong to the public entries.
    class ListHandle : public zel::core::Widget {
    public:
        ListHandle() { adopt(new widgettest::ListProbe); }
        // duplicate returns null for this handle.
        Widget* clone() const override { return cloneAs<ListHandle>(); }
        Widget* duplicate() const override { return nullptr; }
        zel::pui::EntriesWidget* list() const { return dynamic_cast<zel::pui::EntriesWidget*>(impl(this)); }
    };
    const ListEntry entry("a", "A", nullptr, true, false);
    {
        const ListHandle handle;
        handle.list()->pushEntry(entry.typedImpl());
    }
    // The entry still reads its value after the list widget's handle is gone.
    EXPECT_EQ(entry.value(), "A");
    // The ui globals' entryOwnership.entries flag reads true at this point.
    EXPECT_TRUE(zel::pui::uiGlobals()->entryOwnership.entries);
}

}  // namespace

// This is a plain TEST with no fixture. Entries made without the framework come out empty, and
// like any two empty entries they compare equal.
TEST(ListEntriesWithoutHost, EntriesMadeWithoutTheFrameworkAreEmpty) {
    const ListEntry entry("a", "A", nullptr, true, true);
    const PopupEntry popup("b", "B", nullptr, true);
    EXPECT_TRUE(entry.isEmpty());
    EXPECT_TRUE(popup.isEmpty());
    EXPECT_TRUE(entry == popup);
}
