// The tree entry and tree column entry handles: values and cells by kind, children
// pushed, popped, inserted and removed (their records leave the parent's record too),
// cycles refused, copies sharing one record, equality, the registry and id paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/TreeColumnEntry.h"
#include "core/ui/TreeEntry.h"
#include "core/ui/detail/__IntTreeEntryData.h"
#include "pui/ui/handle_fixture.h"
#include "pui/widgets/tree_fixture.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace {

using zel::core::CellValue;
using zel::core::ImageIDs;
using zel::core::SVGIDs;
using zel::core::TreeColumnEntry;
using zel::core::TreeEntry;

// Two picture values, one with ids in both the light and the dark slots and one with a dark id
// only, plus one SVG pair; described prints them as p:7/8, p:0/8 and s:3/4.
const ImageIDs kPicture(7, 0, 0, 0, 9, 8, 0, 0, 0, 0);
const ImageIDs kDarkOnly(0, 0, 0, 0, 0, 8, 0, 0, 0, 0);
const SVGIDs kSvg(3, 4);

// A cell value of a kind no node has.
class ForeignValue : public CellValue {
public:
    // The protected type code is overwritten after construction, so the value reports a kind no
    // entry accepts: a TreeEntry built from it comes out empty, and setValue ignores it.
    ForeignValue() : CellValue("foreign") { type_ = 40; }
};

// "t:<text>", "p:<light 1x>/<dark 1x>", "s:<light>/<dark>".
std::string described(const CellValue& value) {
    // Any kind other than text or PNG falls to the SVG branch, so the output is only meaningful
    // for the three kinds an entry actually keeps.
    switch (value.type()) {
        case CellValue::TextType:
            return "t:" + value.text();
        case CellValue::ImageIDsType:
            return "p:" + std::to_string(value.imageIDs().light[0]) + "/" + std::to_string(value.imageIDs().dark[0]);
        default:
            return "s:" + std::to_string(value.svgIDs().first) + "/" + std::to_string(value.svgIDs().second);
    }
}

// Maps the cells in order, so a whole column list compares as one vector of short strings in a
// single EXPECT_EQ.
std::vector<std::string> described(const std::vector<CellValue>& values) {
    std::vector<std::string> result;
    for (const CellValue& value : values) result.push_back(described(value));
    return result;
}

// The registry entries of both kinds, to see that every node went with its last handle.
std::size_t registeredNodes() {
    // Counts both registries together; TearDown expects zero, so a node kept alive by a cycle or a
    // leaked handle fails the test that made it.
    zel::core::PluginGlobals* globals = zel::aip::coreGlobals();
    return globals->treeEntries.size() + globals->treeColumnEntries.size();
}

class TreeEntries : public widgettest::Widgets {
protected:
    void TearDown() override {
        // Runs before the base fixture tears down, after every handle in the test body has gone
        // out of scope.
        EXPECT_EQ(registeredNodes(), 0u);
        Widgets::TearDown();
    }
};

// Every case passes the same flags; only the text value comes back editable, and each picture kind
// reads back through its own slots.
TEST_F(TreeEntries, AValueIsKeptByItsKindAndPicturesAreNeverEditable) {
    const struct {
        const char* name;
        CellValue value;
        const char* expected;
        bool editable;
    } cases[] = {
        {"text", CellValue("a"), "t:a", true},
        {"PNG", CellValue(kPicture), "p:7/8", false},
        {"dark PNG only", CellValue(kDarkOnly), "p:0/8", false},
        {"SVG", CellValue(kSvg), "s:3/4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeEntry entry("n", c.value, nullptr, true, false, true);
        EXPECT_FALSE(entry.isEmpty());
        EXPECT_EQ(described(entry.value()), c.expected);
        EXPECT_EQ(entry.editable(), c.editable);
    }
}

// The entry keeps a value per kind and shows a picture over text. Setting text under a PNG is
// stored but hidden. An empty ImageIDs then drops the picture and uncovers that text. A foreign
// value changes nothing, so the SVG stays.
TEST_F(TreeEntries, WritingAValueReplacesOnlyItsOwnKind) {
    TreeEntry entry("n", CellValue(kPicture), nullptr, true, false, false);
    entry.setValue(CellValue("text"));
    EXPECT_EQ(described(entry.value()), "p:7/8");  // the picture still shows
    entry.setValue(CellValue(ImageIDs()));
    EXPECT_EQ(described(entry.value()), "t:text");
    entry.setValue(CellValue(kSvg));
    entry.setValue(ForeignValue());
    EXPECT_EQ(described(entry.value()), "s:3/4");
}

// An empty id or a foreign kind gives a handle with no record. It reads back defaults, impl is
// null and nothing registers. Setters and child operations are refused in both directions.
TEST_F(TreeEntries, EntriesWithoutIdOrOfAForeignKindAreEmptyAndUnregistered) {
    int data = 0;
    TreeEntry noID("", CellValue("a"), &data, true, true, true);
    const TreeEntry foreign("f", ForeignValue(), &data, true, true, true);
    // The column variant with no id is empty in the same way and yields no cells.
    const TreeColumnEntry noColumnID("", {"a"}, {&data}, true, true, {true});
    for (const TreeEntry* entry : std::vector<const TreeEntry*>{&noID, &foreign}) {
        EXPECT_TRUE(entry->isEmpty());
        EXPECT_EQ(entry->id(), "");
        EXPECT_EQ(described(entry->value()), "t:");
        EXPECT_EQ(entry->userData(), nullptr);
        EXPECT_TRUE(entry->idPath().empty());
        EXPECT_EQ(TreeEntry::impl(entry), nullptr);
    }
    EXPECT_TRUE(noColumnID.isEmpty());
    EXPECT_TRUE(noColumnID.values().empty());
    EXPECT_EQ(registeredNodes(), 0u);

    // Setters on a recordless handle are dropped, so it can never gain an id or an expanded state
    // afterwards.
    noID.setID("x");
    noID.setValue(CellValue("b"));
    noID.setExpanded(true);
    EXPECT_EQ(noID.id(), "");
    EXPECT_FALSE(noID.expanded());
    TreeEntry parent("p", CellValue("P"), nullptr, true, false, false);
    // Pushing fails both ways: an empty child into a live parent, and a live child into an empty
    // parent.
    EXPECT_FALSE(parent.pushChild(noID));
    EXPECT_FALSE(noID.pushChild(parent));
    EXPECT_EQ(parent.childCount(), 0u);
}

// The constructor and setValues give the same list. A foreign value is dropped and the cells after
// it shift left. No values gives an empty list.
TEST_F(TreeEntries, TreeColumnCellsComeBackWholeFromTheConstructorAndFromSetValues) {
    const struct {
        const char* name;
        std::vector<CellValue> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"text, SVG, PNG", {"a", kSvg, kPicture}, {"t:a", "s:3/4", "p:7/8"}},
        {"PNG, text", {kPicture, "b"}, {"p:7/8", "t:b"}},
        {"a foreign kind moves the next column left", {"a", ForeignValue(), kSvg}, {"t:a", "s:3/4"}},
        {"no values", {}, {}},
    };
    int data = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TreeColumnEntry built("n", c.values, {&data}, true, true, {true, false});
        EXPECT_EQ(described(built.values()), c.expected);
        // The user data and editable vectors come back as given, independent of how many cells
        // survived.
        EXPECT_EQ(built.userData(), (std::vector<void*>{&data}));
        EXPECT_EQ(built.editable(), (std::vector<bool>{true, false}));
        EXPECT_TRUE(built.expanded());
        // Starts with four cells, more than any case, so a setValues that only overwrote a prefix
        // would leave extra cells behind.
        TreeColumnEntry set("n", {"old", kPicture, kSvg, "older"}, {}, true, false, {});
        set.setValues(c.values);
        EXPECT_EQ(described(set.values()), c.expected);
    }
}

// Both handle classes follow one set of child rules; the cases run for each.
template <class Entry>
Entry make(const std::string& id);
template <>
TreeEntry make<TreeEntry>(const std::string& id) {
    return TreeEntry(id, CellValue(id), nullptr, true, false, false);
}
template <>
TreeColumnEntry make<TreeColumnEntry>(const std::string& id) {
    return TreeColumnEntry(id, {CellValue(id)}, {}, true, false, {});
}

// The children's ids, in order.
template <class Entry>
std::string childIDs(const Entry& entry) {
    // childAt hands out a new handle per call, wrapped here so it is released before the next
    // index.
    std::string ids;
    for (std::uint32_t i = 0; i < entry.childCount(); ++i) {
        const std::unique_ptr<Entry> child(entry.childAt(i));
        ids += (ids.empty() ? "" : " ") + child->id();
    }
    return ids;
}

// Derives from TreeEntries so the empty-registry check in TearDown also runs for every typed case.
template <class Entry>
class TreeChildren : public TreeEntries {};
using EntryKinds = ::testing::Types<TreeEntry, TreeColumnEntry>;
TYPED_TEST_SUITE(TreeChildren, EntryKinds);

// An empty after id inserts at the front, and a known id inserts directly behind that sibling. An
// unknown after id, or an id a sibling already has, is refused and leaves the list unchanged.
TYPED_TEST(TreeChildren, InsertFollowsTheAfterIdAndRefusesRepeatsAndUnknownSiblings) {
    using Entry = TypeParam;
    Entry parent = make<Entry>("p");
    ASSERT_TRUE(parent.pushChild(make<Entry>("a")));
    ASSERT_TRUE(parent.pushChild(make<Entry>("b")));
    const struct {
        const char* after;
        const char* id;
        bool inserted;
        const char* children;
    } steps[] = {
        {"", "first", true, "first a b"},
        {"a", "mid", true, "first a mid b"},
        {"b", "last", true, "first a mid b last"},
        {"nobody", "x", false, "first a mid b last"},
        {"a", "b", false, "first a mid b last"},  // a sibling already has the id
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(parent.insertChild(s.after, make<Entry>(s.id)), s.inserted);
        EXPECT_EQ(childIDs(parent), s.children);
    }
    // Unlike insertChild, pushChild checks no ids, so a second a lands at the end.
    EXPECT_TRUE(parent.pushChild(make<Entry>("a")));  // pushing allows repeats
    // An index equal to the count is one past the end and yields null rather than failing.
    EXPECT_EQ(parent.childAt(parent.childCount()), nullptr);
    // childWithID searches in order, so it returns the original a at index 1, not the repeat just
    // pushed.
    const std::unique_ptr<Entry> found(parent.childWithID("a"));
    const std::unique_ptr<Entry> second(parent.childAt(1));
    EXPECT_TRUE(*found == *second);  // the first with the id
    EXPECT_FALSE(parent.hasChild("nobody"));
}

// Popping takes the last child and removing looks it up by id. Either way the child's record must
// also leave the parent record's children list that a view fills.
TYPED_TEST(TreeChildren, PopAndRemoveHandOutTheChildAndTakeItsRecordOutOfTheParentRecord) {
    using Entry = TypeParam;
    Entry parent = make<Entry>("p");
    const Entry a = make<Entry>("a");
    const Entry b = make<Entry>("b");
    parent.pushChild(a);
    parent.pushChild(b);
    // As a view joins them.
    auto& records = Entry::impl(&parent)->children;
    records.pushBack(Entry::impl(&a));
    records.pushBack(Entry::impl(&b));

    Entry popped;
    ASSERT_TRUE(parent.popChild(popped));
    EXPECT_TRUE(popped == b);
    Entry removed;
    // b was already popped, so removing it by id finds nothing.
    EXPECT_FALSE(parent.removeChild("b", removed));
    ASSERT_TRUE(parent.removeChild("a", removed));
    EXPECT_TRUE(removed == a);
    EXPECT_EQ(parent.childCount(), 0u);
    // The record list empties in step with the handle list.
    EXPECT_TRUE(records.isEmpty());
    EXPECT_FALSE(parent.popChild(popped));
    EXPECT_TRUE(popped == b);  // a refused pop leaves the out entry alone
}

// Pushing a node onto itself or onto its own descendant, and inserting an ancestor, are refused.
// Unrelated nodes can still join the leaf.
TYPED_TEST(TreeChildren, ANodeCannotBecomeItsOwnDescendant) {
    using Entry = TypeParam;
    Entry top = make<Entry>("top");
    Entry middle = make<Entry>("middle");
    Entry leaf = make<Entry>("leaf");
    ASSERT_TRUE(top.pushChild(middle));
    ASSERT_TRUE(middle.pushChild(leaf));
    EXPECT_FALSE(top.pushChild(top));
    EXPECT_FALSE(leaf.pushChild(top));
    EXPECT_FALSE(leaf.insertChild("", middle));
    EXPECT_TRUE(leaf.pushChild(make<Entry>("other")));
    // Without the refusal the cycle would keep all three alive; the fixture checks the
    // registry is empty at the end.
}

// Equality follows the shared node, not the id: twin has the same id yet differs. Two empty
// handles are equal, and empty versus live is unequal in either order.
TYPED_TEST(TreeChildren, CopiesShareOneNodeAndTheLastHandleGoesWithTheParent) {
    using Entry = TypeParam;
    const Entry first = make<Entry>("a");
    const Entry copy(first);
    const Entry twin = make<Entry>("a");
    const Entry emptyOne;
    const Entry emptyTwo;
    EXPECT_TRUE(first == copy);
    EXPECT_TRUE(first != twin);
    EXPECT_TRUE(emptyOne == emptyTwo);
    EXPECT_TRUE(first != emptyOne);
    EXPECT_TRUE(emptyOne != first);

    Entry parent = make<Entry>("p");
    const void* childRecord = nullptr;
    {
        Entry child = make<Entry>("c");
        childRecord = Entry::impl(&child);
        parent.pushChild(child);
    }
    EXPECT_TRUE(zel::pui::isLiveTreeRecord(childRecord));  // the parent's list holds it
    Entry assigned = make<Entry>("x");
    const void* replacedRecord = Entry::impl(&assigned);
    const std::unique_ptr<Entry> child(parent.childAt(0));
    // The record assigned held had no other handle, so the assignment frees it while assigned and
    // child now share the popped child's node.
    assigned = *child;
    EXPECT_FALSE(zel::pui::isLiveTreeRecord(replacedRecord));  // its last use went
    EXPECT_TRUE(assigned == *child);
    Entry dropped;
    // Popping moves the parent's hold into dropped, and overwriting dropped with first then lets
    // that hold go.
    parent.popChild(dropped);
    dropped = first;
    EXPECT_TRUE(zel::pui::isLiveTreeRecord(childRecord));  // `child` and `assigned` hold it
}

// idPath climbs the parent links the view sets. With the parent linked it is p then c. Once
// popped, only c remains. Pushing and relinking restores p then c, and when the parent handle dies
// the path falls back to c.
TEST_F(TreeEntries, AnIdPathEndsAtAParentThatLetTheNodeGo) {
    widgettest::TreeProbe view;  // links parent pointers as the tree view does
    TreeEntry child("c", CellValue("C"), nullptr, true, false, false);
    {
        TreeEntry parent("p", CellValue("P"), nullptr, true, false, false);
        parent.pushChild(child);
        // The record link and setParent stand in for what a tree view does when it shows the
        // parent.
        TreeEntry::impl(&parent)->children.pushBack(TreeEntry::impl(&child));
        view.setParent(nullptr, TreeEntry::impl(&parent));
        EXPECT_EQ(child.idPath(), (std::vector<std::string>{"p", "c"}));
        TreeEntry out;
        // Popping unlinks the child's record from the parent record, which is what shortens the
        // path.
        parent.popChild(out);
        EXPECT_EQ(child.idPath(), (std::vector<std::string>{"c"}));
        parent.pushChild(child);
        TreeEntry::impl(&parent)->children.pushBack(TreeEntry::impl(&child));
        EXPECT_EQ(child.idPath(), (std::vector<std::string>{"p", "c"}));
    }
    EXPECT_EQ(child.idPath(), (std::vector<std::string>{"c"}));  // the parent is gone
}

}  // namespace
