// Text frames in pictures: a point frame shows every line of its text from where the layout
// starts it, uncut, each line one string in the font's own advances; an area frame shows its
// first line inside its box, cut at the box; a chain's frames show their own parts and
// overflow is not drawn; text cairo would refuse is drawn all the same.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <iterator>
#include <string>
#include <vector>

#include <aihost/render.h>

#include "../test_support.h"
#include "text_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace aihost;
using hosttest::textFrame;

ArtSpec at(ArtSpec frame, AIReal h, AIReal v) {
    frame.properties.frame.anchor = {h, v};
    return frame;
}

// Dark pixels (text is black; outlines are mid grey) in a rectangle of the document, on a
// page of the upright artboard (612 x 792, its top at 792).
int inkIn(cairo_surface_t* picture, double left, double bottom, double right, double top) {
    cairo_surface_flush(picture);
    const unsigned char* data = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    int dark = 0;
    for (int y = static_cast<int>(792 - top); y < static_cast<int>(792 - bottom); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            if (((pixel >> 16) & 0xff) < 100 && ((pixel >> 8) & 0xff) < 100 && (pixel & 0xff) < 100) ++dark;
        }
    return dark;
}

fs::path pictureFolder() {
    const char* tmp = std::getenv("ZEL_TEST_TMP");
    const fs::path folder = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "text_render_test";
    fs::create_directories(folder);
    return folder;
}

TEST(TextRenderTest, FramesShowTheFirstLineOfTheirOwnTextInsideTheirBox) {
    DocumentSpec document;
    document.artboards = hosttest::uprightArtboard();
    const std::u16string wide(40, u'M');
    document.layers[0].art = {
        at(textFrame(u"MMMM"), 100, 700),
        at(textFrame(u""), 100, 650),
        at(textFrame(u"MMMMMMMMMM", FrameKind::Area, 3, "c", 0), 100, 600),
        at(textFrame(u"", FrameKind::Area, 3, "c", 1), 100, 550),
        at(textFrame(u"", FrameKind::Area, 0, "c", 2), 100, 500),  // only overflow reaches it
        at(textFrame(wide), 100, 450),
        at(textFrame(u"\rMMMM"), 100, 400),  // an empty first line
    };
    const fs::path path = pictureFolder() / "frames.png";
    renderDocument(document, path.string());
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
    ASSERT_EQ(cairo_surface_status(picture.get()), CAIRO_STATUS_SUCCESS);

    const struct {
        const char* what;
        double v;  // the box's bottom; boxes are 100 x 20 from h 100
        bool inked;
    } rows[] = {
        {"text", 700, true},
        {"no text", 650, false},
        {"a chain's first frame", 600, true},
        {"the next one, its part", 550, true},
        {"the last, holding only overflow", 500, false},
        {"a line longer than the box", 450, true},
        {"a first line that is empty", 400, false},
    };
    for (const auto& row : rows) {
        const int ink = inkIn(picture.get(), 101, row.v + 1, 199, row.v + 19);
        EXPECT_EQ(ink > 0, row.inked) << row.what << ": " << ink;
    }
    // Point text is not cut: the long line runs on to the right, past where the host's half-em
    // advances end it (40 characters of 6), as the font's wider M takes it; nothing lies above
    // it, and after an empty first line the text is one line pitch (14.4) lower.
    EXPECT_GT(inkIn(picture.get(), 201, 450, 340, 470), 0);
    EXPECT_GT(inkIn(picture.get(), 350, 440, 400, 470), 0);
    EXPECT_EQ(inkIn(picture.get(), 100, 471, 200, 500), 0);
    EXPECT_GT(inkIn(picture.get(), 100, 380, 200, 399), 0);
}

// Each character of the frame in the size given.
ArtSpec sized(ArtSpec frame, std::size_t from, std::size_t to, const char* size) {
    for (std::size_t i = from; i < to; ++i)
        frame.properties.frame.story.characters[i].change([size](TextLook& look) { look.features.values[6] = size; });
    return frame;
}

// Each line is one run from the layout's start of the line; a change of size starts another
// run, which goes on where the one before it ended, not where the host's advances would put it.
TEST(TextRenderTest, EachLineIsOneStringFromWhereTheLayoutStartsIt) {
    DocumentSpec document;
    document.artboards = hosttest::uprightArtboard();
    // Drawn last to first: the two lines first.
    document.layers[0].art = {sized(at(textFrame(u"Big small"), 100, 500), 0, 3, "20"),
                              at(textFrame(u"Spring Poster Sale\rDejaVu Sans"), 100, 700)};
    std::vector<DrawnText> drawn;
    renderDocument(document, (pictureFolder() / "runs.png").string(), {.drawnTexts = &drawn});
    ASSERT_EQ(drawn.size(), 4u);
    const struct {
        std::string text;
        AIReal h, v, size;
    } expected[] = {{"Spring Poster Sale", 100, 700, 12}, {"DejaVu Sans", 100, 700 - 14.4, 12}, {"Big", 100, 500, 20}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(drawn[i].text, expected[i].text);
        // The drawing library keeps its points in 1/256 of a unit.
        EXPECT_NEAR(drawn[i].start.h, expected[i].h, 1.0 / 256) << drawn[i].text;
        EXPECT_NEAR(drawn[i].start.v, expected[i].v, 1.0 / 256) << drawn[i].text;
        EXPECT_EQ(drawn[i].size, expected[i].size) << drawn[i].text;
        EXPECT_EQ(drawn[i].font, "");
    }
    EXPECT_EQ(drawn[3].text, " small");
    EXPECT_EQ(drawn[3].size, 12);
    EXPECT_DOUBLE_EQ(drawn[3].start.v, 500);
    // "Big" at 20 points is wider in the font than three half-em advances (30).
    EXPECT_GT(drawn[3].start.h, 130);
}

// cairo refuses noncharacters and lone surrogates; each shows as the replacement character,
// and controls inside a line as spaces, in both picture formats.
TEST(TextRenderTest, TextCairoWouldRefuseIsDrawnWithTheReplacementCharacter) {
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        const char* what;
        std::u16string text;
        std::string drawn;
    } cases[] = {
        {"U+FFFE", u"A\uFFFEB", "A" + replacement + "B"},
        {"U+FFFF", u"\uFFFF", replacement},
        {"U+FDD0", u"x\uFDD0", "x" + replacement},
        {"U+10FFFF", u"\U0010FFFF!", replacement + "!"},
        {"a lone surrogate", std::u16string(u"a") + char16_t(0xD800) + u"b", "a" + replacement + "b"},
        {"a tab and a line feed", u"a\tb\nc", "a b c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentSpec document;
        document.artboards = hosttest::uprightArtboard();
        document.layers[0].art = {at(textFrame(c.text), 100, 700)};
        for (const char* file : {"refused.png", "refused.svg"}) {
            std::vector<DrawnText> drawn;
            ASSERT_NO_THROW(renderDocument(document, (pictureFolder() / file).string(), {.drawnTexts = &drawn}));
            ASSERT_EQ(drawn.size(), 1u);
            EXPECT_EQ(drawn[0].text, c.drawn);
        }
    }
}

}  // namespace

