// Colour wells and colour text: what a drag of each kind of colour carries, when a drag
// starts at all, what each dropped text does to a well (hostile ones included), and what
// the swatch paints.
#include <cmath>

#include "pui/widgets/color_well_fixture.h"
#include "pui/widgets/draw_record_lines.h"

namespace {

using widgettest::modelValues;
using zel::aip::ArtColor;
using zel::pui::ColorWell;

// Turns hue degrees into the radians the model keeps: 120° is 2 * kPi / 3.
constexpr double kPi = 3.14159265358979323846;
// A row type meaning the drop leaves the well's colour alone and fires no event; it is only
// compared with the rows' own types, never passed to a well.
constexpr std::int32_t kKept = -1;

// A colour with a zeroed record and only its kind set to pattern; the drag rows use it as the
// colour that has no text form.
ArtColor pattern() {
    AIColor record{};
    record.kind = kPatternColor;
    return ArtColor(record);
}

// Takes everything from ColorWells: each well and label made through it is removed and deleted at
// teardown, which also expects no modal event left unanswered.
class ColorWellTexts : public widgettest::ColorWells {};

// dropOn must be armed before pressAndMove, because the drag runs a modal loop that only ends when
// the driver drops on the label. Each source is a fresh well, so its change count starts at zero.
TEST_F(ColorWellTexts, EachKindOfColourDragsAsItsText) {
    const struct {
        ArtColor color;
        const char* text;
    } rows[] = {
        {ArtColor::fromRGB(1, 0, 0), "RGB(255,0,0)"},
        {ArtColor(0.5), "Gray(50%)"},
        {ArtColor(0, 1, 1, 0.25), "CMYK(0%,100%,100%,25%)"},
        {ArtColor::fromHSB(2 * kPi / 3, 0.5, 0.75), "HSB(120\u00b0,50%,75%)"},
        // Lab's a and b go with 128 added, each held within its range.
        {ArtColor::fromLab(54.3, 80.8, -69.9), "Lab(54,209,58)"},
        {ArtColor::fromLab(120, 150, -200), "Lab(100,255,0)"},
        {ArtColor(), "None"},
    };
    // One label collects every row's drop, so after all rows it holds exactly one text per row,
    // which the final size check confirms.
    zel::pui::Label* target = dropTarget();
    for (const auto& row : rows) {
        ColorWell* source = well(row.color);
        source->setDraggable(true);
        dropOn(target);
        pressAndMove(source, {4, 4}, {10, 10});
        ASSERT_FALSE(dropped.empty()) << row.text;
        EXPECT_EQ(dropped.back(), row.text);
        EXPECT_EQ(changes[source], 0) << "a drag changes nothing of its source";
    }
    // Catches a row that dropped twice, which the per-row check of only the last text would miss.
    EXPECT_EQ(dropped.size(), std::size(rows));
}

// Every press is at (4, 4): (6, 6) is two points each way and drags, (5, 5) is one each way and
// does not, and (60, 4) or (4, 18) move along one axis only, so no drag whatever the distance.
TEST_F(ColorWellTexts, ADragStartsOnlyFromAPressMovedTwoPointsAcrossAndDown) {
    const struct {
        const char* what;
        ArtColor color;
        bool draggable;
        POINT to;
        bool drags;
    } rows[] = {
        {"diagonal", ArtColor(0.5), true, {6, 6}, true},
        {"only across, however far", ArtColor(0.5), true, {60, 4}, false},
        {"only down", ArtColor(0.5), true, {4, 18}, false},
        {"one point each way", ArtColor(0.5), true, {5, 5}, false},
        {"not draggable", ArtColor(0.5), false, {10, 10}, false},
        {"a pattern has no text", pattern(), true, {10, 10}, false},
    };
    for (const auto& row : rows) {
        ColorWell* source = well(row.color);
        source->setDraggable(row.draggable);
        // No drop is armed here, so a drag that starts leaves its modal loop unanswered, and the
        // driver records that as an event.
        pressAndMove(source, {4, 4}, row.to);
        // An unanswered drag is recorded by the modal driver: that is the drag starting.
        EXPECT_EQ(!win32::testing::modalEvents().empty(), row.drags) << row.what;
        // Clears that record so the next row starts empty and teardown's empty-events check still
        // holds.
        win32::testing::resetModal();
    }
}

// After the drop the well must count the press as a drag with the button up; otherwise a later
// move could start a second drag, or a release could open the picker.
TEST_F(ColorWellTexts, APressThatDraggedEndsWithTheDragAndOpensNoPicker) {
    zel::pui::Label* target = dropTarget();
    ColorWell* source = well(ArtColor(0.5));
    source->setDraggable(true);
    dropOn(target);
    // Empties the trace so the search for a picker line below sees only what this press caused.
    take(trace);
    pressAndMove(source, {4, 4}, {10, 10});
    ASSERT_EQ(dropped, std::vector<std::string>{"Gray(50%)"});
    EXPECT_FALSE(source->mouseIsDown());
    EXPECT_EQ(source->pressKind(), zel::pui::CustomEventsWidget::kPressDrag);
    // The next plain move starts no second drag, and no release reached the well.
    SendMessageW(control(source), WM_MOUSEMOVE, 0, MAKELPARAM(20, 12));
    host.pumpMessages();
    EXPECT_TRUE(win32::testing::modalEvents().empty());
    EXPECT_EQ(dropped.size(), 1u);
    EXPECT_EQ(take(trace).find("picker open"), std::string::npos);
    EXPECT_EQ(changes[source], 0);
}

// start is a CMYK colour, so kept rows expect CMYK and start's values. Lab's a and b go back with
// 128 taken off: Lab(54,208,195) gives 80 and 67, and Lab(999,999,0) gives L held to 100, a held
// to 127, b = 0 - 128 = -128. HSB(720°) is held to 360°, which is 2π.
TEST_F(ColorWellTexts, ADroppedTextSetsTheColourOnlyWhenItMatchesAForm) {
    const ArtColor start(0.1, 0.2, 0.3, 0.4);
    const struct {
        const char* text;
        std::int32_t type;  // kKept: the colour stays as it was, no event
        std::array<double, 4> values;
    } rows[] = {
        {"RGB(,,)", ArtColor::RGBColorType, {0, 0, 0, 0}},
        {"RGB( 1,2,3)", kKept, {}},
        {"rgb(1,2,3)", kKept, {}},
        {"RGB(12", kKept, {}},
        {"", kKept, {}},
        {"RGB(1,2,3)xyz", ArtColor::RGBColorType, {1 / 255.0, 2 / 255.0, 3 / 255.0, 0}},
        // Digit runs too long for any integer, and values beyond their range, are held to it.
        {"RGB(99999999999999999999,0,0)", ArtColor::RGBColorType, {1, 0, 0, 0}},
        {"RGB(256,300,0)", ArtColor::RGBColorType, {1, 1, 0, 0}},
        {"CMYK(150%,0%,0%,0%)", ArtColor::CMYKColorType, {1, 0, 0, 0}},
        {"Gray(50%)", ArtColor::GrayColorType, {0.5, 0, 0, 0}},
        {"Gray(50)", kKept, {}},
        {"HSB(120\u00b0,50%,75%)", ArtColor::HSBColorType, {2 * kPi / 3, 0.5, 0.75, 0}},
        {"HSB(720\u00b0,500%,75%)", ArtColor::HSBColorType, {2 * kPi, 1, 0.75, 0}},
        {"HSB(120,50%,75%)", kKept, {}},
        {"Lab(54,208,195)", ArtColor::LabColorType, {54, 80, 67, 0}},
        {"Lab(999,999,0)", ArtColor::LabColorType, {100, 127, -128, 0}},
        {"None at all", ArtColor::NoneColorType, {0, 0, 0, 0}},
    };
    ColorWell* target = well(start);
    target->setAcceptsDrops(true);
    for (const auto& row : rows) {
        // Both the colour and the count are reset every row, as an accepted row before has changed
        // them.
        target->setColor(start);
        changes[target] = 0;
        // The drop is taken as a copy even when its text is rejected, so only colour and count
        // tell a kept row apart.
        EXPECT_EQ(win32::testing::dropText(control(target), {3, 3}, row.text), DWORD(DROPEFFECT_COPY)) << row.text;
        const ArtColor now = target->color();
        const std::int32_t expected = row.type != kKept ? row.type : ArtColor::CMYKColorType;
        EXPECT_EQ(now.colorType(), expected) << row.text;
        const std::array<double, 4> values = row.type != kKept ? row.values : modelValues(start);
        const std::array<double, 4> got = modelValues(now);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], values[i], 1e-9) << row.text << " value " << i;
        EXPECT_EQ(changes[target], row.type != kKept ? 1 : 0) << row.text;
    }
}

// Colours go as text and come back. HSB survives within 1e-9; Lab is rounded to integers with 128
// added, so (54.3, 80.8, -69.9) goes as Lab(54,209,58) and returns as a = 81, b = -70, each within
// 0.5.
TEST_F(ColorWellTexts, ADraggedColourDroppedOnAnotherWellComesBackTheSame) {
    const struct {
        ArtColor color;
        double within;
    } rows[] = {
        {ArtColor::fromHSB(2 * kPi / 3, 0.5, 0.75), 1e-9},
        {ArtColor::fromLab(54.3, 80.8, -69.9), 0.5},
        {ArtColor::fromLab(0.2, -127.6, 126.6), 0.5},
    };
    for (const auto& row : rows) {
        ColorWell* source = well(row.color);
        // Placed at x = 50 so the two wells do not overlap; it starts with no colour and must take
        // the source's type.
        ColorWell* target = well(ArtColor(), 50);
        source->setDraggable(true);
        target->setAcceptsDrops(true);
        dropOn(target);
        pressAndMove(source, {4, 4}, {10, 10});
        ASSERT_EQ(target->color().colorType(), row.color.colorType());
        const std::array<double, 4> sent = modelValues(row.color);
        const std::array<double, 4> got = modelValues(target->color());
        // Only three values are compared, as HSB and Lab use no fourth.
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(got[i], sent[i], row.within) << i;
        EXPECT_EQ(changes[target], 1);
    }
}

// The refusing well never had setAcceptsDrops called, so its drop effect is none; the disabled one
// does accept drops, but its colour must still stay gray.
TEST_F(ColorWellTexts, ADisabledWellOrOneThatTakesNoDropsKeepsItsColour) {
    ColorWell* disabled = well(ArtColor(0.5));
    disabled->setAcceptsDrops(true);
    disabled->setEnabled(false);
    win32::testing::dropText(control(disabled), {3, 3}, "RGB(1,2,3)");
    EXPECT_EQ(disabled->color().colorType(), ArtColor::GrayColorType);

    ColorWell* refusing = well(ArtColor(0.5), 50);
    EXPECT_EQ(win32::testing::dropText(control(refusing), {3, 3}, "RGB(1,2,3)"), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(refusing->color().colorType(), ArtColor::GrayColorType);
    EXPECT_EQ(changes[disabled] + changes[refusing], 0);
}

// The oversized red is held to 1, so the second fill is pure red inside the black frame fill; with
// no colour, the inner fill is white with three line segments drawn over it.
TEST_F(ColorWellTexts, TheSwatchShowsTheColourWithinItsFrameOrTheSlashOfNoColour) {
    ColorWell* target = well(ArtColor(0.5));
    target->setAcceptsDrops(true);
    win32::testing::dropText(control(target), {3, 3}, "RGB(99999999999999999999,0,0)");
    const std::vector<std::string> fills = widgettest::calls(win32::testing::repaint(control(target)), "FillRect");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_NE(fills[0].find("#000000"), std::string::npos) << fills[0];  // the frame
    EXPECT_NE(fills[1].find("#ff0000"), std::string::npos) << fills[1];  // the colour, held to full red

    target->setColor(ArtColor());
    const std::vector<std::string> lines = win32::testing::repaint(control(target));
    EXPECT_EQ(widgettest::calls(lines, "LineTo").size(), 3u);
    const std::vector<std::string> none = widgettest::calls(lines, "FillRect");
    ASSERT_EQ(none.size(), 2u);
    EXPECT_NE(none[1].find("#ffffff"), std::string::npos) << none[1];
}

// Only the first well has callbacks, so focusing the second must yield exactly one blur after the
// one focus.
TEST_F(ColorWellTexts, TheControlsFocusChangesAreTheWellsFocusAndBlurEvents) {
    ColorWell* first = well(ArtColor(0.5));
    ColorWell* second = well(ArtColor(0.5), 50);
    std::vector<std::string> events;
    first->setFocusCallback(new widgettest::Calls([&events] { events.push_back("focus"); }));
    first->setBlurCallback(new widgettest::Calls([&events] { events.push_back("blur"); }));
    first->focus();
    second->focus();
    EXPECT_EQ(events, (std::vector<std::string>{"focus", "blur"}));
}

// The source is draggable and accepts drops, yet the copy has neither flag; the drag-over callback
// is null simply because the source never set one. The copy is never placed, so it has no platform
// window.
TEST_F(ColorWellTexts, ACopyTakesFrameColourAndCallbacksButNoFlags) {
    ColorWell* source = well(ArtColor::fromRGB(0, 1, 0));
    source->setDraggable(true);
    source->setAcceptsDrops(true);
    source->setDropCallback(new widgettest::Calls([] {}));
    // The unique_ptr owns the copy, since teardown deletes only placed widgets.
    const std::unique_ptr<ColorWell> copy(static_cast<ColorWell*>(source->clone()));
    EXPECT_EQ(copy->frame().origin.x, source->frame().origin.x);
    EXPECT_EQ(copy->frame().size.width, source->frame().size.width);
    EXPECT_EQ(copy->color().colorType(), ArtColor::RGBColorType);
    EXPECT_NE(copy->valueChangedCallback(), nullptr);
    EXPECT_NE(copy->dropCallback(), nullptr);
    EXPECT_EQ(copy->dragOverCallback(), nullptr);
    EXPECT_FALSE(copy->draggable());
    EXPECT_FALSE(copy->acceptsDrops());
    EXPECT_EQ(copy->platformWindow(), nullptr);
}

}  // namespace
