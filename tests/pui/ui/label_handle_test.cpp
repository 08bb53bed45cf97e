// The public label, box and divider handles: the codes they map, colours, panel links
// (a panel that goes is unlinked), duplicates, empty handles, and the factory's rows.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/ui/Box.h"
#include "core/ui/FloatingDialog.h"
#include "core/ui/Label.h"
#include "core/ui/Panel.h"
#include "core/ui/detail/WidgetFactory.h"
#include "pui/ui/handle_fixture.h"
#include "pui/widgets/panel_fixture.h"
#include "zel_pui/Sources/widgets/Label.h"

namespace {

using widgettest::Calls;
using zel::core::Box;
using zel::core::Color;
using zel::core::Divider;
using zel::core::ImageIDs;
using zel::core::ImageWithRolloverIDs;
using zel::core::Label;
using zel::core::Point;
using zel::core::Rect;
using zel::core::Size;

using LabelHandles = widgettest::Panels;

// The twenty PNG ids of the platform label's record.
std::array<std::uint16_t, 20> pngIds(const Label& label) {
    return dynamic_cast<zel::pui::Label*>(Label::impl(&label))->imageIDs().ids;
}

// Each pair is the code handed to the setter and the code read back. Known codes round-trip
// unchanged, and unknown ones fall back: style 15 reads 0 and justification 25 reads 10.
TEST_F(LabelHandles, StyleAndJustificationCodesMapBothWays) {
    Label label(Point(10, 20), "Name", 80);
    EXPECT_EQ(label.type(), zel::core::kLabelWidget);
    // The point-and-width constructor takes no height, and the label comes out 14 high here.
    EXPECT_EQ(label.frame().size.height, 14);
    const std::pair<std::int32_t, std::int32_t> styles[] = {{10, 10}, {20, 20}, {30, 30}, {15, 0}, {0, 0}};
    for (const auto& [set, read] : styles) {
        label.setStyle(set);
        EXPECT_EQ(label.style(), read) << set;
    }
    const std::pair<std::int32_t, std::int32_t> justifications[] = {{20, 20}, {30, 30}, {10, 10}, {25, 10}};
    for (const auto& [set, read] : justifications) {
        label.setJustification(set);
        EXPECT_EQ(label.justification(), read) << set;
    }
    label.setBold(true);
    label.setItalic(true);
    EXPECT_TRUE(label.bold());
    EXPECT_TRUE(label.italic());
    // A label built from a rect and rollover ids reports justification 0. A text label never reads
    // 0 for justification, because unknown codes read back as 10.
    const Label image(Rect(0, 0, 20, 20), ImageWithRolloverIDs(1, 2, 3, 4));
    EXPECT_EQ(image.justification(), 0);
}

// textColors returns false while no text colours have been set. It still overwrites both outputs
// with opaque black.
TEST_F(LabelHandles, TextColoursReadBlackUntilSet) {
    Label label(Point(0, 0), "Tint", 40);
    // Both outputs start as a half-grey that no expected value uses, so the checks prove
    // textColors actually wrote them.
    Color light(0.5, 0.5, 0.5, 0.5), dark(0.5, 0.5, 0.5, 0.5);
    EXPECT_FALSE(label.textColors(light, dark));
    EXPECT_TRUE(light == Color(0, 0, 0, 1));
    EXPECT_TRUE(dark == Color(0, 0, 0, 1));
    label.setTextColors(Color(1, 0, 0, 1), Color(0, 1, 0, 1));
    EXPECT_TRUE(label.textColors(light, dark));
    EXPECT_TRUE(light == Color(1, 0, 0, 1));
    EXPECT_TRUE(dark == Color(0, 1, 0, 1));
    // Style colours are a separate pair from the text colours and are read back through their own
    // getter.
    label.setStyleColors(Color(0, 0, 1, 1), Color(1, 1, 0, 1));
    label.styleColors(light, dark);
    EXPECT_TRUE(light == Color(0, 0, 1, 1));
    EXPECT_TRUE(dark == Color(1, 1, 0, 1));
}

// setLinkedPanel keeps nothing when given a FloatingDialog, so only a Panel becomes a link.
TEST_F(LabelHandles, OnlyAPanelCanBeLinkedAndItsGoingUnlinksIt) {
    Label label(Point(0, 0), "Options", 60);
    const zel::core::FloatingDialog dialog("Dialog", Size(100, 80));
    label.setLinkedPanel(dialog);
    EXPECT_EQ(label.linkedPanel(), nullptr);

    zel::core::Panel panel("Options", Size(100, 80), false, false, ImageIDs());
    label.setLinkedPanel(panel);
    // linkedPanel returns a new handle that the caller owns, so it goes straight into a
    // unique_ptr.
    const std::unique_ptr<zel::core::Panel> linked(label.linkedPanel());
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->platform(), panel.platform());
    label.unlinkPanel();
    EXPECT_EQ(label.linkedPanel(), nullptr);

    label.setLinkedPanel(panel);
    // Destroying the linked panel clears the link, so linkedPanel reads null afterwards. The
    // label's click callback still fires exactly once.
    panel.destroy();
    EXPECT_EQ(label.linkedPanel(), nullptr);
    int clicks = 0;
    label.setClickCallback(Calls([&] { ++clicks; }));
    label.click();
    EXPECT_EQ(clicks, 1);
}

// duplicate copies the image ids, the image flag, the style and the style colours. It does not
// copy the panel link, and bold stays false.
TEST_F(LabelHandles, ADuplicateKeepsPicturesAndLookButNoLinksOrTextStyle) {
    Label image(Rect(0, 0, 20, 20), ImageWithRolloverIDs(1, 2, 3, 4));
    image.setStyle(Label::PillStyle);
    image.setStyleColors(Color(1, 0, 0, 1), Color(0, 1, 0, 1));
    image.setImageFlag(true);
    zel::core::Panel panel("Linked", Size(100, 80), false, false, ImageIDs());
    image.setLinkedPanel(panel);
    const std::unique_ptr<zel::core::Widget> made(image.duplicate());
    auto* copy = dynamic_cast<Label*>(made.get());
    ASSERT_NE(copy, nullptr);
    // The duplicate is a separate widget, so it compares unequal to the source while holding the
    // same image ids.
    EXPECT_FALSE(*copy == image);
    EXPECT_EQ(pngIds(*copy), pngIds(image));
    // A non-zero first id shows that real ids were copied, not two all-zero arrays that happen to
    // match.
    EXPECT_NE(pngIds(*copy)[0], 0);
    EXPECT_TRUE(copy->imageFlag());
    EXPECT_EQ(copy->style(), Label::PillStyle);
    Color light, dark;
    copy->styleColors(light, dark);
    EXPECT_TRUE(light == Color(1, 0, 0, 1));
    EXPECT_EQ(copy->linkedPanel(), nullptr);
    EXPECT_FALSE(copy->bold());
    image.unlinkPanel();
}

// setImageIDs on a label made from text leaves the platform id array all zero and the text
// unchanged. The image flag can still be set on its own.
TEST_F(LabelHandles, PictureIdsNeverMakeATextLabelAnImageLabel) {
    Label label(Point(0, 0), "Text", 40);
    label.setImageIDs(ImageWithRolloverIDs(1, 2, 3, 4));
    EXPECT_EQ(pngIds(label), (std::array<std::uint16_t, 20>{}));
    EXPECT_EQ(label.text(), "Text");
    label.setImageFlag(true);
    EXPECT_TRUE(label.imageFlag());
}

// Calling drop on the platform label with a text and a point runs the drop callback. Inside that
// call, the handle's droppedText and dropPoint already return the dropped values.
TEST_F(LabelHandles, DragAndDropSettingsReachThePlatformLabel) {
    Label label(Point(0, 0), "Drag", 40);
    label.setDraggable(true);
    label.setDragData("payload");
    label.setAcceptsDrops(true);
    std::string dropped;
    double x = 0;
    label.setDropCallback(Calls([&] {
        dropped = label.droppedText();
        x = label.dropPoint().x;
    }));
    EXPECT_TRUE(label.draggable());
    EXPECT_EQ(label.dragData(), "payload");
    EXPECT_TRUE(label.acceptsDrops());
    ASSERT_NE(label.dropCallback(), nullptr);
    // The handle's impl is cast to the platform label class so drop can be called directly with
    // the platform Point type.
    dynamic_cast<zel::pui::Label*>(Label::impl(&label))->drop("dropped", zel::aip::Point(3, 4));
    EXPECT_EQ(dropped, "dropped");
    EXPECT_EQ(x, 3);
}

// Orientation codes 10 and 20 are kept as given. Any other code, such as 30 or 0, reads back as
// 10, which is horizontal.
TEST_F(LabelHandles, DividersAreHorizontalUnlessVertical) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {{10, 10}, {20, 20}, {30, 10}, {0, 10}};
    for (const auto& [code, read] : cases) {
        const Divider divider(Point(0, 0), 50, code);
        EXPECT_EQ(divider.orientation(), read) << code;
        EXPECT_EQ(divider.type(), zel::core::kDividerWidget);
    }
}

// setEnabled(false) has no effect on a box. Its duplicate gets a platform object with a new id,
// and keeps the text and width after the original handle is destroyed by reset.
TEST_F(LabelHandles, ABoxStaysEnabledAndItsDuplicateOutlivesIt) {
    auto box = std::make_unique<Box>(Rect(10, 10, 100, 50), "Group");
    EXPECT_EQ(box->type(), zel::core::kBoxWidget);
    box->setEnabled(false);
    EXPECT_TRUE(box->enabled());
    const std::unique_ptr<zel::core::Widget> copy(box->duplicate());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<Box*>(copy.get()), nullptr);
    EXPECT_NE(Box::impl(copy.get())->id(), Box::impl(box.get())->id());
    box.reset();
    EXPECT_EQ(copy->text(), "Group");
    EXPECT_EQ(copy->frame().size.width, 100);
}

// widgetImplByType takes a platform widget and returns a new handle of the matching public class
// plus a container. attachContainer binds the two, after which the handle compares equal to the
// original and reports its type.
TEST_F(LabelHandles, TheFactoryGivesEachPlatformKindItsHandleClass) {
    const Label label(Point(0, 0), "Label", 40);
    const Box box(Rect(0, 0, 40, 40), "Box");
    const Divider divider(Point(0, 0), 40, Divider::Vertical);
    struct Case {
        const zel::core::Widget* original;
        std::int32_t type;
    } cases[] = {{&label, zel::core::kLabelWidget}, {&box, zel::core::kBoxWidget},
                 {&divider, zel::core::kDividerWidget}};
    for (const Case& c : cases) {
        zel::core::Widget* handle = nullptr;
        zel::core::__IntWidgetContainer* container = nullptr;
        ASSERT_TRUE(zel::core::widgetImplByType(zel::core::Widget::impl(c.original), &handle, &container));
        // The raw handle goes into a unique_ptr before attaching, so it is freed on every path
        // through the loop body.
        std::unique_ptr<zel::core::Widget> made(handle);
        zel::core::attachContainer(*made, container);
        EXPECT_TRUE(*made == *c.original);
        EXPECT_EQ(made->type(), c.type);
    }
}

// Without the plug-in's globals the handles are inert.
class LabelHandlesBeforeStartup : public DirectPlugin {};

// This fixture does no plug-in startup, so every handle is empty. The label reads empty text and
// style 0, the box keeps its type but reads disabled with empty text, and the divider reads
// orientation 0 instead of 10.
TEST_F(LabelHandlesBeforeStartup, HandlesAreEmpty) {
    const Label label(Point(0, 0), "Label", 40);
    const Box box(Rect(0, 0, 40, 40), "Box");
    const Divider divider(Point(0, 0), 40, Divider::Vertical);
    EXPECT_TRUE(label.isEmpty());
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(label.style(), 0);
    EXPECT_EQ(box.type(), zel::core::kBoxWidget);
    EXPECT_EQ(box.text(), "");
    EXPECT_FALSE(box.enabled());
    EXPECT_EQ(divider.orientation(), 0);
    EXPECT_EQ(divider.type(), zel::core::kDividerWidget);
}

}  // namespace
