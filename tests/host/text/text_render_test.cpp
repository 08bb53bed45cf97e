// Text frames in pictures: a point frame shows every line of its text where the layout puts
// it, uncut; an area frame shows its first line inside its box, cut at the box; a chain's
// frames show their own parts and overflow is not drawn.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
    const char* tmp = std::getenv("ZEL_TEST_TMP");
    const fs::path folder = fs::path(tmp ? tmp : fs::temp_directory_path().string()) / "text_render_test";
    fs::create_directories(folder);
    const fs::path path = folder / "frames.png";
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
    // Point text is not cut: the long line runs on to the right (40 characters of 6), nothing
    // lies above it, and after an empty first line the text is one line pitch (14.4) lower.
    EXPECT_GT(inkIn(picture.get(), 201, 450, 340, 470), 0);
    EXPECT_EQ(inkIn(picture.get(), 350, 440, 400, 470), 0);  // the last glyph is wider than its advance
    EXPECT_EQ(inkIn(picture.get(), 100, 471, 200, 500), 0);
    EXPECT_GT(inkIn(picture.get(), 100, 380, 200, 399), 0);
}

}  // namespace
