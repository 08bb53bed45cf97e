// Tree records: what each constructor fills in, copies and clones without children or
// parent, id paths along the parent pointers, and the deletion of a whole subtree, which
// the live-record set reports to the views.
#include <gtest/gtest.h>

#include <memory>

#include "pui/widgets/tree_fixture.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"

namespace {

using widgettest::node;
using widgettest::TreeProbe;
using widgettest::TreeRecord;
using zel::pui::BaseTreeEntryData;
using zel::pui::EntryImageIDs;
using zel::pui::EntrySVGIDs;
using zel::pui::isLiveTreeRecord;

class TreeEntryData : public widgettest::Widgets {};

// Twelve distinct ids, so a value landing in the wrong set or slot would show.
constexpr EntryImageIDs kPictures{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr EntrySVGIDs kSvg{11, 12};

// The second argument picks the kind: a string gives a text record, EntryImageIDs a picture
// record, EntrySVGIDs an SVG record. With the flags passed here, each ends with enabled false and
// expanded true, and with no parent, children or user data.
TEST_F(TreeEntryData, EachConstructorFillsItsKindAndLeavesTheOthersEmpty) {
    struct Case {
        const char* name;
        std::unique_ptr<TreeRecord> record;
        std::string text;
        bool editable;
        EntryImageIDs pictures;
        EntrySVGIDs svg;
    };
    Case cases[] = {
        {"text", std::make_unique<TreeRecord>("a", "A", true, false, true), "A", true, {}, {}},
        {"png", std::make_unique<TreeRecord>("a", kPictures, false, true), "", false, kPictures, {}},
        {"svg", std::make_unique<TreeRecord>("a", kSvg, false, true), "", false, {}, kSvg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record->id(), "a");
        EXPECT_EQ(c.record->text(), c.text);
        EXPECT_EQ(c.record->editable(), c.editable);
        EXPECT_EQ(c.record->imageIDs(), c.pictures);
        EXPECT_EQ(c.record->svgIDs(), c.svg);
        EXPECT_FALSE(c.record->enabled());
        EXPECT_TRUE(c.record->expanded());
        EXPECT_EQ(c.record->parent(), nullptr);
        EXPECT_TRUE(c.record->children.isEmpty());
        EXPECT_EQ(c.record->userData(), nullptr);
    }
}

// The parent has every field set and one child, and it is hung under "top" so it also has a
// parent. Both the copy constructor and clone() must keep id, text, flags and both id sets but
// drop the child and the parent link. Only the clone's user data pointer is checked.
TEST_F(TreeEntryData, CopiesAndClonesCarryTheNodeWithoutChildrenOrParent) {
    int data = 0;
    TreeProbe tree;
    auto* parent = new TreeRecord("p", "P", true, true, true, &data);
    parent->setImageIDs(kPictures);
    parent->setSVGIDs(kSvg);
    parent->children.pushBack(node("c"));
    tree.fill({node("top", {parent})});

    const std::unique_ptr<BaseTreeEntryData> copy(new TreeRecord(*parent));
    const std::unique_ptr<BaseTreeEntryData> clone(parent->clone());
    for (const BaseTreeEntryData* record : {copy.get(), clone.get()}) {
        EXPECT_EQ(record->id(), "p");
        EXPECT_EQ(record->text(), "P");
        EXPECT_TRUE(record->editable());
        EXPECT_TRUE(record->enabled());
        EXPECT_TRUE(record->expanded());
        EXPECT_EQ(record->imageIDs(), kPictures);
        EXPECT_EQ(record->svgIDs(), kSvg);
        EXPECT_TRUE(record->children.isEmpty());
        EXPECT_EQ(record->parent(), nullptr);
    }
    EXPECT_EQ(dynamic_cast<TreeRecord*>(clone.get())->userData(), &data);
    ASSERT_NE(parent->parent(), nullptr);  // the source keeps its links
    EXPECT_EQ(parent->children.size(), 1u);
}

// Before fill no parent pointers are set, so the grandchild's path is its own id alone. After
// fill, idPath walks up to the top and lists ids from the top down: t, c, g. Placing "other"
// before top shows the path holds ids, not positions.
TEST_F(TreeEntryData, IdPathFollowsTheParentPointersTopFirst) {
    TreeProbe tree;
    BaseTreeEntryData* grandchild = node("g");
    BaseTreeEntryData* top = node("t", {node("c", {grandchild})});
    EXPECT_EQ(grandchild->idPath(), (std::vector<std::string>{"g"}));  // parents not set yet
    tree.fill({node("other"), top});
    EXPECT_EQ(top->idPath(), (std::vector<std::string>{"t"}));
    EXPECT_EQ(grandchild->idPath(), (std::vector<std::string>{"t", "c", "g"}));
}

// Deleting top must also end child, its children g and h, and every level below. isLiveTreeRecord
// reports false for each deleted pointer and for null.
TEST_F(TreeEntryData, DeletingARecordDeletesItsWholeSubtree) {
    BaseTreeEntryData* grandchild = node("g");
    BaseTreeEntryData* child = node("c", {grandchild, node("h")});
    BaseTreeEntryData* top = node("t", {child});
    ASSERT_TRUE(isLiveTreeRecord(top) && isLiveTreeRecord(child) && isLiveTreeRecord(grandchild));
    delete top;
    EXPECT_FALSE(isLiveTreeRecord(top));
    EXPECT_FALSE(isLiveTreeRecord(child));
    EXPECT_FALSE(isLiveTreeRecord(grandchild));
    EXPECT_FALSE(isLiveTreeRecord(nullptr));
}

}  // namespace
