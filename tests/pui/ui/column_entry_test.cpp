// The column entry handle and its cell values: sharing one record through copies and
// assignments, equality by entry number, empty entries, the registry, and the cell values
// split into the record's columns and rebuilt from them, PNG and SVG cells kept alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ColumnEntry.h"
#include "core/ui/detail/__IntColumnEntryData.h"
#include "pui/ui/handle_fixture.h"

namespace {

using zel::core::CellValue;
using zel::core::ColumnEntry;
using zel::core::ImageIDs;
using zel::core::SVGIDs;

// Reads the container a handle shares.
class Inspected : public ColumnEntry {
public:
    // Copy-constructing shares the entry's container, and adds a use for as long as this object
    // lives.
    explicit Inspected(const ColumnEntry& entry) : ColumnEntry(entry) {}
    std::uint32_t number() const { return container_->number; }
    // The subtraction removes the use added by this Inspected copy itself.
    std::int32_t uses() const { return container_->useCount - 1; }  // without this one
};

// The temporary copy adds one use and uses() takes it back off, so the result counts the entry and
// its other copies.
std::int32_t usesOf(const ColumnEntry& entry) { return Inspected(entry).uses(); }

bool registered(const ColumnEntry& entry) {
    zel::core::__IntColumnEntryContainer* found = nullptr;
    // The registry is keyed by the container's number, not by the entry's id.
    return zel::aip::coreGlobals()->columnEntries.find(Inspected(entry).number(), found);
}

// A cell value of a type no cell has.
class ForeignValue : public CellValue {
public:
    // type_ is set to 40 so that no cell column matches it.
    ForeignValue() : CellValue("foreign") { type_ = 40; }
};

// Values as text, to compare lists whole: "t:<text>", "p:<light 1x>/<dark 1x>/<light 4x>",
// "s:<light>/<dark>".
std::vector<std::string> described(const std::vector<CellValue>& values) {
    std::vector<std::string> result;
    for (const CellValue& value : values) {
        switch (value.type()) {
            case CellValue::TextType:
                result.push_back("t:" + value.text());
                break;
            case CellValue::ImageIDsType:
                // Index 4 is the light 4x step. For example, kPicture gives light[0] 7, dark[0] 8
                // and light[4] 9, so "p:7/8/9".
                result.push_back("p:" + std::to_string(value.imageIDs().light[0]) + "/" +
                                 std::to_string(value.imageIDs().dark[0]) + "/" +
                                 std::to_string(value.imageIDs().light[4]));
                break;
            // This branch takes SVG cells and any other type.
            default:
                result.push_back("s:" + std::to_string(value.svgIDs().first) + "/" +
                                 std::to_string(value.svgIDs().second));
        }
    }
    return result;
}

using Texts = std::vector<std::string>;

const ImageIDs kPicture(7, 0, 0, 0, 9, 8, 0, 0, 0, 0);
// Light and dark first steps are both zero here, so the cell reads back as empty text. kDarkOnly
// sets only dark[0] and still reads as a picture.
const ImageIDs kFirstStepsZero(0, 2, 3, 4, 5, 0, 7, 8, 9, 10);
const ImageIDs kDarkOnly(0, 0, 0, 0, 0, 8, 0, 0, 0, 0);
const SVGIDs kSvg(3, 4);

class ColumnEntries : public widgettest::Widgets {};

TEST_F(ColumnEntries, CellValuesComeBackWholeFromTheConstructorAndFromSetValues) {
    const struct {
        const char* name;
        std::vector<CellValue> values;
        Texts expected;
    } cases[] = {
        {"text, PNG, text", {"a", kPicture, "b"}, {"t:a", "p:7/8/9", "t:b"}},
        {"text, SVG, PNG", {"a", kSvg, kPicture}, {"t:a", "s:3/4", "p:7/8/9"}},
        {"PNG, SVG, text", {kPicture, kSvg, ""}, {"p:7/8/9", "s:3/4", "t:"}},
        {"a dark picture only", {kDarkOnly}, {"p:0/8/0"}},
        {"first steps zero read as text", {kFirstStepsZero, "x"}, {"t:", "t:x"}},
        {"a foreign type makes no column", {"a", ForeignValue(), kSvg}, {"t:a", "s:3/4"}},
        {"no values", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In each case the foreign value makes no column, and an empty string comes back as "t:".
        ColumnEntry built("row", c.values, {}, true, {});
        EXPECT_EQ(described(built.values()), c.expected);
        // The four old values show that setValues replaces the list whole. An empty list leaves no
        // values.
        ColumnEntry set("row", {"old", kSvg, kPicture, "older"}, {}, true, {});
        set.setValues(c.values);
        EXPECT_EQ(described(set.values()), c.expected);
    }
}

TEST_F(ColumnEntries, TheRecordHoldsOneElementPerCellInEachColumnVector) {
    // Each column vector in the record has one element per cell. A cell of another type leaves an
    // empty text, an all-zero picture or {0, 0} in that vector. Editable flags are kept as given.
    const ColumnEntry entry("row", {"a", kSvg, kPicture}, {}, true, {true});
    const zel::pui::ColumnEntryData* record = entry.typedImpl();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->texts(), (Texts{"a", "", ""}));
    ASSERT_EQ(record->imageIDs().size(), 3u);
    EXPECT_EQ(record->imageIDs()[2], (zel::pui::EntryImageIDs{7, 0, 0, 0, 9, 8, 0, 0, 0, 0}));
    EXPECT_EQ(record->svgIDs(), (zel::pui::ColumnSVGIDs{{0, 0}, {3, 4}, {0, 0}}));
    EXPECT_EQ(record->editable(), (std::vector<bool>{true}));
}

TEST_F(ColumnEntries, CopiesShareOneRecordAndEntriesBuiltApartDiffer) {
    int data = 0;
    const ColumnEntry first("a", {"A"}, {&data}, true, {true, false});
    const ColumnEntry twin("a", {"A"}, {&data}, true, {true, false});
    ColumnEntry copy(first);
    // A copy shares the record and compares equal. An entry built apart with the same content has
    // its own record, and both are registered.
    EXPECT_TRUE(first == copy);
    EXPECT_FALSE(first == twin);
    EXPECT_TRUE(first != twin);
    EXPECT_TRUE(registered(first));
    EXPECT_TRUE(registered(twin));
    EXPECT_EQ(ColumnEntry::impl(&copy), first.typedImpl());

    // Every setter called through the copy shows through `first`, because they share one record.
    copy.setID("b");
    copy.setValues({"B", kSvg});
    copy.setEnabled(false);
    copy.setEditable({false});
    copy.setUserData({nullptr, &data});
    EXPECT_EQ(first.id(), "b");
    EXPECT_EQ(described(first.values()), (Texts{"t:B", "s:3/4"}));
    EXPECT_FALSE(first.enabled());
    EXPECT_EQ(first.editable(), (std::vector<bool>{false}));
    EXPECT_EQ(first.userData(), (std::vector<void*>{nullptr, &data}));
    EXPECT_TRUE(registered(first));  // the key is the number, not the id
}

TEST_F(ColumnEntries, AnEntryWithoutIdIsEmptyAndIgnoresSetters) {
    int data = 0;
    // An entry with an empty id has no record: it is not registered, and its setters change
    // nothing. Two such entries compare equal, and an empty one differs from a live one in either
    // order.
    ColumnEntry empty("", {"a"}, {&data}, true, {true});
    const ColumnEntry otherEmpty("", {}, {}, false, {});
    const ColumnEntry live("x", {"a"}, {}, true, {});
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(registered(empty));
    EXPECT_TRUE(empty == otherEmpty);
    EXPECT_FALSE(empty == live);
    EXPECT_FALSE(live == empty);

    empty.setID("x");
    empty.setValues({"b"});
    empty.setEnabled(true);
    empty.setEditable({true});
    empty.setUserData({&data});
    EXPECT_EQ(empty.id(), "");
    EXPECT_TRUE(empty.values().empty());
    EXPECT_FALSE(empty.enabled());
    EXPECT_TRUE(empty.editable().empty());
    EXPECT_TRUE(empty.userData().empty());
    // impl answers null both for a null pointer and for an entry with no record.
    EXPECT_EQ(ColumnEntry::impl(nullptr), nullptr);
    EXPECT_EQ(ColumnEntry::impl(&empty), nullptr);
}

TEST_F(ColumnEntries, AssignmentSharesTheOtherRecordAndReleasesItsOwnLastUse) {
    ColumnEntry entry("a", {"A"}, {}, true, {});
    const ColumnEntry copy(entry);
    ASSERT_EQ(usesOf(entry), 2);
    // Self-assignment and assignment from a copy that already shares the record both leave the
    // count at 2.
    entry = entry;
    entry = copy;
    EXPECT_EQ(usesOf(entry), 2);

    ColumnEntry other("b", {"B"}, {}, true, {});
    const ColumnEntry dropped(other);  // keeps "b" alive through the assignment
    // other gives up its use of "b" to share entry's record, which brings entry's count to 3 and
    // leaves `dropped` as the last holder of "b".
    other = entry;
    EXPECT_TRUE(other == entry);
    EXPECT_EQ(usesOf(entry), 3);
    EXPECT_EQ(usesOf(dropped), 1);

    ColumnEntry last("c", {"C"}, {}, true, {});
    const std::uint32_t lastNumber = Inspected(last).number();
    // `last` held the only use of "c", so assigning it releases that record and its number leaves
    // the registry.
    last = entry;
    zel::core::__IntColumnEntryContainer* found = nullptr;
    EXPECT_FALSE(zel::aip::coreGlobals()->columnEntries.find(lastNumber, found));
}

}  // namespace
