// Picture choice by UI scale and theme, PNG decoding and SVG rendering with their caches.
#include <memory>

#include "../picture_resources.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/GdiPlusBitmap.h"
#include "zel_pui/Sources/ui/SvgPicture.h"
#include "zel_pui/Sources/widgets/Button.h"

namespace {

using widgettest::Widgets;
using zel::aip::Color;
using zel::aip::Rect;
using zel::aip::Size;
using zel::pui::ImageWidget;
using zel::pui::PNGImageIDs;
using zel::pui::SVGImageIDs;

// A blue square in a 20 x 20 view box, so a rendering fills whatever box it is given.
const char* const kSquareSvg =
    "<svg viewBox=\"0 0 20 20\"><rect x=\"0\" y=\"0\" width=\"20\" height=\"20\" fill=\"#0000ff\"/></svg>";

// Installs picture resources: PNG ids 101 to 105 with widths 10, 15, 20, 30 and 40, the extra
// picture 201 of width 11, bytes that do not decode under 300, and the same SVG markup under 400
// and under 401, where 401 uses the type name SVG_.
class Pictures : public Widgets {
protected:
    void SetUp() override {
        Widgets::SetUp();
        // Each step's picture has its own width, so the chosen step shows in the bitmap.
        resources.add(101, 10);
        resources.add(102, 15);
        resources.add(103, 20);
        resources.add(104, 30);
        resources.add(105, 40);
        resources.add(201, 11);
        resources.addBytes(300, "not a picture");
        resources.addSvg(400, kSquareSvg);
        resources.addSvg(401, kSquareSvg, "SVG_");
        resources.install();
    }

    // Fills the five light slots in the order of the parameters. A zero leaves that step without a
    // picture.
    static PNGImageIDs lightIds(std::uint16_t x1, std::uint16_t x15 = 0, std::uint16_t x2 = 0, std::uint16_t x3 = 0,
                                std::uint16_t x4 = 0) {
        PNGImageIDs ids;
        ids.ids = {x1, x15, x2, x3, x4};
        return ids;
    }

    // Builds a button from the given PNG ids, and the unique_ptr owns it for the length of the
    // test.
    std::unique_ptr<zel::pui::Button> button(const PNGImageIDs& ids, const Rect& frame = Rect(0, 0, 20, 20)) {
        return std::unique_ptr<zel::pui::Button>(zel::pui::Button::ButtonWithImages(frame, ids, nullptr));
    }

    zel_test::PictureResources resources;
};

// The cases pin down which step a scale picks among the steps that have an id. 1.25 goes up to the
// 1.5 picture, 1.51 stays on the 1.5 picture, and 2.5 goes up to the 3 picture. With {101, 0,
// 103}, scale 1.5 falls back to the 1x picture rather than up to 2x.
TEST_F(Pictures, TheStepFollowsTheScaleAmongTheIdsThereAre) {
    struct Case {
        PNGImageIDs ids;
        double scale;
        unsigned width;
        double factor;
    } cases[] = {
        {lightIds(101, 102), 1.0, 10, 1.0},
        {lightIds(101, 102), 1.25, 15, 1.5},
        {lightIds(101, 102), 2.0, 15, 1.5},  // no 2x picture: the largest below
        {lightIds(101, 102, 103, 104, 105), 1.51, 15, 1.5},
        {lightIds(101, 102, 103, 104, 105), 2.5, 30, 3.0},
        {lightIds(101, 102, 103, 104, 105), 4.0, 40, 4.0},
        {lightIds(101, 0, 103), 1.5, 10, 1.0},
    };
    for (const Case& c : cases) {
        auto widget = button(c.ids);
        CGdiPlusBitmap* holder = nullptr;
        double factor = 0;
        // The picture and its factor come back through the references. The last argument is a
        // colour pointer, null here.
        ASSERT_TRUE(widget->lightImage(c.scale, holder, factor, nullptr)) << c.scale;
        EXPECT_EQ(holder->bitmap->GetWidth(), c.width) << c.scale;
        EXPECT_EQ(factor, c.factor) << c.scale;
    }
}

// The id array holds groups of five, one per variant: slots 0 to 4, 5 to 9, 10 to 14 and 15 to 19.
// Here only the first slot of each group is set, and the returned widths 10, 11, 20 and 30 show
// which group each getter read.
TEST_F(Pictures, EachVariantReadsItsOwnGroupOfIds) {
    PNGImageIDs ids;
    ids.ids[0] = 101;   // light
    ids.ids[5] = 201;   // dark
    ids.ids[10] = 103;  // light rollover
    ids.ids[15] = 104;  // dark rollover
    auto widget = button(ids);
    EXPECT_TRUE(widget->hasRolloverImage());
    CGdiPlusBitmap* holder = nullptr;
    double factor = 0;
    using Getter = bool (ImageWidget::*)(double, CGdiPlusBitmap*&, double&, const Color*);
    const std::pair<Getter, unsigned> getters[] = {{&ImageWidget::lightImage, 10},
                                                   {&ImageWidget::darkImage, 11},
                                                   {&ImageWidget::lightRolloverImage, 20},
                                                   {&ImageWidget::darkRolloverImage, 30}};
    for (const auto& [getter, width] : getters) {
        ASSERT_TRUE((widget.get()->*getter)(1.0, holder, factor, nullptr));
        EXPECT_EQ(holder->bitmap->GetWidth(), width);
    }
}

TEST_F(Pictures, NewPngIdsDropTheDecodedPictures) {
    auto widget = button(lightIds(101));
    CGdiPlusBitmap* holder = nullptr;
    double factor = 0;
    ASSERT_TRUE(widget->lightImage(1.0, holder, factor, nullptr));
    // New ids must not return the picture decoded from 101. The second call has to decode 103,
    // which has width 20.
    widget->setImageIDs(lightIds(103));
    ASSERT_TRUE(widget->lightImage(1.0, holder, factor, nullptr));
    EXPECT_EQ(holder->bitmap->GetWidth(), 20u);
}

TEST_F(Pictures, APictureThatDoesNotDecodeIsNoPicture) {
    CGdiPlusBitmapResource holder;
    // An undecodable resource, an unknown id and id 0 all fail, and the holder's bitmap stays
    // null.
    EXPECT_FALSE(zel::pui::loadPNGResource(300, &holder));
    EXPECT_EQ(holder.bitmap, nullptr);
    EXPECT_FALSE(zel::pui::loadPNGResource(999, &holder));
    EXPECT_FALSE(zel::pui::loadPNGResource(0, &holder));
    EXPECT_TRUE(zel::pui::loadPNGResource(101, &holder));

    auto widget = button(lightIds(300));
    CGdiPlusBitmap* out = nullptr;
    double factor = 0;
    EXPECT_FALSE(widget->lightImage(1.0, out, factor, nullptr));
    // A second call fails again, so the failed decode was not kept as a picture.
    EXPECT_FALSE(widget->lightImage(1.0, out, factor, nullptr));
    EXPECT_EQ(out, nullptr);
}

// Once any SVG id is set, SVG is used for every variant. The light variant has no SVG id, so it
// returns no picture instead of falling back to PNG 101.
TEST_F(Pictures, SvgIdsWinOverPngIdsEvenForAVariantWithoutOne) {
    auto widget = button(lightIds(101));
    SVGImageIDs svg;
    svg.ids[ImageWidget::kDark] = 400;
    widget->setSVGIDs(svg);
    CGdiPlusBitmap* holder = nullptr;
    double factor = 0;
    EXPECT_FALSE(widget->lightImage(1.0, holder, factor, nullptr));
    EXPECT_EQ(holder, nullptr);
    ASSERT_TRUE(widget->darkImage(1.5, holder, factor, nullptr));
    // An SVG renders at any scale, so the factor is the requested 1.5 itself rather than one of
    // the steps.
    EXPECT_EQ(factor, 1.5);
    EXPECT_EQ(holder->bitmap->GetWidth(), 30u);  // the 20-point frame at scale 1.5
    EXPECT_EQ(holder->bitmap->GetHeight(), 30u);
}

TEST_F(Pictures, RenderingsAreCachedByBackgroundBrightnessAndSize) {
    const Color grey(0.5, 0.5, 0.5, 1.0), white(1.0, 1.0, 1.0, 1.0);
    CGdiPlusBitmapResource* first = nullptr;
    // Renderings are cached per id: the same size, scale and background returns the very same
    // bitmap holder.
    ASSERT_TRUE(zel::pui::renderSVG(400, Size(10, 10), 1.0, &first, &grey));
    CGdiPlusBitmapResource* again = nullptr;
    ASSERT_TRUE(zel::pui::renderSVG(400, Size(10, 10), 1.0, &again, &grey));
    EXPECT_EQ(again, first);
    CGdiPlusBitmapResource* onWhite = nullptr;
    ASSERT_TRUE(zel::pui::renderSVG(400, Size(10, 10), 1.0, &onWhite, &white));
    EXPECT_NE(onWhite, first);
    // Another pixel size is another picture, not the first one stretched.
    CGdiPlusBitmapResource* larger = nullptr;
    ASSERT_TRUE(zel::pui::renderSVG(400, Size(10, 10), 2.0, &larger, &grey));
    EXPECT_NE(larger, first);
    EXPECT_EQ(larger->bitmap->GetWidth(), 20u);
    // Id 400 has three cached renderings: grey at 1x, white at 1x and grey at 2x.
    EXPECT_EQ(zel::pui::uiGlobals()->svgPictures->cache.at(400).size(), 3u);

    // New SVG ids on a widget leave the plug-in's renderings alone.
    auto widget = button(PNGImageIDs{});
    SVGImageIDs svg;
    svg.ids[ImageWidget::kLight] = 401;
    widget->setSVGIDs(svg);
    EXPECT_EQ(zel::pui::uiGlobals()->svgPictures->cache.at(400).size(), 3u);
}

TEST_F(Pictures, SvgMarkupIsFoundUnderEachTypeNameOrNotAtAll) {
    CGdiPlusBitmapResource* out = nullptr;
    // The markup of 401 is found under the SVG_ type name.
    EXPECT_TRUE(zel::pui::renderSVG(401, Size(8, 8), 1.0, &out, nullptr));
    CGdiPlusBitmapResource* untouched = out;
    // An unknown id, id 0 and a null output pointer all fail, and out keeps the earlier rendering
    // unchanged.
    EXPECT_FALSE(zel::pui::renderSVG(402, Size(8, 8), 1.0, &out, nullptr));
    EXPECT_FALSE(zel::pui::renderSVG(0, Size(8, 8), 1.0, &out, nullptr));
    EXPECT_FALSE(zel::pui::renderSVG(400, Size(8, 8), 1.0, nullptr, nullptr));
    EXPECT_EQ(out, untouched);
}

// The quit is posted before rendering, so the rendering's message loop meets it. Draining the
// queue afterwards must find exactly one WM_QUIT, still carrying the code 7.
TEST_F(Pictures, AQuitMetWhileTheBrowserLoadsIsPostedAgainOnce) {
    PostQuitMessage(7);
    CGdiPlusBitmapResource* out = nullptr;
    ASSERT_TRUE(zel::pui::renderSVG(400, Size(8, 8), 1.0, &out, nullptr));
    int quits = 0;
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ++quits;
            EXPECT_EQ(message.wParam, 7u);
        }
    }
    EXPECT_EQ(quits, 1);
}

TEST_F(Pictures, ARenderedSvgShowsThePictureOnTheBackground) {
    auto widget = button(PNGImageIDs{}, Rect(0, 0, 20, 20));
    SVGImageIDs svg;
    svg.ids[ImageWidget::kLight] = svg.ids[ImageWidget::kDark] = 400;
    widget->setSVGIDs(svg);
    window->addWidget(widget.get());
    win32::testing::repaint(view());
    const win32::testing::Pixels pixels = win32::testing::snapshotPixels(view());
    const RECT rect = controlRect(*widget);
    // The mask drops the top byte of the pixel, and the centre of the control must show the blue
    // of the square.
    EXPECT_EQ(pixels.at((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2) & 0xFFFFFF, 0x0000FFu);
    window->removeWidget(widget.get());
}

}  // namespace
