// Artboard handles over the host: geometry in document units, names, colours, the two
// boolean properties, deletion, sharing of one record per index (the first artboard
// included), the art that lies on an artboard and the artboards an art lies on; a
// refused artboard suite and failing artboard functions answer empty, and the ledger
// stays clean.
#include <aihost/colors.h>
#include <aihost/documents.h>
#include <aihost/errors.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aip/art/document_art.h"
#include "aip/PluginGlobals.h"
#include "aip/color/ArtColor.h"
#include "aip/document/Artboard.h"
#include "core/art/Art.h"
#include "core/color/ArtColor.h"
#include "core/detail/Bridge.h"
#include "core/detail/PluginGlobals.h"
#include "core/document/Artboard.h"
#include "core/geo/ArtboardPoint.h"
#include "core/geo/ArtboardRect.h"

using zel::core::Artboard;

namespace {

// Builds a host artboard spec whose bounds are given as left, top, right, bottom in host
// coordinates.
aihost::ArtboardSpec board(AIRealRect bounds, const char* name) {
    aihost::ArtboardSpec spec;
    spec.bounds = bounds;
    spec.name = name;
    return spec;
}

// Makes placed art whose host bounds alone decide which artboards it touches.
aihost::ArtSpec placed(AIRealRect bounds) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Placed;
    spec.properties.bounds = bounds;
    return spec;
}

// Makes a group that holds the given art as its children.
aihost::ArtSpec group(std::vector<aihost::ArtSpec> art) {
    aihost::ArtSpec spec;
    spec.properties.type = aihost::ArtType::Group;
    spec.art = std::move(art);
    return spec;
}

class ArtboardTest : public DocumentArt {
protected:
    // Left (0..100 across, 0..100 up) and Right (200..300 across), Right active.
    void openBoards(double scale = 1, std::vector<aihost::ArtSpec> art = {}) {
        // Each call replaces document with a fresh one; the two custom colours, one four-colour
        // and one three-colour, let spot look them up by name.
        aihost::DocumentSpec spec;
        spec.scale = scale;
        spec.artboards = {board({0, 100, 100, 0}, "Left"), board({200, 100, 300, 0}, "Right")};
        spec.activeArtboard = 1;
        spec.layers.front().art = std::move(art);
        spec.customColors = {{"Spot CMYK", aihost::CustomColorKind::FourColor, {0.1, 0.2, 0.3, 0.4}, 0},
                             {"Spot RGB", aihost::CustomColorKind::ThreeColor, {0.2, 0.4, 0.6, 0}, 0}};
        document = host.newDocument(spec);
    }
    // The impl is handed over by pointer; if its index already has a record, the impl is deleted
    // and the handle joins that record, as the sharing test shows.
    Artboard handleOf(std::int32_t index) {
        auto* impl = new zel::aip::Artboard(index);
        return zel::core::wrapArtboard(&impl);
    }
    // Because at is used, this throws for an index the document no longer has.
    aihost::HostArtboard& hostBoard(std::size_t index) { return documents().find(document)->artboards.at(index); }
    aihost::Documents& documents() { return aihost::Documents::of(host); }
    zel::aip::ArtColor spot(const char* name) {
        AIColor record{};
        record.kind = kCustomColor;
        // The record names the document's custom colour of that name, so the result is a custom
        // colour of the host.
        record.c.c = {documents().customColors().named(document, name), 0};
        return zel::aip::ArtColor(record);
    }
    // This counts the artboard records the framework keeps in its globals; they go when the last
    // handle of an index does.
    std::size_t records() { return zel::aip::coreGlobals()->artboards.size(); }
    std::int64_t totalCalls() {
        std::int64_t total = 0;
        for (const auto& c : host.calls()) total += c.count;
        return total;
    }
};

}  // namespace

TEST_F(ArtboardTest, GeometryIsInDocumentUnitsAndWritesBackUnchanged) {
    aihost::DocumentSpec spec;
    spec.scale = 10;
    spec.artboards = {board({0, 100, 50, 0}, "Scaled")};
    spec.artboards.front().rulerOrigin = {5, 7};
    document = host.newDocument(spec);
    Artboard a = handleOf(0);
    const zel::core::ArtboardRect bounds = a.bounds();
    // With scale 10, host left 0, top 100, right 50, bottom 0 gives origin (0, -1000), width 500
    // and height 1000: sizes are multiplied by the scale and the top edge becomes a negative y.
    EXPECT_DOUBLE_EQ(bounds.origin.x, 0);
    EXPECT_DOUBLE_EQ(bounds.origin.y, -1000);
    EXPECT_DOUBLE_EQ(bounds.size.width, 500);
    EXPECT_DOUBLE_EQ(bounds.size.height, 1000);
    a.setBounds(bounds);
    // Writing the same bounds back divides by the scale and flips again, which restores the
    // original host rect.
    const AIRealRect stored = hostBoard(0).bounds;
    EXPECT_EQ(stored.left, 0);
    EXPECT_EQ(stored.top, 100);
    EXPECT_EQ(stored.right, 50);
    EXPECT_EQ(stored.bottom, 0);

    // The ruler origin is scaled but never flipped.
    EXPECT_DOUBLE_EQ(a.rulerOrigin().x, 50);
    EXPECT_DOUBLE_EQ(a.rulerOrigin().y, 70);
    // The point (30, -40) divided by 10 stores (3, -4), with the sign kept.
    a.setRulerOrigin(zel::core::ArtboardPoint(30, -40));
    EXPECT_EQ(hostBoard(0).rulerOrigin.h, 3);
    EXPECT_EQ(hostBoard(0).rulerOrigin.v, -4);
}

TEST_F(ArtboardTest, NamesFlagsAndTheActiveArtboard) {
    openBoards();
    Artboard left = handleOf(0);
    Artboard right = handleOf(1);
    EXPECT_EQ(left.name(), "Left");
    left.setName("Links 𝄞");
    EXPECT_EQ(hostBoard(0).name, "Links 𝄞");
    EXPECT_EQ(left.name(), "Links 𝄞");
    // Right is active because the spec makes index 1 the active artboard.
    EXPECT_FALSE(left.isActive());
    EXPECT_TRUE(right.isActive());
    EXPECT_TRUE(left.hasProperties());

    // notFlagA reads the opposite of flagA.
    EXPECT_FALSE(left.flagA());
    EXPECT_TRUE(left.notFlagA());
    left.setNotFlagA(true);  // stores false in the first property
    EXPECT_FALSE(hostBoard(0).flagA);
    left.setNotFlagA(false);
    EXPECT_TRUE(hostBoard(0).flagA);
    EXPECT_TRUE(left.flagA());
    EXPECT_FALSE(left.notFlagA());
    left.setFlagB(true);
    EXPECT_TRUE(hostBoard(0).flagB);
    EXPECT_TRUE(left.flagB());
    // Each artboard has its own flagB, so setting it on Left leaves Right false.
    EXPECT_FALSE(right.flagB());
}

TEST_F(ArtboardTest, AColourGoesToTheHostAsRGBOrCMYKByItsModel) {
    openBoards();
    constexpr double kPi = 3.141592653589793;
    const struct {
        const char* name;
        std::function<zel::aip::ArtColor()> color;
        std::int32_t kind;
    } cases[] = {
        {"gray", [] { return zel::aip::ArtColor(0.25); }, kThreeColor},
        {"rgb", [] { return zel::aip::ArtColor::fromRGB(0.2, 0.4, 0.6); }, kThreeColor},
        {"lab", [] { return zel::aip::ArtColor::fromLab(50, 20, -30); }, kThreeColor},
        {"hsb", [] { return zel::aip::ArtColor::fromHSB(2 * kPi / 3, 0.5, 0.8); }, kThreeColor},
        {"spot rgb", [this] { return spot("Spot RGB"); }, kThreeColor},
        {"cmyk", [] { return zel::aip::ArtColor(0.1, 0.2, 0.3, 0.4); }, kFourColor},
        {"spot cmyk", [this] { return spot("Spot CMYK"); }, kFourColor},
        {"none", [] { return zel::aip::ArtColor(); }, kNoneColor},
    };
    zel::aip::Artboard artboard(0);
    // Each colour is stored on Left and checked by the kind the host receives: gray, RGB, Lab, HSB
    // and the RGB spot go as three-colour, CMYK and the CMYK spot go as four-colour, and no colour
    // goes as none.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const zel::aip::ArtColor color = c.color();
        artboard.setColor(color);
        const AIColor stored = hostBoard(0).color;
        ASSERT_EQ(stored.kind, c.kind);
        double r = 0, g = 0, b = 0, cy = 0, m = 0, y = 0, k = 0;
        // The stored components must match the colour's own RGB or CMYK conversion to within 1e-6.
        if (c.kind == kThreeColor) {
            color.rgb(r, g, b);
            EXPECT_NEAR(stored.c.rgb.red, r, 1e-6);
            EXPECT_NEAR(stored.c.rgb.green, g, 1e-6);
            EXPECT_NEAR(stored.c.rgb.blue, b, 1e-6);
        } else if (c.kind == kFourColor) {
            color.cmyk(cy, m, y, k);
            EXPECT_NEAR(stored.c.f.cyan, cy, 1e-6);
            EXPECT_NEAR(stored.c.f.black, k, 1e-6);
        }
        // Reading back gives no colour exactly when none was stored.
        EXPECT_EQ(artboard.color().colorType() == zel::aip::ArtColor::NoneColorType, c.kind == kNoneColor);
    }
    // Through the handle: a colour read back is the one stored.
    Artboard handle = handleOf(1);
    handle.setColor(zel::core::wrapArtColor(zel::aip::ArtColor::fromRGB(1, 0, 0)));
    EXPECT_EQ(handle.color().colorType(), zel::core::ArtColor::RGBColorType);
    // Pure red reaches the host as red 1 and green 0.
    EXPECT_EQ(hostBoard(1).color.c.rgb.red, 1);
    EXPECT_EQ(hostBoard(1).color.c.rgb.green, 0);
}

TEST_F(ArtboardTest, DisposeDeletesTheArtboardAndLeavesTheObjectEmpty) {
    openBoards();
    zel::aip::Artboard left(0);
    EXPECT_TRUE(left.dispose());
    ASSERT_EQ(documents().find(document)->artboards.size(), 1u);
    // Deleting index 0 moves Right down to index 0.
    EXPECT_EQ(hostBoard(0).name, "Right");
    // The disposed object answers every query below with an empty result and makes no host call.
    const std::int64_t callsBefore = totalCalls();
    EXPECT_EQ(left.bounds().size.width, 0);
    EXPECT_FALSE(left.isActive());
    EXPECT_EQ(left.name(), "");
    EXPECT_FALSE(left.notFlagA());
    EXPECT_EQ(left.properties(), nullptr);
    EXPECT_FALSE(left.dispose());
    // A disposed artboard does not even compare equal to itself.
    EXPECT_FALSE(left == &left);
    EXPECT_EQ(totalCalls(), callsBefore);

    // A clone is valid again and names whatever artboard has the index now.
    const std::unique_ptr<zel::aip::Artboard> again = left.clone();
    // again names index 0, which is now Right, the active artboard.
    EXPECT_EQ(again->name(), "Right");
    EXPECT_TRUE(again->isActive());
    // The host keeps a document's last artboard.
    EXPECT_FALSE(again->dispose());
    EXPECT_EQ(documents().find(document)->artboards.size(), 1u);
}

TEST_F(ArtboardTest, HandlesOfOneIndexShareOneRecordTheFirstArtboardIncluded) {
    openBoards();
    {
        Artboard first = handleOf(0);
        Artboard again = handleOf(0);
        Artboard second = handleOf(1);
        // Two indices give two records, however many handles exist.
        EXPECT_EQ(records(), 2u);
        EXPECT_TRUE(first == again);
        // Handles of one index share the same implementation object.
        EXPECT_EQ(first.impl(), again.impl());
        EXPECT_TRUE(first != second);
        Artboard copy(second);
        copy = first;
        EXPECT_TRUE(copy == first);
        // Two empty handles are equal, and an empty handle differs from a real one.
        EXPECT_TRUE(Artboard() == Artboard());
        EXPECT_TRUE(Artboard() != first);

        // A second implementation object of a registered index is deleted, the caller's
        // pointer nulled.
        auto* extra = new zel::aip::Artboard(1);
        Artboard joined(&extra);
        EXPECT_EQ(extra, nullptr);
        EXPECT_EQ(joined.impl(), second.impl());
    }
    // Leaving the scope drops the last handles, and both records go with them.
    EXPECT_EQ(records(), 0u);

    zel::aip::Artboard* none = nullptr;
    // A null implementation gives an empty handle that makes no record.
    const Artboard empty(&none);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.name(), "");
    EXPECT_FALSE(empty.hasProperties());
    // The colour of an empty handle is gray, not none.
    EXPECT_EQ(empty.color().colorType(), zel::core::ArtColor::GrayColorType);
    EXPECT_TRUE(empty.art().empty());
    EXPECT_EQ(records(), 0u);
}

TEST_F(ArtboardTest, TheArtOnAnArtboardTouchingIncludedMissedGroupsSkipped) {
    // Host y up: Left spans 0..100 both ways. Art is listed frontmost first.
    openBoards(1, {placed({100, 50, 150, 20}),                            // touches Left's right edge
                   group({placed({10, 90, 20, 80}), placed({250, 90, 260, 80})}),  // one child on each
                   group({placed({400, 90, 410, 80})}),                   // misses both
                   placed({120, 90, 130, 80})});                          // between the two
    // This is the top-level art of the first layer, frontmost first, as the spec lists it.
    const std::vector<AIArtHandle> top = documents().artwork().findArt(
        documents().artwork().findLayer(documents().find(document)->layers.front())->group)->children;
    const AIArtHandle firstChild = documents().artwork().findArt(top[1])->children[0];
    const AIArtHandle secondChild = documents().artwork().findArt(top[1])->children[1];

    // Left gets the art touching its edge and the group's first child; the groups themselves and
    // the art between the boards are not listed.
    const auto onLeft = handleOf(0).art();
    ASSERT_EQ(onLeft.size(), 2u);
    EXPECT_EQ(onLeft[0]->artHandle(), top[0]);
    EXPECT_EQ(onLeft[1]->artHandle(), firstChild);
    const auto onRight = handleOf(1).art();
    ASSERT_EQ(onRight.size(), 1u);
    // Right gets only the group's second child, because the third group's child at 400..410 misses
    // both boards.
    EXPECT_EQ(onRight[0]->artHandle(), secondChild);
}

TEST_F(ArtboardTest, AnArtLiesOnTheArtboardsItTouchesAndMostlyOnTheLaterOfEqualOnes) {
    openBoards(1, {placed({50, 60, 250, 40}),    // half on each: equal overlap
                   placed({90, 60, 210, 40}),    // more on... equal 10 and 10
                   placed({60, 60, 205, 40}),    // 40 on Left, 5 on Right
                   placed({120, 60, 130, 40})}); // on neither
    // Across x, art 0 overlaps each board by 50, art 1 by 10 each, art 2 by 40 on Left and 5 on
    // Right, and art 3 overlaps neither; ties go to the later artboard, Right.
    const struct {
        std::size_t art;
        std::vector<std::string> boards;
        const char* best;
    } cases[] = {{0, {"Left", "Right"}, "Right"}, {1, {"Left", "Right"}, "Right"}, {2, {"Left", "Right"}, "Left"},
                 {3, {}, nullptr}};
    const std::vector<AIArtHandle> art = documents().artwork().findArt(
        documents().artwork().findLayer(documents().find(document)->layers.front())->group)->children;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.art);
        const zel::core::Art handle = zel::core::Art(art[c.art]);
        std::vector<std::string> names;
        // artboards() lists every board the art touches, Left before Right.
        for (const auto& b : handle.artboards()) names.push_back(b->name());
        EXPECT_EQ(names, c.boards);
        const std::unique_ptr<Artboard> best(handle.artboard());
        if (c.best == nullptr) {
            // Art that lies on no artboard has no best artboard.
            EXPECT_EQ(best, nullptr);
        } else {
            ASSERT_NE(best, nullptr);
            EXPECT_EQ(best->name(), c.best);
        }
    }
}

TEST_F(ArtboardTest, ARefusedArtboardSuiteLeavesEveryAnswerEmpty) {
    // The suite must not be acquired yet, so that the refusal takes effect when the framework
    // first asks for it.
    for (const auto& s : host.acquiredSuites()) ASSERT_NE(s.name, "AI Artboard Suite");
    host.refuseSuite("AI Artboard Suite", 9);
    openBoards();
    Artboard left = handleOf(0);
    // The handle itself is not empty; only its answers are.
    EXPECT_FALSE(left.isEmpty());
    EXPECT_EQ(left.name(), "");
    EXPECT_EQ(left.bounds().size.width, 0);
    EXPECT_FALSE(left.isActive());
    EXPECT_FALSE(left.hasProperties());
    EXPECT_FALSE(left.flagA());
    // A refused suite reads as no colour, unlike the gray of an empty handle.
    EXPECT_EQ(left.color().colorType(), zel::core::ArtColor::NoneColorType);
    left.setName("x");
    left.setFlagA(true);
    left.setColor(zel::core::ArtColor(0.5));
    EXPECT_FALSE(left.dispose());
    // None of the setters or the delete reached the host record.
    EXPECT_EQ(hostBoard(0).name, "Left");
    EXPECT_FALSE(hostBoard(0).flagA);
    EXPECT_EQ(documents().find(document)->artboards.size(), 2u);
}

TEST_F(ArtboardTest, AFailingArtboardFunctionGivesTheEmptyAnswer) {
    const struct {
        const char* function;
        std::function<bool(Artboard&)> empty;
    } cases[] = {
        {"GetArtboardList", [](Artboard& a) { return a.name().empty() && !a.isActive() && !a.dispose(); }},
        {"Init", [](Artboard& a) { return a.name().empty() && !a.hasProperties(); }},
        {"GetArtboardProperties", [](Artboard& a) { return a.bounds().size.width == 0 && !a.hasProperties(); }},
        {"GetPosition", [](Artboard& a) { return a.bounds().size.width == 0; }},
        {"GetName", [](Artboard& a) { return a.name().empty(); }},
        {"GetRulerOrigin", [](Artboard& a) { return a.rulerOrigin().x == 0; }},
        {"GetActive", [](Artboard& a) { return !a.isActive(); }},
        {"GetColor", [](Artboard& a) { return a.color().colorType() == zel::core::ArtColor::NoneColorType; }},
        {"GetFlagB", [](Artboard& a) { return !a.flagB(); }},
        {"Delete", [](Artboard& a) { return !a.dispose(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        openBoards();
        // A non-zero ruler origin and a true flagB on Right make a zero or false answer show the
        // failure.
        hostBoard(1).rulerOrigin = {3, 4};
        hostBoard(1).flagB = true;
        Artboard right = handleOf(1);
        // The failure is set after the handle exists, so only the answers below meet it.
        host.failFunction("AI Artboard Suite", c.function, aihost::kInjectedFailureErr, -1);
        EXPECT_TRUE(c.empty(right));
        host.clearFaults();
        EXPECT_EQ(documents().find(document)->artboards.size(), 2u);
        // After clearFaults, the same handle answers again.
        EXPECT_EQ(right.name(), "Right");  // the handle works again once the host does
        // Each case closes its document so that the next case starts from a fresh openBoards.
        host.closeDocument(document);
    }
}
