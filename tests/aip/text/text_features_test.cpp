// Character and paragraph features through the framework: every kind of attribute round
// trips, unassigned attributes, the framework's codes, the language table, colours, fonts
// and dash arrays through the host, clones, empty handles, unique against local features
// of ranges and range sets, and the defaults of a paragraph. Every test ends with no
// text-engine reference held (fonts, paints and real arrays included).
#include <aihost/errors.h>
#include <aihost/text_engine.h>
#include <sdk/ate_wrappers.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/color/ArtColor.h"
#include "aip/fonts/Font.h"
#include "aip/text/TextCharFeatures.h"
#include "aip/text/TextParaFeatures.h"
#include "aip/text/text_fixture.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/color/ArtColor.h"
#include "core/detail/Bridge.h"
#include "core/fonts/Font.h"
#include "core/geo/Angle.h"
#include "core/text/TextCharFeatures.h"
#include "core/text/TextParaFeatures.h"
#include "core/text/TextRange.h"
#include "core/text/TextRangeSet.h"

namespace {

using zel::core::TextCharFeatures;
using zel::core::TextParaFeatures;
using zel::core::TextRange;

// A process colour whose components single precision keeps exactly.
zel::core::ArtColor cmyk() { return zel::core::wrapArtColor(zel::aip::ArtColor(0.25, 0.5, 0.75, 1.0)); }

// Every test opens its own document; TextTest's TearDown then requires that no text-engine
// reference is left, so each helper here must give back what it takes.
class TextFeaturesTest : public TextTest {
protected:
    void SetUp() override {
        TextTest::SetUp();
        // Index 0 lists "Alpha Sans" and index 1 "Beta Serif"; fontAt reads by these indices.
        host.settings().fonts = {{"Alpha Sans", 0, 0}, {"Beta Serif", 1, 0}};
    }

    // The range covers the frame's whole text; tests narrow it with setRange, and the unique_ptr
    // owns the returned handle.
    std::unique_ptr<TextRange> rangeOf(AIArtHandle art) {
        zel::core::Art handle(art);
        return std::unique_ptr<TextRange>(handle.textArt()->textRange());
    }
    // Reaches the host's story behind a frame, so a test can check what actually landed on its
    // characters rather than what a handle reports.
    aihost::StoryText& story(AIArtHandle art) {
        auto& engine = aihost::TextEngine::of(host);
        return *engine.text(engine.storyOfFrame(art));
    }
    // The local features of a fresh one-character frame: an empty snapshot to work on.
    std::unique_ptr<TextCharFeatures> charFeatures() {
        // Opens a new one-character document each call and keeps its art in art_, so a test can
        // later take a range of the same frame.
        art_ = openWith({textFrame(u"a")});
        return rangeOf(art_[0])->uniqueLocalCharFeatures();
    }
    std::unique_ptr<TextParaFeatures> paraFeatures() {
        art_ = openWith({textFrame(u"a")});
        return rangeOf(art_[0])->uniqueLocalParaFeatures();
    }
    // The host's record behind a handle.
    aihost::TextFeatures& record(const TextCharFeatures& f) {
        // Finds the host record by the handle's text-engine reference; tests read and write its
        // `values`, strings keyed by attribute position, to see or force what the host holds.
        return aihost::TextEngine::of(host).find(aihost::AteKind::CharFeatures, f.holder()->ate.GetRef())->features;
    }
    aihost::TextFeatures& record(const TextParaFeatures& f) {
        return aihost::TextEngine::of(host).find(aihost::AteKind::ParaFeatures, f.holder()->ate.GetRef())->features;
    }
    // Answers an empty Font when the font suite is missing or the index is not listed. The local
    // hold from retainOrCreate is released right after wrapping, so the helper keeps nothing of
    // its own.
    zel::core::Font fontAt(ASInt32 index) {
        AIFontKey key = nullptr;
        if (!zel::aip::ensureFontSuite() || sAIFont->IndexFontList(index, &key) != kNoErr) return zel::core::Font();
        zel::aip::Font* held = zel::aip::Font::retainOrCreate(key);
        zel::core::Font font = zel::core::wrapFont(held);
        zel::aip::Font::release(held);
        return font;
    }

    std::vector<AIArtHandle> art_;
};

// ---- character features --------------------------------------------------------------------

TEST_F(TextFeaturesTest, EveryKindOfCharacterAttributeRoundTripsAndClears) {
    auto f = charFeatures();
    ASSERT_NE(f, nullptr);
    // Each row covers a different conversion path: real, integer, flag, three kinds of code,
    // angle, colour, font, dash array and language.
    const struct {
        const char* what;
        std::function<void()> set;
        std::function<bool()> readsBack;  // assigned and equal
        std::function<void()> clear;
    } rows[] = {
        {"real", [&] { f->setFontSize(9.5); }, [&] { double v = 0; return f->fontSize(v) && v == 9.5; },
         [&] { f->clearFontSize(); }},
        {"integer", [&] { f->setTracking(5); }, [&] { std::int32_t v = 0; return f->tracking(v) && v == 5; },
         [&] { f->clearTracking(); }},
        {"flag", [&] { f->setLigature(false); }, [&] { bool v = true; return f->ligature(v) && !v; },
         [&] { f->clearLigature(); }},
        {"code of four", [&] { f->setFontCapsOption(30); },
         [&] { std::int32_t v = 0; return f->fontCapsOption(v) && v == 30; }, [&] { f->clearFontCapsOption(); }},
        {"code of five", [&] { f->setFigureStyle(50); },
         [&] { std::int32_t v = 0; return f->figureStyle(v) && v == 50; }, [&] { f->clearFigureStyle(); }},
        {"code from 100", [&] { f->setLineJoin(120); }, [&] { std::int32_t v = 0; return f->lineJoin(v) && v == 120; },
         [&] { f->clearLineJoin(); }},
        {"angle in degrees", [&] { f->setCharacterRotation(zel::core::Angle(30, zel::core::Angle::Degrees)); },
         [&] {
             zel::core::Angle v;
             // The angle is compared within 1e-9 degrees rather than exactly.
             return f->characterRotation(v) && std::abs(v.degrees() - 30) < 1e-9;
         },
         [&] { f->clearCharacterRotation(); }},
        {"colour", [&] { f->setStrokeColor(zel::core::ArtColor(0.25)); },
         [&] {
             zel::core::ArtColor v;
             return f->strokeColor(v) && v == zel::core::ArtColor(0.25);
         },
         [&] { f->clearStrokeColor(); }},
        {"font", [&] { f->setFont(fontAt(1)); },
         [&] {
             zel::core::Font v;
             return f->font(v) && v.name() == "Beta Serif";
         },
         [&] { f->clearFont(); }},
        {"dash array", [&] { f->setLineDashArray({3, 1.5}); },
         [&] {
             // Starts with three values, so a passing read must replace the vector rather than add
             // to it.
             std::vector<double> v{9, 9, 9};
             return f->lineDashArray(v) && v == std::vector<double>{3, 1.5};
         },
         [&] { f->clearLineDashArray(); }},
        {"language", [&] { f->setLanguage(130); }, [&] { std::int32_t v = 0; return f->language(v) && v == 130; },
         [&] { f->clearLanguage(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.set();
        EXPECT_TRUE(row.readsBack());
        // After clearing, the getter must report unassigned again, so clears are seen to take
        // effect one kind at a time.
        row.clear();
        EXPECT_FALSE(row.readsBack());
    }
    // Every set was cleared, so the host record must hold no assigned value at all.
    EXPECT_TRUE(record(*f).values.empty());
}

TEST_F(TextFeaturesTest, UnassignedPlainAttributesReadTheirDefaultObjectsLeaveTheArgument) {
    auto f = charFeatures();
    double size = -1;
    // An unassigned real or flag still writes the default into its argument (size 12, fill on)
    // while answering false; colours, dash arrays and codes leave the argument as it was.
    EXPECT_FALSE(f->fontSize(size));
    EXPECT_EQ(size, 12);
    bool fill = false;
    EXPECT_FALSE(f->fill(fill));
    EXPECT_TRUE(fill);
    const zel::core::ArtColor mine(0.5);
    zel::core::ArtColor colour(mine);
    EXPECT_FALSE(f->fillColor(colour));
    EXPECT_TRUE(colour == mine);
    std::vector<double> dashes{7};
    EXPECT_FALSE(f->lineDashArray(dashes));
    EXPECT_EQ(dashes, std::vector<double>{7});
    std::int32_t code = 99;
    EXPECT_FALSE(f->autoKernType(code));
    EXPECT_EQ(code, 99);
}

TEST_F(TextFeaturesTest, RealsComeBackAtSinglePrecision) {
    auto f = charFeatures();
    // The host keeps reals in single precision: 12.1 is stored as the nearest float and widens to
    // 12.100000381469727.
    f->setFontSize(12.1);
    double size = 0;
    ASSERT_TRUE(f->fontSize(size));
    EXPECT_EQ(size, 12.100000381469727);
    f->setLeading(0.1);
    double leading = 0;
    ASSERT_TRUE(f->leading(leading));
    EXPECT_EQ(leading, static_cast<double>(0.1f));
}

TEST_F(TextFeaturesTest, CodesMapToTheHostsValuesAndUnknownOnesToTheFirst) {
    auto f = charFeatures();
    const struct {
        std::int32_t set;
        const char* host;
        std::int32_t reads;
    } rows[] = {{10, "0", 10}, {40, "3", 40}, {77, "0", 10}, {0, "0", 10}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        f->setAutoKernType(row.set);
        EXPECT_EQ(record(*f).values.at(14), row.host);
        std::int32_t code = 0;
        EXPECT_TRUE(f->autoKernType(code));
        EXPECT_EQ(code, row.reads);
    }
    // Host values outside the table read 0 (line cap and join: 100).
    record(*f).values[15] = "9";
    record(*f).values[66] = "9";
    std::int32_t caps = -1, cap = -1;
    EXPECT_TRUE(f->fontCapsOption(caps));
    EXPECT_EQ(caps, 0);
    EXPECT_TRUE(f->lineCap(cap));
    EXPECT_EQ(cap, 100);
}

TEST_F(TextFeaturesTest, LanguageCodesFollowTheTableAndReadOnlyCodesSetNothing) {
    auto f = charFeatures();
    const struct {
        std::int32_t set;
        const char* host;  // null: nothing set
    } rows[] = {{210, "42"}, {120, "43"}, {10, "35"}, {550, "47"}, {65, nullptr}, {285, nullptr}, {555, nullptr}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set);
        // Clearing first means a row that sets nothing leaves position 40 absent, instead of
        // showing the previous row's value.
        f->clearLanguage();
        f->setLanguage(row.set);
        const auto it = record(*f).values.find(40);
        if (row.host == nullptr) {
            EXPECT_EQ(it, record(*f).values.end());
            continue;
        }
        ASSERT_NE(it, record(*f).values.end());
        EXPECT_EQ(it->second, row.host);
        std::int32_t code = 0;
        EXPECT_TRUE(f->language(code));
        EXPECT_EQ(code, row.set);
    }
    const struct {
        const char* host;
        std::int32_t reads;
    } reads[] = {{"59", 65}, {"62", 285}, {"4", 210}, {"5", 210}};
    for (const auto& row : reads) {
        record(*f).values[40] = row.host;
        std::int32_t code = 0;
        EXPECT_TRUE(f->language(code));
        EXPECT_EQ(code, row.reads) << row.host;
    }
    // A host language outside the table reads as no language, the argument untouched.
    for (const char* outside : {"63", "-1"}) {
        record(*f).values[40] = outside;
        std::int32_t untouched = 7;
        EXPECT_FALSE(f->language(untouched)) << outside;
        EXPECT_EQ(untouched, 7) << outside;
    }
}

TEST_F(TextFeaturesTest, DashArraysKeepAtMostSixValues) {
    auto f = charFeatures();
    // Eight values go in and only the first six come back.
    f->setLineDashArray({1, 2, 3, 4, 5, 6, 7, 8});
    std::vector<double> dashes;
    ASSERT_TRUE(f->lineDashArray(dashes));
    EXPECT_EQ(dashes, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // An empty array is still an assignment: the read answers true and empties the vector.
    f->setLineDashArray({});
    dashes = {9};
    EXPECT_TRUE(f->lineDashArray(dashes));
    EXPECT_TRUE(dashes.empty());
}

TEST_F(TextFeaturesTest, ColoursFontsAndTheirRefusals) {
    auto f = charFeatures();
    f->setFillColor(cmyk());
    zel::core::ArtColor fill;
    ASSERT_TRUE(f->fillColor(fill));
    EXPECT_TRUE(fill == cmyk());
    // The host's text paints take process colours only: a refused paint sets nothing.
    host.failFunction("AIATE Paint Suite", "GetApplicationPaint", aihost::kBadParameterErr);
    f->setFillColor(zel::core::ArtColor(1.0));
    host.clearFaults();
    ASSERT_TRUE(f->fillColor(fill));
    EXPECT_TRUE(fill == cmyk());
    // An empty font changes nothing; a font no longer listed reads as assigned without a font.
    f->setFont(fontAt(0));
    // An empty Font is ignored, so the font stays "Alpha Sans".
    f->setFont(zel::core::Font());
    zel::core::Font font;
    ASSERT_TRUE(f->font(font));
    EXPECT_EQ(font.name(), "Alpha Sans");
    // "Gone" names no listed font: the getter answers false and keeps the font it was given.
    record(*f).values[5] = "Gone";
    EXPECT_FALSE(f->font(font));
    EXPECT_EQ(font.name(), "Alpha Sans");
}

// A host paint or real array goes back only through its own kind's suite: with that suite
// refused a getter answers unassigned and a setter sets nothing, neither keeping a reference
// (the fixture checks); granted again, both work.
TEST_F(TextFeaturesTest, ObjectValuesOfARefusedKindAreNeitherReadNorSet) {
    art_ = openWith({textFrame(u"a")});
    // Both suites are refused before the features are taken. uniqueCharFeatures, not the local
    // one, is used, so the fill has a value the getter cannot hand back.
    host.refuseSuite("ATE ApplicationPaint Suite", 1);
    host.refuseSuite("ATE ArrayReal Suite", 1);
    auto f = rangeOf(art_[0])->uniqueCharFeatures();
    ASSERT_NE(f, nullptr);
    zel::core::ArtColor fill;
    EXPECT_FALSE(f->fillColor(fill));  // the frame's black
    f->setFillColor(cmyk());
    f->setLineDashArray({1, 2});
    std::vector<double> dashes;
    EXPECT_FALSE(f->lineDashArray(dashes));
    // Only the features' own reference may be held: the refused paint and array kinds took none.
    EXPECT_EQ(ateReferences(), 1) << host.ledger().report();  // the features' own
    // Faults are cleared, so the paint suite is granted again and the same setter now takes
    // effect.
    host.clearFaults();
    f->setFillColor(cmyk());
    ASSERT_TRUE(f->fillColor(fill));
    EXPECT_TRUE(fill == cmyk());
}

TEST_F(TextFeaturesTest, ClonesAreIndependentAndEmptyHandlesAnswerNothing) {
    auto f = charFeatures();
    f->setTracking(5);
    auto copy = f->clone();
    ASSERT_NE(copy, nullptr);
    // Equality compares the shared holder, not the values: the clone has the same tracking yet is
    // unequal, while an assigned handle further down is equal.
    EXPECT_FALSE(*copy == *f);
    copy->setTracking(9);
    std::int32_t tracking = 0;
    EXPECT_TRUE(f->tracking(tracking));
    EXPECT_EQ(tracking, 5);

    // A handle with no holder is empty: clone and the text-engine accessor give null, getters
    // answer false with the argument untouched, and setters and clears do nothing.
    TextCharFeatures empty(nullptr);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty == TextCharFeatures(nullptr));
    EXPECT_EQ(empty.clone(), nullptr);
    EXPECT_EQ(empty.ateCharFeatures(), nullptr);
    double size = 3;
    EXPECT_FALSE(empty.fontSize(size));
    EXPECT_EQ(size, 3);
    empty.setFontSize(1);
    empty.clearFontSize();
    // Sharing by assignment: one holder, one more use.
    TextCharFeatures shared(nullptr);
    shared = *f;
    EXPECT_TRUE(shared == *f);
    // The count of 2 comes from f and shared using one holder.
    EXPECT_EQ(f->holder()->useCount, 2);
}

// ---- features of ranges ----------------------------------------------------------------------------

TEST_F(TextFeaturesTest, UniqueFeaturesAreTheEffectiveValuesLocalOnesTheSharedAssignments) {
    const auto art = openWith({textFrame(u"abc")});
    auto whole = rangeOf(art[0]);
    // Nothing is assigned: the effective size is the default 12, while the local features have no
    // size.
    EXPECT_FALSE(whole->hasLocalCharFeatures());
    double size = 0;
    // Nothing assigned: every character has the default size.
    EXPECT_TRUE(whole->uniqueCharFeatures()->fontSize(size));
    EXPECT_EQ(size, 12);
    EXPECT_FALSE(whole->uniqueLocalCharFeatures()->fontSize(size));

    auto first = rangeOf(art[0]);
    // first covers only the first character, [0, 1).
    first->setRange(0, 1);
    auto big = whole->uniqueLocalCharFeatures();
    big->setFontSize(20);
    big->setTracking(3);
    first->setLocalCharFeatures(*big);
    EXPECT_TRUE(whole->hasLocalCharFeatures());
    // The characters now differ (20 against 12), so the whole range has no unique size and the
    // getter answers false.
    EXPECT_FALSE(whole->uniqueCharFeatures()->fontSize(size));
    EXPECT_TRUE(first->uniqueCharFeatures()->fontSize(size));
    EXPECT_EQ(size, 20);

    // Set replaces a character's local assignments; ReplaceOrAdd merges into them.
    auto small = whole->uniqueLocalCharFeatures();
    small->setFontSize(6);
    first->replaceOrAddLocalCharFeatures(*small);
    std::int32_t tracking = 0;
    EXPECT_TRUE(first->uniqueLocalCharFeatures()->tracking(tracking));
    EXPECT_EQ(tracking, 3);
    first->setLocalCharFeatures(*small);
    EXPECT_FALSE(first->uniqueLocalCharFeatures()->tracking(tracking));
    // A snapshot changes no text until a range takes it.
    small->setFontSize(30);
    EXPECT_TRUE(first->uniqueCharFeatures()->fontSize(size));
    EXPECT_EQ(size, 6);
    // An empty handle sets nothing.
    first->setLocalCharFeatures(TextCharFeatures(nullptr));
    EXPECT_TRUE(first->hasLocalCharFeatures());
    // Only the first character had local features, so clearing them leaves the whole text with
    // none.
    first->clearLocalCharFeatures();
    EXPECT_FALSE(whole->hasLocalCharFeatures());
}

TEST_F(TextFeaturesTest, RangeSetsHandOutAndTakeFeaturesOfAllTheirRanges) {
    // Two frames: the range set built from a's selection takes both whole ranges, so one feature
    // setting reaches paragraphs in two stories.
    const auto art = openWith({textFrame(u"ab"), textFrame(u"cd")});
    auto a = rangeOf(art[0]);
    auto c = rangeOf(art[1]);
    auto set = a->selection();
    ASSERT_NE(set, nullptr);
    set->add(*a);
    set->add(*c);
    auto features = set->uniqueLocalParaFeatures();
    ASSERT_NE(features, nullptr);
    features->setSpaceBefore(4);
    set->setLocalParaFeatures(*features);
    EXPECT_TRUE(set->hasLocalParaFeatures());
    double space = 0;
    EXPECT_TRUE(c->uniqueParaFeatures()->spaceBefore(space));
    EXPECT_EQ(space, 4);
    // Position 9 of the host's paragraph record holds space before; the value reaches the second
    // frame's first character itself.
    EXPECT_EQ(story(art[1]).characters[0].look().paragraph.values.at(9), "4");
}

// ---- paragraph features ----------------------------------------------------------------------------

TEST_F(TextFeaturesTest, ParagraphCodesGroupsAndTheirHostEntries) {
    auto p = paraFeatures();
    ASSERT_NE(p, nullptr);
    const struct {
        std::int32_t set;
        const char* host;
    } justification[] = {{100, "0"}, {300, "6"}, {999, "0"}, {210, "4"}};
    for (const auto& row : justification) {
        p->setJustification(row.set);
        EXPECT_EQ(record(*p).values.at(5), row.host) << row.set;
    }
    // "7" is outside the table and reads back as 100.
    record(*p).values[5] = "7";
    std::int32_t code = 0;
    EXPECT_TRUE(p->justification(code));
    EXPECT_EQ(code, 100);
    const struct {
        std::int32_t set;
        const char* host;
    } leading[] = {{10, "0"}, {20, "1"}, {30, "0"}};
    for (const auto& row : leading) {
        p->setLeadingType(row.set);
        EXPECT_EQ(record(*p).values.at(30), row.host) << row.set;
    }
    // The host keeps desired, maximum, minimum; the handle lists desired, minimum, maximum.
    p->setDesiredWordSpacing(1);
    p->setMinWordSpacing(0.5);
    p->setMaxWordSpacing(2);
    // Minimum lands at position 21 and maximum at 20, which is the host's order given above.
    EXPECT_EQ(record(*p).values.at(21), "0.5");
    EXPECT_EQ(record(*p).values.at(20), "2");
    p->setDefaultTabWidth(18);
    // clearWordSpacing clears all three spacings, but not the tab width set just before it.
    p->clearWordSpacing();
    double spacing = 0;
    EXPECT_FALSE(p->desiredWordSpacing(spacing));
    EXPECT_FALSE(p->minWordSpacing(spacing));
    EXPECT_FALSE(p->maxWordSpacing(spacing));
    double width = 0;
    EXPECT_TRUE(p->defaultTabWidth(width));
    EXPECT_EQ(width, 18);
}

TEST_F(TextFeaturesTest, DefaultCharacterFeaturesOfAParagraph) {
    auto p = paraFeatures();
    TextCharFeatures out(nullptr);
    // Before any assignment the getter answers false and leaves out empty.
    EXPECT_FALSE(p->defaultCharFeatures(out));
    EXPECT_TRUE(out.isEmpty());
    // art_ is the frame opened by paraFeatures, so these character features come from the same
    // document.
    auto c = rangeOf(art_[0])->uniqueLocalCharFeatures();
    c->setFontSize(8);
    c->setFillColor(zel::core::ArtColor(1.0));
    p->setDefaultCharFeatures(*c);
    // An empty handle is ignored, so the defaults stay those of c.
    p->setDefaultCharFeatures(TextCharFeatures(nullptr));
    ASSERT_TRUE(p->defaultCharFeatures(out));
    double size = 0;
    EXPECT_TRUE(out.fontSize(size));
    EXPECT_EQ(size, 8);
    zel::core::ArtColor fill;
    EXPECT_TRUE(out.fillColor(fill));
    EXPECT_TRUE(fill == zel::core::ArtColor(1.0));
    // A copy: changing it changes not the paragraph's.
    out.setFontSize(9);
    TextCharFeatures again(nullptr);
    ASSERT_TRUE(p->defaultCharFeatures(again));
    EXPECT_TRUE(again.fontSize(size));
    EXPECT_EQ(size, 8);
}

}  // namespace
