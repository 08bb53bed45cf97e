// Inspectors, named style sets and tab stops through the framework: lists per run and per
// paragraph with duplicates, framework codes, fonts and colours, empty handles, a host
// error part-way through a list, named styles applied, shown and moved, and tab stops of a
// paragraph's features. Every test ends with no text-engine reference held.
#include <aihost/documents.h>
#include <aihost/errors.h>
#include <aihost/text_engine.h>
#include <sdk/ate_wrappers.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/text/TextTabStop.h"
#include "aip/text/TextTabStopSet.h"
#include "aip/text/text_fixture.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/fonts/Font.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextCharInspector.h"
#include "core/text/TextCharStyleSet.h"
#include "core/text/TextNamedStyle.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextParaInspector.h"
#include "core/text/TextParaStyleSet.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"
#include "core/text/TextTabStop.h"
#include "core/text/TextTabStopSet.h"

namespace {

using zel::core::TextCharInspector;
using zel::core::TextParaInspector;
using zel::core::TextRange;
using zel::core::TextTabStop;
using zel::core::TextTabStopSet;

// Attribute positions of the host's feature records.
constexpr std::int32_t kFontSize = 6;

// Shares TextTest's end-of-test check that no text-engine reference is held; the two fonts and the
// named styles give the inspectors values to report.
class TextInspectorsTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        host.settings().fonts = {{"Alpha Sans", 0, 0}, {"Beta Serif", 1, 0}};
    }
    std::unique_ptr<TextRange> rangeOf(AIArtHandle art) {
        zel::core::Art handle(art);
        return std::unique_ptr<TextRange>(handle.textArt()->textRange());
    }
    // Narrows a whole-text range to [start, end).
    std::unique_ptr<TextRange> part(AIArtHandle art, std::int32_t start, std::int32_t end) {
        auto range = rangeOf(art);
        range->setRange(start, end);
        return range;
    }
    // Merges the size into the part's existing local features, so sizes set on neighbouring parts
    // form separate runs.
    void setSize(AIArtHandle art, std::int32_t start, std::int32_t end, double size) {
        auto range = part(art, start, end);
        auto features = range->uniqueLocalCharFeatures();
        features->setFontSize(size);
        range->replaceOrAddLocalCharFeatures(*features);
    }
    // A new, empty tab-stop set of the host under a public handle.
    std::unique_ptr<TextTabStopSet> newTabStops() {
        zel::aip::ensureTextSuites();
        const ATE::ITabStops stops = ATE::ITabStops::Initialize();
        zel::aip::TextHold<zel::aip::TextTabStopSet> hold(zel::aip::TextTabStopSet::getOrCreate(stops.GetRef()));
        return std::make_unique<TextTabStopSet>(hold.get());
    }
    // Alignment defaults to kLeft; position and alignment are set through the public handle, so
    // tab-stop tests also cover these setters.
    std::unique_ptr<TextTabStop> newTabStop(double position, std::int32_t alignment = TextTabStop::kLeft) {
        zel::aip::ensureTextSuites();
        const ATE::ITabStop stop = ATE::ITabStop::Initialize();
        zel::aip::TextHold<zel::aip::TextTabStop> hold(zel::aip::TextTabStop::getOrCreate(stop.GetRef()));
        auto handle = std::make_unique<TextTabStop>(hold.get());
        handle->setPosition(position);
        handle->setAlignment(alignment);
        return handle;
    }
    // The host document's character style names, in the document's own order, so tests can see
    // putStyleAt move styles.
    std::vector<std::string> charStyleNames() {
        std::vector<std::string> names;
        for (const auto& s : aihost::Documents::of(host).spec(document).charStyles) names.push_back(s.name);
        return names;
    }
    // Besides the frame the document gets two named character styles, "Emphasis" at size 18 and
    // "Quiet" at size 8, both at attribute position kFontSize; `document` is kept so
    // charStyleNames reads this document.
    std::vector<AIArtHandle> openStyled(const std::u16string& text) {
        aihost::DocumentSpec spec;
        spec.layers.front().art = {textFrame(text)};
        spec.charStyles.push_back({"Emphasis", {{{kFontSize, "18"}}}});
        spec.charStyles.push_back({"Quiet", {{{kFontSize, "8"}}}});
        document = host.newDocument(spec);
        auto& documents = aihost::Documents::of(host);
        const AILayerHandle layer = documents.find(document)->layers.front();
        return documents.artwork().findArt(documents.artwork().findLayer(layer)->group)->children;
    }
};

TEST_F(TextInspectorsTest, ACharacterInspectorListsEveryRunInTextOrder) {
    // Three runs of three characters, sized 10, 12.3 and 10.
    const auto art = openWith({textFrame(u"aaabbbccc")});
    setSize(art[0], 0, 3, 10);
    setSize(art[0], 3, 6, 12.3);
    setSize(art[0], 6, 9, 10);
    const auto inspector = rangeOf(art[0])->charInspector();
    ASSERT_NE(inspector, nullptr);
    // Duplicates kept, reals widened from single precision.
    EXPECT_EQ(inspector->fontSize(), (std::vector<double>{10, 12.300000190734863, 10}));
    EXPECT_EQ(inspector->lineCap(), (std::vector<std::int32_t>{100, 100, 100}));
    EXPECT_EQ(inspector->syntheticBold(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(inspector->autoLeading(), (std::vector<bool>{true, true, true}));
    const auto fonts = inspector->font();
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[0]->name(), "Alpha Sans");
    EXPECT_EQ(inspector->fillColor().size(), 3u);
    // The list is empty rather than holding an empty entry per run.
    EXPECT_TRUE(inspector->lineDashArray().empty());  // no run has a dash array
    // Two handles of one host inspector share its holder; assignment shares the other's.
    TextCharInspector copy(inspector->holder());
    EXPECT_TRUE(copy == *inspector);
    const auto other = rangeOf(art[0])->charInspector();
    EXPECT_TRUE(*other != *inspector);
    copy = *other;
    EXPECT_TRUE(copy == *other);
}

TEST_F(TextInspectorsTest, AParagraphInspectorListsEveryParagraphWithCodes) {
    // Three paragraphs split by carriage returns; [3, 5) is "cd", the second one.
    const auto art = openWith({textFrame(u"ab\rcd\ref")});
    auto second = part(art[0], 3, 5);
    auto features = second->uniqueLocalParaFeatures();
    features->setJustification(120);  // centred
    std::int32_t set = 0;
    // The code read back from the features, not the 120 that was set, is what the inspector must
    // report for the second paragraph.
    ASSERT_TRUE(features->justification(set));
    second->replaceOrAddLocalParaFeatures(*features);
    const auto inspector = rangeOf(art[0])->paraInspector();
    ASSERT_NE(inspector, nullptr);
    const std::vector<std::int32_t> justification = inspector->justification();
    ASSERT_EQ(justification.size(), 3u);
    EXPECT_EQ(justification[0], justification[2]);
    EXPECT_EQ(justification[1], set);
    EXPECT_NE(justification[0], set);
    EXPECT_EQ(inspector->leadingType().size(), 3u);
    // No paragraph sets it, so each reads 6.
    EXPECT_EQ(inspector->hyphenatedWordSize(), (std::vector<std::int32_t>{6, 6, 6}));
    // A range set inspects the paragraphs of its ranges.
    const auto selected = part(art[0], 0, 1);
    // Selecting [0, 1) gives a selection with one paragraph and one run, which has the default
    // size 12.
    selected->select();
    const auto selection = rangeOf(art[0])->selection();
    EXPECT_EQ(selection->paraInspector()->justification().size(), 1u);
    EXPECT_EQ(selection->charInspector()->fontSize(), (std::vector<double>{12}));
}

TEST_F(TextInspectorsTest, EmptyHandlesAnswerEmptyValues) {
    openWith({textFrame(u"a")});
    const TextCharInspector chars(nullptr);
    const TextParaInspector paras(nullptr);
    EXPECT_TRUE(chars.isEmpty());
    EXPECT_TRUE(chars.font().empty());
    EXPECT_TRUE(chars.fillColor().empty());
    EXPECT_TRUE(chars.lineDashArray().empty());
    EXPECT_EQ(chars.ateCharInspector(), nullptr);
    EXPECT_TRUE(paras.justification().empty());
    EXPECT_TRUE(TextCharInspector(nullptr) == chars);

    zel::core::TextCharStyleSet styles(nullptr);
    // Empty sets report a size of -1, give a walk that is already done, and ignore show and put
    // calls.
    EXPECT_EQ(styles.size(), -1);
    EXPECT_FALSE(styles.iterator()->IsNotDone());
    styles.showOnlyUnreferenced();
    styles.putStyleAt(zel::core::TextCharStyle(), 0);
    zel::core::TextParaStyleSet paraStyles(nullptr);
    EXPECT_EQ(paraStyles.size(), -1);
    EXPECT_FALSE(paraStyles.iterator()->IsNotDone());

    TextTabStopSet stops(nullptr);
    EXPECT_EQ(stops.size(), -1);
    EXPECT_FALSE(stops.iterator()->IsNotDone());
    EXPECT_EQ(stops.item(0), nullptr);
    // An empty tab stop reads alignment 0 and an empty leader.
    const TextTabStop stop(nullptr);
    EXPECT_EQ(stop.alignment(), 0);
    EXPECT_EQ(stop.leader(), "");
    EXPECT_FALSE(stop.hasLeader());
}

TEST_F(TextInspectorsTest, AHostErrorPartWayThroughAListLeavesNothingHeld) {
    const auto art = openWith({textFrame(u"aaabbb")});
    setSize(art[0], 0, 3, 10);
    const auto inspector = rangeOf(art[0])->charInspector();
    struct Case {
        const char* suite;
        const char* function;
        std::function<void()> read;
    };
    const std::vector<Case> cases = {
        {"ATE ArrayReal Suite", "Item", [&] { inspector->fontSize(); }},
        {"ATE ArrayFontRef Suite", "Item", [&] { inspector->font(); }},
        {"ATE ArrayApplicationPaintRef Suite", "Item", [&] { inspector->fillColor(); }},
        {"ATE ArrayBool Suite", "GetSize", [&] { inspector->ligature(); }},
        {"ATE CharInspector Suite", "GetTracking", [&] { inspector->tracking(); }},
    };
    for (const Case& c : cases) {
        // The second item fails: the first one's references and uses must be given back.
        host.failFunction(c.suite, c.function, ATE::kBadParameter, aihost::Application::FailedCalls{2, 1});
        if (std::string(c.function) != "Item") host.failFunction(c.suite, c.function, ATE::kBadParameter, 1);
        EXPECT_THROW(c.read(), ATE::Exception) << c.suite;
        host.clearFaults();
        const auto outstanding = host.ledger().outstanding();
        // Whatever the read threw, no array and no application paint may stay outstanding;
        // references the read took before the failure must have been given back.
        for (const auto& entry : outstanding)
            EXPECT_TRUE(entry.kind.find("Array") == std::string::npos && entry.kind != "ATE ApplicationPaint") << c.suite << ": " << entry.kind;
    }
}

TEST_F(TextInspectorsTest, NamedStylesApplyShowAndMove) {
    const auto art = openStyled(u"abcdef");
    auto first = part(art[0], 0, 3);
    EXPECT_TRUE(first->setNamedCharStyle("Emphasis"));
    // An unknown style name answers false and changes nothing, so the runs become 18 for "abc" and
    // 12 for the rest.
    EXPECT_FALSE(first->setNamedCharStyle("Missing"));
    EXPECT_EQ(rangeOf(art[0])->charInspector()->fontSize(), (std::vector<double>{18, 12}));
    const auto styles = rangeOf(art[0])->namedCharStyles();
    ASSERT_NE(styles, nullptr);
    // Three styles: the normal style plus "Emphasis" and "Quiet".
    EXPECT_EQ(styles->size(), 3);
    styles->showOnlyUsedIn(*first);
    EXPECT_EQ(styles->size(), 1);
    styles->showOnlyUsedIn(TextRange(nullptr));  // an empty range changes nothing
    EXPECT_EQ(styles->size(), 1);
    styles->showOnlyUnreferenced();
    EXPECT_EQ(styles->size(), 1);
    // The walk is restored to every style of the document before the moves below.
    styles->showAllInDocument();
    // The last style of the walk, moved to the front; out-of-range places move nothing.
    std::unique_ptr<zel::core::TextCharStyle> quiet;
    // The loop keeps only the last item the walk hands out.
    for (auto it = styles->iterator(); it->IsNotDone(); it->Next())
        quiet = std::make_unique<zel::core::TextCharStyle>(it->Item());
    // Places -1 and 3 lie outside the three styles and move nothing; the empty style put at 0
    // changes nothing either.
    for (const std::int32_t index : {-1, 3}) styles->putStyleAt(*quiet, index);
    styles->putStyleAt(zel::core::TextCharStyle(), 0);
    EXPECT_EQ(charStyleNames(), (std::vector<std::string>{aihost::kNormalCharStyle, "Emphasis", "Quiet"}));
    styles->putStyleAt(*quiet, 0);
    EXPECT_EQ(charStyleNames(), (std::vector<std::string>{"Quiet", aihost::kNormalCharStyle, "Emphasis"}));
    first->clearNamedCharStyle();
    // Without the named style the text is one run at the default 12.
    EXPECT_EQ(rangeOf(art[0])->charInspector()->fontSize(), (std::vector<double>{12}));
    EXPECT_NE(rangeOf(art[0])->namedParaStyles(), nullptr);
    EXPECT_EQ(TextRange(nullptr).namedCharStyles(), nullptr);
}

TEST_F(TextInspectorsTest, ATabStopReadsBackWhatWasSet) {
    openWith({textFrame(u"a")});
    const auto stop = newTabStop(36);
    struct Case {
        std::int32_t set, read;
    };
    // Codes 30, 20, 40 and 10 read back as set; 55 and 0 are unknown and read as 10.
    for (const Case c : {Case{30, 30}, Case{20, 20}, Case{40, 40}, Case{10, 10}, Case{55, 10}, Case{0, 10}}) {
        stop->setAlignment(c.set);
        EXPECT_EQ(stop->alignment(), c.read) << c.set;
    }
    // Only the first character is kept, an empty string is ignored, and the two-byte "é" is kept
    // whole as one character.
    stop->setDecimalCharacter("ab");
    EXPECT_EQ(stop->decimalCharacter(), "a");
    stop->setDecimalCharacter("");
    EXPECT_EQ(stop->decimalCharacter(), "a");
    stop->setDecimalCharacter("\xC3\xA9");  // é
    EXPECT_EQ(stop->decimalCharacter(), "\xC3\xA9");
    // A 600-character leader comes back cut to 511.
    stop->setLeader(std::string(600, '.'));
    EXPECT_EQ(stop->leader(), std::string(511, '.'));
    EXPECT_TRUE(stop->hasLeader());
    stop->setPosition(12.1);
    // The position is kept in single precision, like other reals.
    EXPECT_EQ(stop->position(), 12.100000381469727);
}

TEST_F(TextInspectorsTest, TabStopsOfAParagraphKeepPositionOrder) {
    const auto art = openWith({textFrame(u"ab")});
    const auto stops = newTabStops();
    // Added out of order and read back sorted by position.
    for (const double at : {72.0, 18.0, 144.0}) stops->replaceOrAdd(*newTabStop(at));
    // A stop at a position already present replaces that stop, so the size stays 3 and the stop at
    // 72 turns right-aligned.
    stops->replaceOrAdd(*newTabStop(72, TextTabStop::kRight));  // replaces the one at 72
    stops->replaceOrAdd(TextTabStop(nullptr));                 // changes nothing
    ASSERT_EQ(stops->size(), 3);
    std::vector<double> positions;
    for (std::int32_t i = 0; i < stops->size(); ++i) positions.push_back(stops->item(i)->position());
    EXPECT_EQ(positions, (std::vector<double>{18, 72, 144}));
    EXPECT_EQ(stops->item(1)->alignment(), TextTabStop::kRight);
    // Indices -1 and 3 are outside the set: item gives null and remove takes nothing away.
    for (const std::int32_t index : {-1, 3}) {
        EXPECT_EQ(stops->item(index), nullptr) << index;
        stops->remove(index);
    }
    EXPECT_EQ(stops->size(), 3);
    std::int32_t walked = 0;
    for (auto it = stops->iterator(); it->IsNotDone(); it->Next()) ++walked;
    EXPECT_EQ(walked, 3);

    // On a paragraph's features, set on the text and read back.
    auto range = rangeOf(art[0]);
    auto features = range->uniqueLocalParaFeatures();
    // An empty set is ignored, so the features still have no tab stops.
    features->setTabStops(TextTabStopSet(nullptr));  // an empty set sets nothing
    TextTabStopSet read(nullptr);
    EXPECT_FALSE(features->tabStops(read));
    features->setTabStops(*stops);
    range->replaceOrAddLocalParaFeatures(*features);
    ASSERT_TRUE(range->uniqueLocalParaFeatures()->tabStops(read));
    EXPECT_EQ(read.size(), 3);
    // read refers to the paragraph's set, and remove and removeAll shrink it as it reads.
    read.remove(0);
    EXPECT_EQ(read.size(), 2);
    read.removeAll();
    EXPECT_EQ(read.size(), 0);
}

// A walk hands out host objects of its item kind, which go back only through that kind's
// suite: with it refused there is no walk and no reference is taken (the fixture checks);
// granted again, the walk is there.
struct RefusedWalkItem {
    // The host suite refused for the row; the walk's item kind goes back through it.
    const char* suite;
    // The walk of the set of a range over "a": true when there is one.
    std::function<bool(const TextRange&)> walks;
};

class RefusedWalkItemTest : public TextInspectorsTest, public ::testing::WithParamInterface<RefusedWalkItem> {};

TEST_P(RefusedWalkItemTest, GivesNoWalkAndRecovers) {
    const RefusedWalkItem& row = GetParam();
    const auto art = openWith({textFrame(u"a")});
    // The third argument false grants the suite again, and a new walk must then exist.
    host.refuseSuite(row.suite, 1);
    EXPECT_FALSE(row.walks(*rangeOf(art[0])));
    host.refuseSuite(row.suite, 1, false);
    EXPECT_TRUE(row.walks(*rangeOf(art[0])));
}

// One row for each item kind: character styles, paragraph styles and tab stops; the tab-stop row
// walks an empty set, so it needs no range.
INSTANTIATE_TEST_SUITE_P(
    StyleAndTabStopSets, RefusedWalkItemTest,
    ::testing::Values(
        RefusedWalkItem{"ATE CharStyle Suite",
                        [](const TextRange& r) { return r.namedCharStyles()->iterator() != nullptr; }},
        RefusedWalkItem{"ATE ParaStyle Suite",
                        [](const TextRange& r) { return r.namedParaStyles()->iterator() != nullptr; }},
        RefusedWalkItem{"ATE TabStop Suite", [](const TextRange&) { return TextTabStopSet(nullptr).iterator() != nullptr; }}));

}  // namespace
