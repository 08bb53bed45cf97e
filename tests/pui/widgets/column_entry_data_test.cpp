// Column row records and their tree twins: each constructor keeps one picture list and
// leaves the other empty, copies and clones, id paths, the independent lengths of the
// per-column vectors, and the deletion of a subtree.
#include <gtest/gtest.h>

#include <memory>

#include "pui/widgets/widget_fixture.h"
#include "zel_pui/Sources/widgets/ColumnEntryData.h"
#include "zel_pui/Sources/widgets/LiveTreeRecords.h"
#include "zel_pui/Sources/widgets/TreeColumnEntryData.h"

namespace {

using zel::pui::BaseTreeColumnEntryData;
using zel::pui::ColumnEditable;
using zel::pui::ColumnEntryData;
using zel::pui::ColumnImageIDs;
using zel::pui::ColumnSVGIDs;
using zel::pui::ColumnTexts;
using zel::pui::isLiveTreeRecord;

// The tree record the hierarchical column view links; its user data is the tree column
// entry's business.
class TreeColumnRecord : public BaseTreeColumnEntryData {
public:
    using BaseTreeColumnEntryData::BaseTreeColumnEntryData;
    // Copies through the copy constructor; the copy test below requires the result to have no
    // children and no parent.
    BaseTreeColumnEntryData* clone() const override { return new TreeColumnRecord(*this); }

    // Appends the child and links it, as the view does when it takes the records.
    TreeColumnRecord* adopt(TreeColumnRecord* child) {
        children.pushBack(child);
        child->linkParent(this);
        return child;
    }
};

class ColumnRecords : public widgettest::Widgets {};

// Two-part values whose second part is empty; the tests only check that each is kept or left
// empty, not what the ids mean.
const ColumnImageIDs kPictures{{1, 0, 0, 0, 0, 6, 0, 0, 0, 0}, {}};
const ColumnSVGIDs kSvg{{3, 4}, {}};

// Constructor arguments are id, texts, pictures, editable flags and enabled, with expanded last
// for tree records; each record must report the list it was given and an empty other list.
TEST_F(ColumnRecords, ColumnRecordsKeepOnlyThePictureListTheyWereBuiltWith) {
    const ColumnEntryData png("r", {"a", ""}, kPictures, {true}, true);
    const ColumnEntryData svg("r", {"", "b"}, kSvg, {}, false);
    const TreeColumnRecord treePng("r", {"a"}, kPictures, {true}, true, true);
    const TreeColumnRecord treeSvg("r", {"a"}, kSvg, {}, false, false);
    EXPECT_EQ(png.imageIDs(), kPictures);
    EXPECT_TRUE(png.svgIDs().empty());
    EXPECT_EQ(svg.svgIDs(), kSvg);
    EXPECT_TRUE(svg.imageIDs().empty());
    EXPECT_EQ(treePng.imageIDs(), kPictures);
    EXPECT_TRUE(treePng.svgIDs().empty());
    EXPECT_EQ(treeSvg.svgIDs(), kSvg);
    EXPECT_TRUE(treeSvg.imageIDs().empty());
    EXPECT_EQ(png.texts(), (ColumnTexts{"a", ""}));
    EXPECT_EQ(png.editable(), (ColumnEditable{true}));
    EXPECT_TRUE(png.enabled());
    EXPECT_FALSE(svg.enabled());
    EXPECT_TRUE(treePng.expanded());
}

// The clone copies the user-data pointers, not what they point at: it must hold the same two
// addresses.
TEST_F(ColumnRecords, AColumnCloneSharesTheUserDataPointees) {
    int first = 0;
    int second = 0;
    ColumnEntryData record("r", {"a", "b"}, kPictures, {false, true}, true);
    record.setUserData({&first, &second});
    record.setSVGIDs(kSvg);
    // clone returns the base type; the dynamic_cast checks it is still a ColumnEntryData.
    const std::unique_ptr<zel::pui::BaseColumnEntryData> clone(record.clone());
    auto* typed = dynamic_cast<ColumnEntryData*>(clone.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->userData(), (std::vector<void*>{&first, &second}));
    EXPECT_EQ(typed->id(), "r");
    EXPECT_EQ(typed->texts(), record.texts());
    EXPECT_EQ(typed->editable(), record.editable());
    EXPECT_EQ(typed->imageIDs(), kPictures);
    EXPECT_EQ(typed->svgIDs(), kSvg);
    EXPECT_TRUE(typed->enabled());
}

// Setting one text leaves editable with three entries: the per-column vectors are not resized to
// match each other.
TEST_F(ColumnRecords, PerColumnVectorsKeepTheirOwnLengths) {
    ColumnEntryData record("r", {"a", "b", "c"}, ColumnImageIDs{}, {true, true, true}, true);
    record.setTexts({"x"});
    EXPECT_EQ(record.texts(), (ColumnTexts{"x"}));
    EXPECT_EQ(record.editable(), (ColumnEditable{true, true, true}));
    // Passing the record's own vector back must leave it unchanged.
    record.setTexts(record.texts());  // its own vector: no change
    EXPECT_EQ(record.texts(), (ColumnTexts{"x"}));
}

TEST_F(ColumnRecords, TreeColumnCopiesHaveNoChildrenNorParentAndIdPathsGoRootFirst) {
    // Held by a raw pointer because deleting it below must also delete the subtree it owns.
    auto* root = new TreeColumnRecord("root", {"R"}, ColumnImageIDs{}, {}, true, true);
    TreeColumnRecord* child = root->adopt(new TreeColumnRecord("child", {"C"}, ColumnImageIDs{}, {}, true, false));
    TreeColumnRecord* grandchild =
        child->adopt(new TreeColumnRecord("grand", {"G"}, kSvg, {true}, false, false));
    EXPECT_EQ(root->idPath(), (std::vector<std::string>{"root"}));
    EXPECT_EQ(grandchild->idPath(), (std::vector<std::string>{"root", "child", "grand"}));

    // Cloning the middle record drops its parent and its child but keeps its own fields.
    const std::unique_ptr<BaseTreeColumnEntryData> copy(child->clone());
    EXPECT_TRUE(copy->children.isEmpty());
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(copy->id(), "child");
    EXPECT_EQ(copy->texts(), (ColumnTexts{"C"}));
    EXPECT_TRUE(copy->enabled());

    // The grandchild and child die with the root; the clone, never linked, stays a live record.
    delete root;
    EXPECT_FALSE(isLiveTreeRecord(child));
    EXPECT_FALSE(isLiveTreeRecord(grandchild));
    EXPECT_TRUE(isLiveTreeRecord(copy.get()));
}

}  // namespace
