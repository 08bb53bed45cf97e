// Path styles: their defaults, copies that own their colours, field maps, the record the
// host is handed (codes, dash count clamped into the six values), and a path painted
// through the art handle.
#include <aihost/colors.h>
#include <aihost/documents.h>
#include <aihost/resources.h>

#include <vector>

#include "aip/art/Art.h"
#include "aip/art/PathArt.h"
#include "aip/art/PathStyleToHost.h"
#include "aip/color/ArtColor.h"
#include "core/detail/Bridge.h"
#include "aip/art/document_art.h"
#include "core/art/Art.h"
#include "core/art/ArtKindParts.h"
#include "core/art/PathStyle.h"

using zel::core::ArtColor;
using zel::core::DashStyle;
using zel::core::PathStyle;
using zel::core::StrokeStyle;

namespace {

// The colours need the host's colour suites.
using PathStyleTest = DocumentArt;

// A document whose one path can be painted with its custom colour, gradient or tile pattern.
aihost::DocumentSpec resourceDocument() {
    // The path is a two-anchor line whose copy serves as the pattern tile; the custom colour,
    // gradient and pattern are named so that later code can look them up.
    aihost::DocumentSpec spec;
    aihost::ArtSpec path;
    path.properties.type = aihost::ArtType::Path;
    path.properties.anchors = {{{0, 0}, {0, 0}, {0, 0}, false}, {{10, 0}, {10, 0}, {10, 0}, false}};
    spec.layers.front().art = {path};
    spec.customColors = {{"Signal", aihost::CustomColorKind::ThreeColor, {1, 0, 0, 0}, 0}};
    AIColor white{}, black{};
    white.kind = black.kind = kGrayColor;
    black.c.g.gray = 1;
    spec.gradients = {{"Ramp", 0, {{50, 0, white, 1}, {50, 100, black, 1}}}};
    aihost::ArtSpec tile = path;
    spec.patterns = {{"Dots", aihost::PatternKind::Pattern, tile}};
    return spec;
}

}  // namespace

TEST_F(PathStyleTest, ADefaultStyleIsUnpaintedWithButtCapsMiterJoinsAndResolution800) {
    const PathStyle style;
    EXPECT_FALSE(style.fillPaint);
    EXPECT_FALSE(style.strokePaint);
    EXPECT_FALSE(style.evenOdd);
    EXPECT_EQ(style.resolution, 800.0);
    EXPECT_EQ(style.fill.color.colorType(), ArtColor::NoneColorType);
    EXPECT_EQ(style.stroke.color.colorType(), ArtColor::NoneColorType);
    EXPECT_FALSE(style.fill.overprint);
    EXPECT_EQ(style.stroke.width, 0.0);
    EXPECT_EQ(style.stroke.cap, StrokeStyle::kButtCap);
    EXPECT_EQ(style.stroke.join, StrokeStyle::kMiterJoin);
    EXPECT_EQ(style.stroke.miterLimit, 0.0);
    EXPECT_EQ(style.stroke.dash.count, 0);
    EXPECT_EQ(style.stroke.dash.offset, 0.0);
    for (double v : style.stroke.dash.values) EXPECT_EQ(v, 0.0);
}

TEST_F(PathStyleTest, ACopyOwnsItsColours) {
    PathStyle original;
    original.stroke.width = 2;
    original.stroke.dash.count = 2;
    original.stroke.dash.values[0] = 4;
    original.stroke.dash.values[1] = 2;
    original.stroke.dash.values[4] = 9;  // beyond the count, still a value of the style
    PathStyle copy(original);
    copy.fill.color = ArtColor(0.5);
    copy.stroke.color = ArtColor(0.25);
    EXPECT_EQ(original.fill.color.colorType(), ArtColor::NoneColorType);
    EXPECT_EQ(original.stroke.color.colorType(), ArtColor::NoneColorType);
    EXPECT_EQ(copy.fill.color.colorType(), ArtColor::GrayColorType);
    EXPECT_EQ(copy.stroke.dash.values[4], 9.0);

    PathStyle assigned;
    // Assignment copies as well: changing copy's fill afterwards leaves assigned at grey 0.5.
    assigned = copy;
    copy.fill.color = ArtColor(1.0);
    EXPECT_EQ(assigned.fill.color, ArtColor(0.5));
    EXPECT_EQ(assigned.stroke.width, 2.0);
    EXPECT_EQ(assigned.stroke.dash.values[1], 2.0);
}

TEST_F(PathStyleTest, AMapBuiltFromOneFlagSetsEveryNestedFlag) {
    for (bool all : {true, false}) {
        SCOPED_TRACE(all);
        // Fourteen named flags and the six dash values make the 20 checked; each must equal the
        // flag the map was built from, and a copy keeps the last dash flag.
        const PathStyle::Map map(all);
        const StrokeStyle::Map& s = map.stroke;
        std::vector<bool> flags{map.fillPaint,  map.fill.color, map.fill.overprint, map.strokePaint, map.evenOdd,
                                map.resolution, s.color,        s.overprint,        s.width,         s.cap,
                                s.join,         s.miterLimit,   s.dash.count,       s.dash.offset};
        for (bool v : s.dash.values) flags.push_back(v);
        EXPECT_EQ(flags.size(), 20u);
        for (bool f : flags) EXPECT_EQ(f, all);
        const PathStyle::Map copy(map);
        EXPECT_EQ(copy.stroke.dash.values[5], all);
    }
}

TEST_F(PathStyleTest, TheHostRecordOfCapsJoinsAndDashes) {
    const struct {
        std::int32_t cap, join;
        std::int16_t count;
        ASInt32 hostCap, hostJoin;
        ASInt16 hostCount;
    } cases[] = {
        {100, 100, 0, 0, 0, 0},     {110, 120, 2, 1, 2, 2},     {120, 110, 6, 2, 1, 6},
        {105, 99, 7, 0, 0, 6},      {-1, 130, 32767, 0, 0, 6},  {100, 100, -1, 0, 0, 0},
        {110, 110, -32768, 1, 1, 0},
    };
    // In these cases cap codes 100, 110 and 120 become 0, 1 and 2, join codes 100, 110 and 120
    // become 0, 2 and 1, and other codes become 0. The dash count is clamped into 0..6, so 7 and
    // 32767 give 6, and -1 and -32768 give 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        PathStyle style;
        style.stroke.cap = c.cap;
        style.stroke.join = c.join;
        style.stroke.dash.count = c.count;
        // All six dash values and the offset are handed over as floats whatever the count, so a
        // clamped count drops no value from the array.
        for (int i = 0; i < DashStyle::kMaxValues; ++i) style.stroke.dash.values[i] = 0.1 * (i + 1);
        style.stroke.dash.offset = 1.1;
        const AIPathStyle host = zel::aip::corePathStyleToHost(style);
        EXPECT_EQ(host.stroke.cap, c.hostCap);
        EXPECT_EQ(host.stroke.join, c.hostJoin);
        EXPECT_EQ(host.stroke.dash.length, c.hostCount);
        EXPECT_EQ(host.stroke.dash.offset, 1.1f);
        for (int i = 0; i < DashStyle::kMaxValues; ++i) EXPECT_EQ(host.stroke.dash.array[i], static_cast<float>(0.1 * (i + 1)));
    }
}

TEST_F(PathStyleTest, TheHostRecordOfPaintAndFlags) {
    PathStyle style;
    style.fillPaint = true;
    style.fill.color = ArtColor(0.25);
    style.fill.overprint = true;
    style.strokePaint = true;
    style.stroke.width = 1.5;
    style.stroke.miterLimit = 10;
    style.evenOdd = true;
    style.resolution = 1200;
    // The stroke colour is left unset and arrives as kNoneColor, while clip and lockClip arrive
    // false.
    const AIPathStyle host = zel::aip::corePathStyleToHost(style);
    EXPECT_TRUE(host.fillPaint);
    EXPECT_TRUE(host.strokePaint);
    EXPECT_EQ(host.fill.color.kind, kGrayColor);
    EXPECT_FLOAT_EQ(host.fill.color.c.g.gray, 0.25);
    EXPECT_TRUE(host.fill.overprint);
    EXPECT_EQ(host.stroke.color.kind, kNoneColor);
    EXPECT_FALSE(host.stroke.overprint);
    EXPECT_EQ(host.stroke.width, 1.5);
    EXPECT_EQ(host.stroke.miterLimit, 10);
    EXPECT_FALSE(host.clip);
    EXPECT_FALSE(host.lockClip);
    EXPECT_TRUE(host.evenOdd);
    EXPECT_EQ(host.resolution, 1200);
}

TEST_F(PathStyleTest, APathIsPaintedThroughItsHandle) {
    aihost::ArtSpec spec = artOfType(aihost::ArtType::Path);
    spec.properties.anchors = {{{0, 0}, {0, 0}, {0, 0}, false}, {{10, 0}, {10, 0}, {10, 0}, false}};
    const std::vector<AIArtHandle> handles = openWith({spec}, 2.0);
    // A public Art over the path's handle; pathArt() paints the document's path, which is read
    // back through the document spec.
    const zel::core::Art art(handles[0]);
    const struct {
        std::int16_t count;
        std::size_t dashes;
    } cases[] = {{2, 2}, {9, 6}, {-4, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        PathStyle style;
        style.fillPaint = true;
        style.fill.color = ArtColor(0.25);
        style.strokePaint = true;
        style.stroke.color = ArtColor(1.0);
        style.stroke.width = 3;
        style.stroke.cap = StrokeStyle::kRoundCap;
        style.stroke.join = StrokeStyle::kBevelJoin;
        // Counts 2, 9 and -4 give 2, 6 and 0 painted dashes, the same clamp into 0..6 as in the
        // host record.
        style.stroke.dash.count = c.count;
        for (double& v : style.stroke.dash.values) v = 4;
        art.pathArt()->setStyle(style);
        const aihost::PathStyle painted = aihost::Documents::of(host).spec(document).layers.at(0).art.at(0).properties.style;
        ASSERT_TRUE(painted.fill.has_value());
        EXPECT_FLOAT_EQ(painted.fill->color.red, 0.75);
        ASSERT_TRUE(painted.stroke.has_value());
        EXPECT_FLOAT_EQ(painted.stroke->color.green, 0);
        EXPECT_FLOAT_EQ(painted.strokeWidth, 1.5);  // document scale 2
        // kRoundCap arrives as cap 1 and kBevelJoin as join 2.
        EXPECT_EQ(painted.cap, 1);
        EXPECT_EQ(painted.join, 2);
        EXPECT_EQ(painted.dashes.size(), c.dashes);
    }
    // An empty handle paints nothing.
    zel::core::Art().pathArt()->setStyle(PathStyle());
}

TEST_F(PathStyleTest, CustomColourGradientAndPatternPaintRoundTripThroughTheHost) {
    document = host.newDocument(resourceDocument());
    auto& documents = aihost::Documents::of(host);
    auto& resources = aihost::Resources::of(host);
    const AIArtHandle handle =
        documents.artwork().findArt(documents.artwork().findLayer(documents.find(document)->layers.front())->group)->children.at(0);

    // The spot colour is had by name through the framework: the host answers its own colour.
    ArtColor spot(zel::core::wrapArtColor(zel::aip::ArtColor::fromRGB(1, 0, 0)));
    // makeSpot finds Signal in the document by name; tint 0.25 is what the custom colour read back
    // must carry.
    ASSERT_TRUE(spot.makeSpot("Signal", 0.25, 0));
    AIColor gradient{};
    gradient.kind = kGradientColor;
    // The gradient and pattern records point at the document's own resources, fetched by name.
    gradient.c.b = {resources.gradientNamed(document, "Ramp"), {3, 4}, 45, 120, {1, 0, 0, 1, 5, 6}, 10, 0.5};
    AIColor pattern{};
    pattern.kind = kPatternColor;
    pattern.c.p = {resources.patternNamed(document, "Dots"), 2, 30, {50, 200}, 15, 1, 5, 7, 9, {2, 0, 0, 2, 1, 1}};

    const zel::core::Art art(handle);
    const zel::aip::Art implArt(handle);
    const zel::aip::PathArt implPath(implArt);
    const struct {
        const char* what;
        ArtColor color;
        std::int32_t kind;
    } cases[] = {{"custom colour", spot, kCustomColor},
                 {"gradient", zel::core::wrapArtColor(zel::aip::ArtColor(gradient)), kGradientColor},
                 {"pattern", zel::core::wrapArtColor(zel::aip::ArtColor(pattern)), kPatternColor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PathStyle style;
        style.fillPaint = true;
        style.fill.color = c.color;
        style.strokePaint = true;
        style.stroke.color = c.color;
        style.stroke.width = 1;
        // Paints fill and stroke through the public handle, then reads the host record back
        // through a separate PathArt over the same handle.
        art.pathArt()->setStyle(style);
        AIPathStyle read{};
        implPath.style(read);
        // The colour the framework hands the host, whose gradient and pattern handles the values
        // read back must match.
        const AIColor sent = c.color.impl()->hostColor();
        for (const AIColor* got : {&read.fill.color, &read.stroke.color}) {
            ASSERT_EQ(got->kind, c.kind);
            switch (c.kind) {
                case kCustomColor:
                    // The custom colour read back is the document's own Signal, found by name.
                    EXPECT_EQ(got->c.c.color, documents.customColors().named(document, "Signal"));
                    EXPECT_FLOAT_EQ(got->c.c.tint, 0.25);
                    break;
                case kGradientColor:
                    EXPECT_EQ(got->c.b.gradient, sent.c.b.gradient);
                    EXPECT_EQ(got->c.b.gradientOrigin.h, 3);
                    EXPECT_EQ(got->c.b.gradientAngle, 45);
                    EXPECT_EQ(got->c.b.matrix.tx, 5);
                    EXPECT_EQ(got->c.b.hiliteLength, 0.5);
                    break;
                default:
                    EXPECT_EQ(got->c.p.pattern, sent.c.p.pattern);
                    EXPECT_EQ(got->c.p.scale.v, 200);
                    EXPECT_EQ(got->c.p.reflect, 1);
                    EXPECT_EQ(got->c.p.shearAxis, 9);
                    EXPECT_EQ(got->c.p.transform.a, 2);
                    break;
            }
        }
        // The framework reads the paint back as the colour it set.
        EXPECT_TRUE(zel::core::wrapArtColor(zel::aip::ArtColor(read.fill.color)) == c.color);
    }
}
