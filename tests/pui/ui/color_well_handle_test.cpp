// The colour well handle: what an empty handle answers, which colours setColor takes (a
// pattern none, a gradient its first stop), the value-changed callback it keeps a copy of,
// and the factory's handle for a platform well.
#include <aihost/documents.h>
#include <aihost/resources.h>

#include "core/Callback.h"
#include "core/color/ArtColor.h"
#include "core/detail/Bridge.h"
#include "core/ui/ColorWell.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"
#include "zel_pui/Sources/widgets/ColorWell.h"

namespace {

using zel::core::ArtColor;
using zel::core::ColorWell;
using zel::core::Rect;

// Builds an RGB colour record with kind kThreeColor and the three given channels.
AIColor rgbRecord(AIReal r, AIReal g, AIReal b) {
    AIColor color{};
    color.kind = kThreeColor;
    color.c.rgb = {r, g, b};
    return color;
}

class ColorWellHandle : public widgettest::Widgets {};

TEST_F(ColorWellHandle, AnEmptyHandleIsBlackAndDoesNothing) {
    ColorWell empty;
    const ArtColor color = empty.color();
    // The empty handle answers a gray colour with gray channel 1.0, ignores setColor, keeps no
    // callback and has nothing to duplicate.
    EXPECT_EQ(color.colorType(), ArtColor::GrayColorType);
    EXPECT_EQ(color.channels().gray, 1.0);
    empty.setColor(ArtColor(0.5));
    EXPECT_EQ(empty.valueChangedCallback(), nullptr);
    EXPECT_EQ(empty.duplicate(), nullptr);
}

TEST_F(ColorWellHandle, SetColorTakesAModelColourAGradientsFirstStopAndNoPattern) {
    aihost::DocumentSpec spec;
    // The document gets one gradient, "Sunset", whose first stop is red and whose last is blue.
    // The gradient colour record below refers to it by name lookup.
    spec.gradients = {{"Sunset", 0, {{50, 0, rgbRecord(1, 0, 0), 1}, {50, 100, rgbRecord(0, 0, 1), 1}}}};
    const AIDocumentHandle document = host.newDocument(spec);
    AIColor gradient{};
    gradient.kind = kGradientColor;
    gradient.c.b.gradient = aihost::Resources::of(host).gradientNamed(document, "Sunset");
    // A pattern record with no pattern set is enough to take the pattern path.
    AIColor pattern{};
    pattern.kind = kPatternColor;

    ColorWell well(Rect(0, 0, 40, 20), ArtColor(0.25));
    EXPECT_EQ(well.type(), 60);
    // setColor ignores a pattern colour, so the well keeps its 0.25 gray.
    well.setColor(zel::core::wrapArtColor(zel::aip::ArtColor(pattern)));
    EXPECT_EQ(well.color().colorType(), ArtColor::GrayColorType) << "a pattern changes nothing";
    EXPECT_NEAR(well.color().channels().gray, 0.25, 1e-9);

    // For a gradient, the well takes the first stop's colour: red, with blue at 0.
    well.setColor(zel::core::wrapArtColor(zel::aip::ArtColor(gradient)));
    const ArtColor first = well.color();
    ASSERT_EQ(first.colorType(), ArtColor::RGBColorType);
    EXPECT_NEAR(first.channels().rgb.red, 1, 1e-6);
    EXPECT_NEAR(first.channels().rgb.blue, 0, 1e-6);

    // A default ArtColor is a none colour, and the well accepts it.
    well.setColor(ArtColor());
    EXPECT_EQ(well.color().colorType(), ArtColor::NoneColorType);
}

TEST_F(ColorWellHandle, TheCallbackIsACopyAndTheFactoryWrapsAPlatformWell) {
    ColorWell well(Rect(0, 0, 40, 20), ArtColor(0.5));
    int ran = 0;
    {
        std::unique_ptr<zel::core::Callback> callback(widgettest::counting(ran));
        // The callback object is destroyed at the end of this block, so the count reaching 1 shows
        // the well ran a copy of its own.
        well.setValueChangedCallback(*callback);
    }
    well.valueChanged();
    EXPECT_EQ(ran, 1);

    const std::unique_ptr<zel::core::Widget> copy(well.duplicate());
    ASSERT_NE(dynamic_cast<ColorWell*>(copy.get()), nullptr);
    // The duplicate is a colour well of its own that keeps the 0.5 gray.
    EXPECT_NEAR(static_cast<ColorWell*>(copy.get())->color().channels().gray, 0.5, 1e-9);

    zel::core::Widget* handle = nullptr;
    zel::core::__IntWidgetContainer* container = nullptr;
    ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(&well), &handle, &container));
    std::unique_ptr<zel::core::Widget> made(handle);
    zel::core::attachContainer(*made, container);
    ASSERT_NE(dynamic_cast<ColorWell*>(made.get()), nullptr);
    EXPECT_TRUE(*made == well);
}

}  // namespace
