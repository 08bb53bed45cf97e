// Pictures of documents: the sample drawn to PNG is read back pixel by pixel (page, styled
// path, placed box, hidden layers, resolution, point text in its colour, lines and justification), to
// SVG as a picture of paths, and a file name of no picture format or a file that cannot be
// written is refused.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <aihost/colors.h>
#include <aihost/document_file.h>
#include <aihost/render.h>
#include "support/source_tree.h"
#include "art_fixture.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using aihost::DocumentSpec;

const fs::path kSample = testsupport::sourceTree() / "host/samples/tagged.json";

struct Rgb {
    int red, green, blue;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kPlacedGrey{217, 217, 217};
constexpr Rgb kLogoBlue{51, 102, 204};  // the sample's filled path: 0.2, 0.4, 0.8

// A PNG read back.
class Picture {
public:
    explicit Picture(const fs::path& path)
        : surface_(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy) {}
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    // The colour at a point of the document whose page's upper left is (left, top).
    Rgb at(double h, double v, double left = 0, double top = 792) const {
        cairo_surface_flush(surface_.get());
        const int x = static_cast<int>(h - left), y = static_cast<int>(top - v);
        const unsigned char* row = cairo_image_surface_get_data(surface_.get()) +
                                   static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
                static_cast<int>(pixel & 0xff)};
    }

private:
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = hosttest::freshFolder("render_test");
        sample = aihost::readDocumentFile(kSample.string());
        sample.artboards = hosttest::uprightArtboard();
    }
    // The sample's layers by title.
    aihost::LayerSpec& layer(const std::string& title) {
        for (aihost::LayerSpec& l : sample.layers)
            if (l.properties.title == title) return l;
        throw std::out_of_range(title);
    }
    Picture render(const DocumentSpec& document, const std::string& name) {
        const fs::path path = folder / name;
        fs::remove(path);
        aihost::renderDocument(document, path.string());
        return Picture(path);
    }
    fs::path folder;
    DocumentSpec sample;
};

TEST_F(RenderTest, ThePngIsTheArtboardWithTheVisibleLayersBackToFront) {
    const Picture picture = render(sample, "tagged.png");
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.width(), 612);
    EXPECT_EQ(picture.height(), 792);
    EXPECT_EQ(picture.at(2, 790), kWhite);
    EXPECT_EQ(picture.at(150, 505), kLogoBlue);
    // The sublayer's placed box (396..576 by 120..300), in front of its parent layer's art.
    EXPECT_EQ(picture.at(480, 210), kPlacedGrey);
    // The hidden layer's dashed rule (from 36 to 576 at 700, dashes 4 and 2) is not there.
    EXPECT_EQ(picture.at(37, 700), kWhite);
}

// At 144 dots per inch each point is two pixels across and two down.
TEST_F(RenderTest, ThePngHasTheResolutionAskedFor) {
    const fs::path path = folder / "tagged-144.png";
    aihost::renderDocument(sample, path.string(), {.dpi = 144});
    const Picture picture(path);
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.width(), 2 * 612);
    EXPECT_EQ(picture.height(), 2 * 792);
    EXPECT_EQ(picture.at(2 * 150, 2 * 505, 0, 2 * 792), kLogoBlue);
    EXPECT_EQ(picture.at(2 * 480, 2 * 210, 0, 2 * 792), kPlacedGrey);
}

TEST_F(RenderTest, WhatHiddenLayersHoldIsDrawnOnceTheyAreShownAndNothingCoversIt) {
    layer("Notes").properties.visible = true;
    layer("Artwork").sublayers.at(0).properties.visible = false;  // the placed box
    const Picture picture = render(sample, "shown.png");
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.at(2, 790), kWhite);
    EXPECT_NE(picture.at(37, 700), kWhite);
    EXPECT_EQ(picture.at(150, 505), kLogoBlue);
}

TEST_F(RenderTest, WithoutAnArtboardThePageIsTheVisibleArtAndAMargin) {
    sample.artboards.clear();
    layer("Artwork").sublayers.at(0).properties.visible = false;
    // Left: the text frames at 36; right and top: the path's control points (220, 540);
    // bottom: the text frame at 36. A margin of 36 around.
    const Picture picture = render(sample, "no-artboard.png");
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.width(), 220 - 36 + 72);
    EXPECT_EQ(picture.height(), 540 - 36 + 72);
    EXPECT_EQ(picture.at(1, 575, 0, 576), kWhite);
    EXPECT_EQ(picture.at(150, 505, 0, 576), kLogoBlue);
}

TEST_F(RenderTest, TheSvgIsAPictureOfPaths) {
    const fs::path path = folder / "tagged.svg";
    aihost::renderDocument(sample, path.string());
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    const std::string svg = content.str();
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << svg.substr(0, 80);
    EXPECT_NE(svg.find("<path"), std::string::npos);
}

TEST_F(RenderTest, AFileOfNoPictureFormatOrThatCannotBeWrittenIsRefused) {
    const struct {
        fs::path path;
        std::string complaint;
    } rows[] = {
        {folder / "tagged.gif", "not a .png or .svg file"},
        {folder / "png", "not a .png or .svg file"},
        {folder / ".png", "not a .png or .svg file"},
        {folder / "missing" / "tagged.png", "cannot render"},
        {folder / "missing" / "tagged.svg", "cannot render"},
    };
    for (const auto& row : rows) {
        fs::remove(row.path);
        try {
            aihost::renderDocument(sample, row.path.string());
            ADD_FAILURE() << row.path << " was rendered";
        } catch (const aihost::RenderError& e) {
            EXPECT_NE(std::string(e.what()).find(row.complaint), std::string::npos) << e.what();
        }
        EXPECT_FALSE(fs::exists(row.path)) << row.path;
    }
}

}  // namespace

namespace {

// A square of (h, v) to (h + 100, v + 100) filled with the paint.
aihost::ArtSpec filledSquare(AIReal h, AIReal v, const aihost::Paint& paint) {
    aihost::ArtSpec square;
    square.properties.type = aihost::ArtType::Path;
    for (const auto& [x, y] : {std::pair{h, v}, {h + 100, v}, {h + 100, v + 100}, {h, v + 100}})
        square.properties.anchors.push_back({{x, y}, {x, y}, {x, y}, true});
    square.properties.closed = true;
    square.properties.style.fill = paint;
    return square;
}

aihost::Paint resourcePaint(aihost::PaintKind kind, const std::string& name, AIReal tint = 0) {
    aihost::Paint paint;
    paint.kind = kind;
    paint.resource = name;
    paint.tint = tint;
    return paint;
}

}  // namespace

// A new document's artboard hangs below the artwork's origin. The picture of the document
// also shows art above the artboard, on grey pasteboard, while a print is the artboard.
TEST_F(RenderTest, ArtBeyondTheArtboardShowsOnThePasteboardButIsNotPrinted) {
    DocumentSpec document;
    aihost::ArtSpec above = hosttest::namedArt(aihost::ArtType::Placed, "above");
    above.properties.bounds = {10, 60, 110, 20};  // 20 to 60 points above the artboard's top
    aihost::ArtSpec on = hosttest::namedArt(aihost::ArtType::Placed, "on");
    on.properties.bounds = {10, -20, 110, -60};
    document.layers[0].art = {above, on};
    constexpr Rgb kPasteboard{230, 230, 230};

    const Picture whole = render(document, "whole.png");
    ASSERT_TRUE(whole.ok());
    // The artboard, and the art beyond it with 36 points around it.
    const double left = 10 - 36, top = 60 + 36;
    EXPECT_EQ(whole.width(), 612 - left);
    EXPECT_EQ(whole.height(), 792 + top);
    EXPECT_EQ(whole.at(50, 40, left, top), kPlacedGrey);
    EXPECT_EQ(whole.at(50, -40, left, top), kPlacedGrey);
    EXPECT_EQ(whole.at(300, 40, left, top), kPasteboard);
    EXPECT_EQ(whole.at(-10, -40, left, top), kPasteboard);
    EXPECT_EQ(whole.at(300, -40, left, top), kWhite);

    const fs::path printed = folder / "printed.png";
    aihost::renderDocument(document, printed.string(), {.area = aihost::RenderArea::Artboard});
    const Picture artboard(printed);
    ASSERT_TRUE(artboard.ok());
    EXPECT_EQ(artboard.height(), 792);
    EXPECT_EQ(artboard.at(50, -40, 0, 0), kPlacedGrey);
}

TEST_F(RenderTest, ResourcePaintShowsItsColourOrItsDocumentedStandIn) {
    using aihost::PaintKind;
    DocumentSpec document;
    document.artboards = hosttest::uprightArtboard();
    document.customColors = {{"Blue", aihost::CustomColorKind::ThreeColor, {0, 0, 1, 0}, 0},
                             {"Cyan", aihost::CustomColorKind::FourColor, {1, 0, 0, 0}, 0}};
    AIColor white{}, black{};
    white.kind = black.kind = kGrayColor;
    black.c.g.gray = 1;
    document.gradients = {{"Ramp", 0, {{50, 0, white, 1}, {50, 100, black, 1}}}};
    document.patterns = {{"Dots", aihost::PatternKind::Pattern, std::nullopt}};
    const struct {
        aihost::Paint paint;
        Rgb shown;
    } cases[] = {
        {resourcePaint(PaintKind::Custom, "Blue"), {0, 0, 255}},
        {resourcePaint(PaintKind::Custom, "Blue", 0.5), {127, 127, 255}},  // half tint: halfway to white
        {resourcePaint(PaintKind::Custom, "Cyan"), {0, 255, 255}},
        {resourcePaint(PaintKind::Gradient, "Ramp"), {127, 127, 127}},  // the colour halfway along
        {resourcePaint(PaintKind::Pattern, "Dots"), {127, 127, 127}},   // tiles are not drawn
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        document.layers[0].art.push_back(filledSquare(20 + 110 * static_cast<AIReal>(i), 100, cases[i].paint));
    const Picture picture = render(document, "resource_paint.png");
    ASSERT_TRUE(picture.ok());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Rgb got = picture.at(70 + 110 * static_cast<double>(i), 150);
        EXPECT_NEAR(got.red, cases[i].shown.red, 1);
        EXPECT_NEAR(got.green, cases[i].shown.green, 1);
        EXPECT_NEAR(got.blue, cases[i].shown.blue, 1);
    }
}

namespace {

// A point text frame of 40 pt characters filled in the text engine's stored form of an RGB
// paint ("5 <red> <green> <blue>"), justified by the host's code (0 left, 1 right, 2 centre).
aihost::ArtSpec pointText(const std::u16string& text, AIRealPoint anchor, const std::string& fill, int justification) {
    aihost::ArtSpec art;
    art.properties.type = aihost::ArtType::TextFrame;
    aihost::TextFrame& frame = art.properties.frame;
    frame.anchor = anchor;
    frame.story.text = text;
    aihost::TextLook look;
    look.features.values[6] = "40";    // size
    look.features.values[59] = fill;   // fill colour
    look.paragraph.values[5] = std::to_string(justification);
    frame.story.characters.assign(text.size(), aihost::TextCharacter(look));
    return art;
}

}  // namespace

// Glyphs of 40 pt advance 20 and rise 30 above the baseline: a full block inks its box's
// middle (and a little beyond its right edge). Right-justified text ends at the anchor,
// left-justified text starts there, centred text straddles it.
TEST_F(RenderTest, PointTextIsDrawnInItsColourWhereItsJustificationPutsIt) {
    const struct {
        const char* what;
        int justification;
        double inkH, blankH;
    } cases[] = {{"right", 1, 290, 335}, {"left", 0, 310, 275}, {"centre", 2, 300, 335}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layer("Artwork").art.clear();
        DocumentSpec document = sample;
        document.layers.front().art.push_back(pointText(u"\u2588", {300, 620}, "5 1 0 0", c.justification));
        const Picture picture = render(document, std::string("text-") + c.what + ".png");
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.at(c.inkH, 630), (Rgb{255, 0, 0}));
        EXPECT_EQ(picture.at(c.blankH, 630), kWhite);
    }
}

TEST_F(RenderTest, EachLineOfPointTextIsDrawnOneLinePitchBelowTheLast) {
    layer("Artwork").art.clear();
    sample.layers.front().art.push_back(pointText(u"\u2588\r\u2588", {300, 620}, "5 0 0 1", 0));
    const Picture picture = render(sample, "text-lines.png");
    ASSERT_TRUE(picture.ok());
    EXPECT_EQ(picture.at(310, 630), (Rgb{0, 0, 255}));
    EXPECT_EQ(picture.at(310, 630 - 48), (Rgb{0, 0, 255}));  // 1.2 × 40 below
    EXPECT_EQ(picture.at(340, 630 - 48), kWhite);
    EXPECT_EQ(picture.at(310, 540), kWhite);  // below the second line
}

namespace {

// A red line from (36, 400) to (300, 400), 4 points wide, with the dashes given.
aihost::ArtSpec dashedLine(std::vector<AIReal> dashes) {
    aihost::ArtSpec line;
    line.properties.type = aihost::ArtType::Path;
    for (const AIReal h : {36.0, 300.0}) line.properties.anchors.push_back({{h, 400}, {h, 400}, {h, 400}, true});
    line.properties.style.stroke = aihost::Color{1, 0, 0};
    line.properties.style.strokeWidth = 4;
    line.properties.style.dashes = std::move(dashes);
    return line;
}

}  // namespace

// Cairo takes such art for an error and then draws nothing more: it is drawn on the host's
// terms (solid, or not at all) and the art in front of it still shows.
TEST_F(RenderTest, ArtCairoWouldRefuseIsDrawnOnTheHostsTermsAndTheRestStillShows) {
    aihost::ArtSpec sizeZeroText = pointText(u"\u2588", {300, 620}, "5 1 0 0", 0);
    sizeZeroText.properties.frame.story.characters[0].change([](aihost::TextLook& look) { look.features.values[6] = "0"; });
    const struct {
        const char* what;
        aihost::ArtSpec art;
        bool redLine;
    } cases[] = {
        {"dashes all zero", dashedLine({0, 0}), true},
        {"a negative dash", dashedLine({-1, 2}), true},
        {"a dash not a number", dashedLine({std::nan(""), 2}), true},
        {"text of size 0", sizeZeroText, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        layer("Artwork").art.push_back(c.art);  // last in the list: drawn first, behind the rest
        const Picture picture = render(sample, "refused.png");
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.at(150, 505), kLogoBlue);
        if (c.redLine) { EXPECT_EQ(picture.at(100, 400), (Rgb{255, 0, 0})); }
        aihost::renderDocument(sample, (folder / "refused.svg").string());
        std::ifstream in(folder / "refused.svg");
        std::stringstream svg;
        svg << in.rdbuf();
        EXPECT_NE(svg.str().find("<path"), std::string::npos);
        layer("Artwork").art.pop_back();
    }
}
