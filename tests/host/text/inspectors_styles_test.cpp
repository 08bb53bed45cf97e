// Inspectors (one item per run, or per paragraph, in text order, duplicates kept), named
// character and paragraph styles (applied, shown by style sets, moved, kept in document
// files) and the paragraph a removed CR joins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <aihost/documents.h>

#include "text_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace aihost;

// Attribute positions of the feature records (getters of the features suites).
constexpr std::int32_t kFontSize = 6;
constexpr std::int32_t kJustification = 5;

// Copies the inspector's size array into a vector so EXPECT_EQ can compare it; the array has one
// item per run.
std::vector<float> sizesOf(const ATE::ICharInspector& inspector) {
    const ATE::IArrayReal sizes = inspector.GetFontSize();
    std::vector<float> found;
    for (ASInt32 i = 0; i < sizes.GetSize(); ++i) found.push_back(sizes.Item(i));
    return found;
}

// Copies the paragraph inspector's array into a vector; it has one item per paragraph.
std::vector<ASInt32> justificationsOf(const ATE::IParaInspector& inspector) {
    const ATE::IArrayParagraphJustification values = inspector.GetJustification();
    std::vector<ASInt32> found;
    for (ASInt32 i = 0; i < values.GetSize(); ++i) found.push_back(values.Item(i));
    return found;
}

class InspectorsStylesTest : public hosttest::TextFixture {
protected:
    // Sets the font size of [start, end) of frame 0 as a local assignment.
    void setSize(ASInt32 start, ASInt32 end, float size) {
        ATE::ITextRange range = rangeOf(0);
        range.SetRange(start, end);
        // Starting from the range's unique local features means only the font size changes when
        // they are written back.
        ATE::ICharFeatures features = range.GetUniqueLocalCharFeatures();
        features.SetFontSize(size);
        range.ReplaceOrAddLocalCharFeatures(features);
    }
    void setJustification(ASInt32 start, ASInt32 end, ASInt32 value) {
        ATE::ITextRange range = rangeOf(0);
        range.SetRange(start, end);
        ATE::IParaFeatures features = range.GetUniqueLocalParaFeatures();
        features.SetJustification(value);
        range.ReplaceOrAddLocalParaFeatures(features);
    }
    // Opens one text frame with three named styles whose values are strings keyed by attribute
    // position: "Emphasis" sets size 18, "Quiet" size 8 and "Centred" justification 2.
    void openStyled(const std::u16string& text) {
        DocumentSpec spec;
        spec.layers[0].art = {hosttest::textFrame(text)};
        spec.charStyles.push_back({"Emphasis", {{{kFontSize, "18"}}}});
        spec.charStyles.push_back({"Quiet", {{{kFontSize, "8"}}}});
        spec.paraStyles.push_back({"Centred", {{{kJustification, "2"}}}});
        doc = app.newDocument(spec);
    }
    // Reads the names from the document's spec, so they come in the document's style order, which
    // MoveStyleTo changes.
    std::vector<std::string> charStyleNames() {
        std::vector<std::string> names;
        for (const TextStyleSpec& s : Documents::of(app).spec(doc).charStyles) names.push_back(s.name);
        return names;
    }
    // Unlike freshFolder, this does not empty the folder first; it only makes sure the folder
    // exists.
    fs::path tempFile(const std::string& name) {
        const char* tmp = std::getenv("ZEL_TEST_TMP");
        const fs::path folder = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "inspectors_styles_test";
        fs::create_directories(folder);
        return folder / name;
    }
};

TEST_F(InspectorsStylesTest, ACharacterInspectorHasOneItemPerRunInTextOrderWithDuplicates) {
    open({hosttest::textFrame(u"aaabbbccc")});
    setSize(0, 3, 10);
    setSize(3, 6, 20);
    setSize(6, 9, 10);
    // The runs are 10, 20, 10, and the two runs of size 10 stay two items because they are not
    // adjacent.
    EXPECT_EQ(sizesOf(rangeOf(0).GetCharInspector()), (std::vector<float>{10, 20, 10}));
    // A range inside one run: one item; unassigned attributes read their defaults.
    ATE::ITextRange inner = rangeOf(0);
    inner.SetRange(4, 5);
    const ATE::ICharInspector one = inner.GetCharInspector();
    // Range 4..5 lies inside the second run, which has size 20.
    EXPECT_EQ(sizesOf(one), (std::vector<float>{20}));
    const ATE::IArrayBool bold = one.GetSyntheticBold();
    ASSERT_EQ(bold.GetSize(), 1);
    EXPECT_FALSE(bold.Item(0));
    const ATE::IArrayFontRef fonts = one.GetFont();
    ASSERT_EQ(fonts.GetSize(), 1);
    EXPECT_FALSE(fonts.Item(0).IsNull());
    const ATE::IArrayApplicationPaintRef fills = one.GetFillColor();
    ASSERT_EQ(fills.GetSize(), 1);
    EXPECT_FALSE(fills.Item(0).IsNull());
    // Index 1 is past the single item, so Item throws.
    EXPECT_THROW(fills.Item(1), ATE::Exception);
    // An inspector is a snapshot: later edits change a new one only.
    const ATE::ICharInspector before = rangeOf(0).GetCharInspector();
    setSize(0, 9, 14);
    // before still lists three runs after the whole text became 14. The new inspector has one item
    // because all nine characters now share one size.
    EXPECT_EQ(sizesOf(before), (std::vector<float>{10, 20, 10}));
    EXPECT_EQ(sizesOf(rangeOf(0).GetCharInspector()), (std::vector<float>{14}));
}

TEST_F(InspectorsStylesTest, AParagraphInspectorHasOneItemPerParagraph) {
    // The paragraphs are ab, cd and ef, with CRs at indices 2 and 5. Range 3..5 covers only cd, so
    // only the middle paragraph gets justification 2.
    open({hosttest::textFrame(u"ab\rcd\ref")});
    setJustification(3, 5, 2);
    EXPECT_EQ(justificationsOf(rangeOf(0).GetParaInspector()), (std::vector<ASInt32>{0, 2, 0}));
    // A range set's inspector walks its ranges' paragraphs.
    ATE::ITextRange last = rangeOf(0);
    // Range 6..8 is "ef", which lies inside the last paragraph only, giving one item.
    last.SetRange(6, 8);
    EXPECT_EQ(justificationsOf(last.GetParaInspector()), (std::vector<ASInt32>{0}));
}

// Decision 9: the paragraph joined by removing a CR keeps the features of the first one.
TEST_F(InspectorsStylesTest, RemovingACarriageReturnJoinsIntoTheFirstParagraph) {
    open({hosttest::textFrame(u"ab\rcd\ref")});
    setJustification(3, 5, 2);
    ATE::ITextRange cr = rangeOf(0);
    cr.SetRange(2, 3);
    // Removing index 2 joins ab and cd. The joined paragraph reads 0, so cd's justification 2 is
    // gone.
    cr.Remove();
    EXPECT_EQ(hosttest::contents(rangeOf(0)), u"abcd\ref");
    EXPECT_EQ(justificationsOf(rangeOf(0).GetParaInspector()), (std::vector<ASInt32>{0, 0}));
    const StoryText& text = storyText(storyOf(0));
    // The first five characters, "abcd" and the remaining CR, all share the first character's
    // paragraph look.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(text.characters[i].look().paragraph, text.characters[0].look().paragraph) << i;
    // Removing a whole paragraph from its start joins nothing.
    setJustification(5, 7, 1);
    ATE::ITextRange first = rangeOf(0);
    first.SetRange(0, 5);
    // Removing 0..5 takes "abcd" with its CR, leaving only "ef" with justification 1.
    first.Remove();
    EXPECT_EQ(justificationsOf(rangeOf(0).GetParaInspector()), (std::vector<ASInt32>{1}));
}

TEST_F(InspectorsStylesTest, ANamedStyleAppliesItsFeaturesUnderLocalOnes) {
    openStyled(u"abc\rdef");
    ATE::ITextRange a = rangeOf(0);
    a.SetRange(0, 2);
    const std::vector<ASUnicode> emphasis = hosttest::units(u"Emphasis");
    // SetNamedCharStyle returns whether the name was found; an unknown name returns false and
    // changes nothing.
    EXPECT_TRUE(a.SetNamedCharStyle(emphasis.data()));
    EXPECT_FALSE(a.SetNamedCharStyle(hosttest::units(u"Missing").data()));
    // Characters 0..1 take Emphasis's 18 and the rest reads 12, giving two runs.
    EXPECT_EQ(sizesOf(rangeOf(0).GetCharInspector()), (std::vector<float>{18, 12}));
    setSize(1, 2, 30);  // a local assignment shows over the style
    // The local 30 at index 1 overrides the style there, so 0..1 splits into 18 and 30.
    EXPECT_EQ(sizesOf(rangeOf(0).GetCharInspector()), (std::vector<float>{18, 30, 12}));
    ATE::ITextRange second = rangeOf(0);
    second.SetRange(4, 5);
    EXPECT_TRUE(second.SetNamedParaStyle(hosttest::units(u"Centred").data()));
    // Index 4 is in "def", the second paragraph.
    EXPECT_EQ(justificationsOf(rangeOf(0).GetParaInspector()), (std::vector<ASInt32>{0, 2}));
    a.ClearNamedCharStyle();
    // Clearing the style on 0..2 drops the 18 at index 0 but keeps the local 30 at index 1.
    EXPECT_EQ(sizesOf(rangeOf(0).GetCharInspector()), (std::vector<float>{12, 30, 12}));
    // Applying and clearing named styles marks the document as modified.
    EXPECT_TRUE(Documents::of(app).find(doc)->modified);
}

TEST_F(InspectorsStylesTest, AStyleSetShowsAllUnusedOrUsedStyles) {
    openStyled(u"abcdef");
    ATE::ITextRange a = rangeOf(0);
    a.SetRange(0, 3);
    ASSERT_TRUE(a.SetNamedCharStyle(hosttest::units(u"Emphasis").data()));
    ATE::ICharStyles styles = rangeOf(0).GetNamedCharStyles();
    // The three styles are the normal style plus the two added ones.
    EXPECT_EQ(styles.GetSize(), 3);
    styles.ShowOnlyUnreferencedStyles();
    EXPECT_EQ(styles.GetSize(), 1);  // "Quiet"
    styles.ShowOnlyStylesReferencedIn(a);
    EXPECT_EQ(styles.GetSize(), 1);  // "Emphasis"
    styles.ShowOnlyStylesReferencedIn(rangeOf(0));
    EXPECT_EQ(styles.GetSize(), 2);  // and the normal style
    styles.ShowAllStyles();
    std::size_t walked = 0;
    // The iterator's second argument 1 starts at the first style; the move test below passes -1 to
    // start at the last.
    for (ATE::ICharStylesIterator it(styles, 1); it.IsNotDone(); it.Next()) {
        EXPECT_FALSE(it.Item().IsNull());
        ++walked;
    }
    EXPECT_EQ(walked, 3u);
    // A new set belongs to no document and shows nothing.
    EXPECT_EQ(ATE::ICharStyles::Initialize().GetSize(), 0);
    EXPECT_FALSE(ATE::ICharStylesIterator(ATE::ICharStyles::Initialize(), 1).IsNotDone());
}

TEST_F(InspectorsStylesTest, MoveStyleToPlacesTheStyleWhereTheSetShowsIt) {
    openStyled(u"abc");
    ATE::ICharStyles styles = rangeOf(0).GetNamedCharStyles();
    ATE::ICharStylesIterator last(styles, -1);
    const ATE::ICharStyle quiet = last.Item();
    // Positions follow the set's order: position 0 puts Quiet before the normal style, and
    // position 2 puts it back at the end.
    styles.MoveStyleTo(quiet, 0);
    EXPECT_EQ(charStyleNames(), (std::vector<std::string>{"Quiet", kNormalCharStyle, "Emphasis"}));
    styles.MoveStyleTo(quiet, 2);
    EXPECT_EQ(charStyleNames(), (std::vector<std::string>{kNormalCharStyle, "Emphasis", "Quiet"}));
    // With three styles the valid positions are 0..2, so -1 and 3 throw kOutOfRange. ADD_FAILURE
    // flags a call that fails to throw.
    for (const ASInt32 position : {-1, 3}) {
        try {
            styles.MoveStyleTo(quiet, position);
            ADD_FAILURE() << position;
        } catch (const ATE::Exception& e) {
            EXPECT_EQ(e.error, ATE::kOutOfRange) << position;
        }
    }
    // A style the set does not show cannot be moved in it.
    styles.ShowOnlyStylesReferencedIn(rangeOf(0));
    EXPECT_THROW(styles.MoveStyleTo(quiet, 0), ATE::Exception);
}

TEST_F(InspectorsStylesTest, StylesAndWhatTheyAreAppliedToSurviveSaveAndReopen) {
    openStyled(u"abc\rdef");
    ATE::ITextRange a = rangeOf(0);
    a.SetRange(0, 2);
    ASSERT_TRUE(a.SetNamedCharStyle(hosttest::units(u"Emphasis").data()));
    a.SetRange(4, 5);
    ASSERT_TRUE(a.SetNamedParaStyle(hosttest::units(u"Centred").data()));
    const fs::path path = tempFile("styled.json");
    app.writeDocumentFile(doc, path.string());
    // The spec is taken before reopening replaces doc, so it can be compared with what the file
    // gives back.
    const DocumentSpec saved = Documents::of(app).spec(doc);
    doc = app.readDocumentFile(path.string());
    const DocumentSpec reopened = Documents::of(app).spec(doc);
    EXPECT_EQ(reopened.charStyles, saved.charStyles);
    EXPECT_EQ(reopened.paraStyles, saved.paraStyles);
    // The reopened text still shows Emphasis on 0..1 and Centred on the second paragraph, so the
    // style references survive as well as the styles.
    EXPECT_EQ(sizesOf(rangeOf(0).GetCharInspector()), (std::vector<float>{18, 12}));
    EXPECT_EQ(justificationsOf(rangeOf(0).GetParaInspector()), (std::vector<ASInt32>{0, 2}));
}

}  // namespace
