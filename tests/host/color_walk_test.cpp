// The colour walk of "AI Path Style Suite" 14: which colours it visits, in which order, what
// each control flag changes, how a callback's error ends it and how its changes are applied.
#include <gtest/gtest.h>

#include <sdk/ai_path_style.h>

#include <cstdio>
#include <string>
#include <vector>

#include <aihost/documents.h>
#include <aihost/layers.h>
#include <aihost/resources.h>

#include "art_fixture.h"

namespace {

using aihost::ArtSpec;
using aihost::ArtType;
using aihost::Paint;
using aihost::PaintKind;

// A custom colour paint by name; the tint defaults to 0, the colour at full strength.
Paint custom(const std::string& name, AIReal tint = 0) {
    Paint p;
    p.kind = PaintKind::Custom;
    p.resource = name;
    p.tint = tint;
    return p;
}

// A paint that refers to a named gradient or pattern.
Paint resource(PaintKind kind, const std::string& name) {
    Paint p;
    p.kind = kind;
    p.resource = name;
    return p;
}

ArtSpec filledPath(const std::string& name, const Paint& fill) {
    ArtSpec a = hosttest::namedArt(ArtType::Path, name);
    a.properties.style.fill = fill;
    return a;
}

// A custom colour paint as text features keep it: kind 3, tint, the name's UTF-16 units.
std::string textCustomPaint(const std::string& asciiName, const char* tint) {
    // Each character becomes four lower-case hex digits with no separator; for example "Sp" gives
    // "00530070". The five-byte buffer holds the four digits and the terminating null.
    std::string text = std::string("3 ") + tint + " ";
    char unit[5];
    for (const char c : asciiName) {
        std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(c));
        text += unit;
    }
    return text;
}

aihost::CustomColorSpec spot(const std::string& name) {
    aihost::CustomColorSpec c;
    c.name = name;
    // Both spot colours share these values and flags; the walk tells them apart only by name.
    c.values = {0, 0.5, 1, 0};
    c.flags = 1;
    return c;
}

// Layer "Front": a path filled with "Spot A" at 50 % and stroked blue; a group holding a path
// stroked with "Spot B"; text "ab" whose "a" is filled with "Spot B" and stroked red; two
// paths filled with gradient "G" and two with pattern "P" (its definition filled green);
// a hidden path, a guide, placed art and an instance of symbol "S" (its definition filled
// with "Spot A"). Layer "Hidden" (not visible) and layer "Proof" (not printed) hold one
// gray-filled path each.
aihost::DocumentSpec colourfulDocument() {
    aihost::DocumentSpec spec;
    spec.customColors = {spot("Spot A"), spot("Spot B")};
    aihost::GradientSpec g;
    g.name = "G";
    // Two stops: gray 0.25 and, at ramp point 100, RGB red, so a walk of G visits gray then red.
    g.stops.resize(2);
    g.stops[0].color = hosttest::gray(0.25);
    g.stops[1].color.kind = kThreeColor;
    g.stops[1].color.c.rgb = {1, 0, 0};
    g.stops[1].rampPoint = 100;
    spec.gradients = {g};
    aihost::PatternSpec pattern;
    pattern.name = "P";
    pattern.art = filledPath("tile", aihost::Color{0, 1, 0});
    aihost::PatternSpec symbol;
    symbol.name = "S";
    symbol.kind = aihost::PatternKind::Symbol;
    symbol.art = filledPath("mark", custom("Spot A"));
    spec.patterns = {pattern, symbol};

    ArtSpec first = filledPath("first", custom("Spot A", 0.5));
    first.properties.style.stroke = aihost::Color{0, 0, 1};
    ArtSpec inner = hosttest::namedArt(ArtType::Path, "inner");
    inner.properties.style.stroke = custom("Spot B");
    ArtSpec text = hosttest::namedArt(ArtType::TextFrame, "text");
    text.properties.frame.story.text = u"ab";
    text.properties.frame.story.characters.resize(2);
    text.properties.frame.story.characters[0].change([](aihost::TextLook& l) {
        l.features.values = {{59, textCustomPaint("Spot B", "0")}, {60, "5 1 0 0"}, {62, "1"}};
    });
    ArtSpec hidden = filledPath("hidden", aihost::Color{0.1, 0.1, 0.1});
    hidden.properties.userAttributes = aihost::layers::kHidden;
    ArtSpec guide = filledPath("guide", aihost::Color{0.2, 0.2, 0.2});
    guide.properties.guide = true;
    ArtSpec placed = hosttest::namedArt(ArtType::Placed, "placed");
    // The placed art names a colour that the document does not define.
    placed.properties.customColors = {"Spot C"};
    ArtSpec instance = hosttest::namedArt(ArtType::SymbolInstance, "instance");
    instance.properties.symbol = "S";

    // Three layers are made; the visibility and printing of the last two differ from the first.
    spec.layers.assign(3, {});
    spec.layers[0].properties.title = "Front";
    spec.layers[0].art = {first,
                          hosttest::namedArt(ArtType::Group, "group", {inner}),
                          text,
                          filledPath("gradient 1", resource(PaintKind::Gradient, "G")),
                          filledPath("gradient 2", resource(PaintKind::Gradient, "G")),
                          filledPath("pattern 1", resource(PaintKind::Pattern, "P")),
                          filledPath("pattern 2", resource(PaintKind::Pattern, "P")),
                          hidden,
                          guide,
                          placed,
                          instance};
    spec.layers[1].properties.title = "Hidden";
    spec.layers[1].properties.visible = false;
    spec.layers[1].art = {filledPath("in hidden layer", aihost::Color{0.3, 0.3, 0.3})};
    spec.layers[2].properties.title = "Proof";
    spec.layers[2].properties.printed = false;
    spec.layers[2].art = {filledPath("in proof layer", aihost::Color{0.4, 0.4, 0.4})};
    return spec;
}

// The code is built from four characters, so the trace shows it as 'Stop'.
constexpr AIErr kStop = spErrCode('S', 't', 'o', 'p');

// Passed to the callback as its user data; seen holds one description for each visit.
struct Visits {
    aihost::Application* app = nullptr;
    std::vector<std::string> seen;
    std::size_t failAt = 0;  // 1-based visit that answers an error; 0 none
    bool recolour = false;   // turn every colour into gray 0.5
};

// The descriptions are what the tests compare. A custom colour is shown by its name in the store,
// or as "dead" when its handle is no longer found. %g prints 0.5 as 0.5 and 1.0 as 1.
std::string described(aihost::Application& app, const AIColor& c) {
    char text[96];
    switch (c.kind) {
    case kGrayColor: std::snprintf(text, sizeof text, "gray %g", c.c.g.gray); break;
    case kThreeColor: std::snprintf(text, sizeof text, "rgb %g %g %g", c.c.rgb.red, c.c.rgb.green, c.c.rgb.blue); break;
    case kCustomColor: {
        const aihost::HostCustomColor* found = aihost::Documents::of(app).customColors().find(c.c.c.color);
        std::snprintf(text, sizeof text, "%s %g", found ? found->spec.name.c_str() : "dead", c.c.c.tint);
        break;
    }
    default: std::snprintf(text, sizeof text, "kind %d", static_cast<int>(c.kind));
    }
    return text;
}

// The visit is recorded before the failure check, so the failing visit is counted. failAt 0 never
// matches, because seen has at least one entry after the push.
AIErr record(AIColor* color, void* userData, AIBoolean* changed) {
    auto& visits = *static_cast<Visits*>(userData);
    visits.seen.push_back(described(*visits.app, *color));
    if (visits.seen.size() == visits.failAt) return kStop;
    if (visits.recolour) {
        *color = hosttest::gray(0.5);
        *changed = 1;
    }
    return kNoErr;
}

// Replaces the fixture's document with the colourful one before any test runs.
class ColorWalkTest : public hosttest::ArtFixture {
protected:
    ColorWalkTest() {
        app.closeDocument(doc);
        doc = app.newDocument(colourfulDocument());
        visits.app = &app;
    }

    AIErr walk(AIArtHandle art, ASUInt32 flags) {
        visits.seen.clear();
        // Set to 2 first, so the tests can tell whether the walk wrote 0 or 1 into it.
        altered = 2;
        return styles.VisitColors(art, &record, &visits, flags, &altered);
    }

    Visits visits;
    AIBoolean altered = 0;
    const AIPathStyleSuite& styles = hosttest::suiteTable<AIPathStyleSuite>(kAIPathStyleSuite, kAIPathStyleSuiteVersion);
};

}  // namespace

TEST_F(ColorWalkTest, VisitsInPaintOrderAsTheFlagsSay) {
    using List = std::vector<std::string>;
    // With 0x8, the first path gives its fill then its stroke, the group's path gives Spot B, and
    // the text gives three colours. The placed art gives none.
    const List front = {"Spot A 0.5", "rgb 0 0 1", "Spot B 0", "Spot B 0", "rgb 1 0 0", "gray 1"};
    const List gradient = {"gray 0.25", "rgb 1 0 0"};
    const List tile = {"rgb 0 1 0"};
    const List symbol = {"Spot A 0"};
    const auto joined = [](std::initializer_list<List> parts) {
        List all;
        for (const List& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    const struct {
        ASUInt32 flags;
        List expected;
    } cases[] = {
        {0x8, joined({front, gradient, gradient, tile, tile, symbol})},
        {0x48, joined({front, gradient, tile, symbol})},
        {0x148, joined({front, gradient, tile, {"rgb 0.1 0.1 0.1", "rgb 0.2 0.2 0.2"}, symbol,
                        {"rgb 0.3 0.3 0.3", "rgb 0.4 0.4 0.4"}})},
        {0x8 | 0x1 | 0x80000000u, joined({front, gradient, gradient, tile, tile, symbol})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
        ASSERT_EQ(walk(nullptr, c.flags), kNoErr);
        EXPECT_EQ(visits.seen, c.expected);
        // No callback reports a change, so altered is 0 and the document stays unmodified.
        EXPECT_EQ(altered, 0);
    }
    EXPECT_FALSE(document().modified);
}

TEST_F(ColorWalkTest, AnArtIsWalkedWithWhatItHolds) {
    // Walking one art visits only that art and what it holds. The placed art gives nothing, and
    // the hidden path gives nothing without 0x100.
    ASSERT_EQ(walk(named("group"), 0x148), kNoErr);
    EXPECT_EQ(visits.seen, std::vector<std::string>{"Spot B 0"});
    ASSERT_EQ(walk(named("placed"), 0x148), kNoErr);
    EXPECT_TRUE(visits.seen.empty());
    ASSERT_EQ(walk(named("hidden"), 0x8), kNoErr);
    EXPECT_TRUE(visits.seen.empty());
    ASSERT_EQ(walk(named("text"), 0x8), kNoErr);
    EXPECT_EQ(visits.seen, (std::vector<std::string>{"Spot B 0", "rgb 1 0 0", "gray 1"}));
}

TEST_F(ColorWalkTest, ACallbackErrorEndsTheWalkWithItsCode) {
    visits.failAt = 3;
    // The third visit answers kStop, which ends the walk at once and becomes its result. The trace
    // records the null art, the flags in hex and the code as four characters.
    EXPECT_EQ(walk(nullptr, 0x148), kStop);
    EXPECT_EQ(visits.seen.size(), 3u);
    EXPECT_NE(trace.str().find("VisitColors(null, 0x148) -> 'Stop'"), std::string::npos) << trace.str();
}

TEST_F(ColorWalkTest, RefusesWhatItCannotWalk) {
    // Refused: a null callback and an art already disposed. With no document open, the walk fails
    // with kNoDocumentErr.
    EXPECT_EQ(styles.VisitColors(nullptr, nullptr, &visits, 0, &altered), aihost::kBadParameterErr);
    const AIArtHandle gone = named("first");
    ASSERT_EQ(art.DisposeArt(gone), kNoErr);
    EXPECT_EQ(styles.VisitColors(gone, &record, &visits, 0, &altered), aihost::kBadParameterErr);
    app.closeDocument(doc);
    EXPECT_EQ(styles.VisitColors(nullptr, &record, &visits, 0, &altered), aihost::kNoDocumentErr);
}

TEST_F(ColorWalkTest, ChangesAreAppliedUnlessReadOnlyOrLocked) {
    visits.recolour = true;
    // Under 0x8 the recolouring callback's changes are not applied: altered stays 0 and the
    // document is not modified.
    ASSERT_EQ(walk(named("first"), 0x8), kNoErr);
    EXPECT_EQ(altered, 0);
    EXPECT_FALSE(document().modified);

    // The locked path keeps Spot B, while under 0x40 every other colour takes the change.
    host(named("inner")).properties.userAttributes |= aihost::layers::kLocked;
    ASSERT_EQ(walk(nullptr, 0x40), kNoErr);
    EXPECT_EQ(altered, 1);
    EXPECT_TRUE(document().modified);
    visits.recolour = false;
    // A read-only pass shows the result. The path paints read back as rgb 0.5, and the text
    // colours and the gradient stops as gray 0.5.
    ASSERT_EQ(walk(nullptr, 0x48), kNoErr);
    EXPECT_EQ(visits.seen, (std::vector<std::string>{"rgb 0.5 0.5 0.5", "rgb 0.5 0.5 0.5", "Spot B 0", "gray 0.5",
                                                     "gray 0.5", "gray 0.5", "gray 0.5", "gray 0.5", "rgb 0.5 0.5 0.5",
                                                     "rgb 0.5 0.5 0.5"}));
}
