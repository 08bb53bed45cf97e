// Check boxes and radio buttons on the platform: frames, states through injected clicks,
// the group rule, and the box, circle, marks, colours and caption in the draw record at
// scale 1 and 1.5.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>

#include "../picture_resources.h"
#include "aip/Illustrator.h"
#include "draw_record_lines.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/ThemeColors.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/RadioButtonGroup.h"

namespace {

using widgettest::argb;
using widgettest::Calls;
using widgettest::counting;
using widgettest::Widgets;
using zel::aip::Color;
using zel::aip::Point;
using zel::pui::Checkbox;
using zel::pui::RadioButton;
using zel::pui::RadioButtonGroup;

// The lines of one call.
std::vector<std::string> linesOf(const std::vector<std::string>& lines, const std::string& call) {
    // Keeps the record lines that contain the call name between spaces, each cut to start at the
    // call name, so "... gdip.FillPath args" becomes "gdip.FillPath args" and can be compared
    // whole; record order is kept, and an empty result means the call never ran.
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(' ' + call + ' ') != std::string::npos) found.push_back(line.substr(line.find(call)));
    return found;
}

// The smallest and largest coordinates of the points a path line names.
struct Bounds {
    // Starts inverted, so a line without any point leaves left above right and top above bottom.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

Bounds boundsOf(const std::string& line) {
    Bounds bounds;
    // Matches every "x,y" pair of optionally negative decimals; any other numbers in the line
    // count too if they form such a pair, which is why callers pass only the text after the
    // colour. For "M4,10 C7,13 12,8" the bounds are left 4, top 8, right 12, bottom 13.
    static const std::regex point(R"((-?[0-9.]+),(-?[0-9.]+))");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), point); it != std::sregex_iterator(); ++it) {
        const double x = std::stod((*it)[1]), y = std::stod((*it)[2]);
        bounds.left = std::min(bounds.left, x);
        bounds.top = std::min(bounds.top, y);
        bounds.right = std::max(bounds.right, x);
        bounds.bottom = std::max(bounds.bottom, y);
    }
    return bounds;
}

// Owns the widgets a test places in the fixture window and detaches them before they are freed.
class Choices : public Widgets {
protected:
    void TearDown() override {
        // Each placed widget is removed from the window before clear() deletes it and before the
        // base fixture tears the window down.
        for (auto& widget : placed_) window->removeWidget(widget.get());
        placed_.clear();
        Widgets::TearDown();
    }

    // Takes ownership of a newly allocated widget, attaches it to the window and hands back the
    // raw pointer for the test to use; TearDown deletes it.
    template <class W>
    W* place(W* widget) {
        placed_.emplace_back(widget);
        window->addWidget(widget);
        return widget;
    }

    // The platform window handle that clicks and repaints are sent to.
    static HWND control(const zel::pui::Widget* widget) { return widget->platformWindow()->GetSafeHwnd(); }

    static Color panelTheme(int role) {
        return zel::aip::Illustrator::instance()->uiThemeColor(zel::pui::kPanelContext, role);
    }

    // The mark colour of an unfocused control in the current theme.
    static Color restingMark() {
        // Starts from the panel colour of role 10, which is also the background the tick and dot
        // are drawn in, then lightens it fully in a dark theme or darkens it by 0.6 in a light
        // one.
        Color mark = panelTheme(10);
        if (zel::aip::Illustrator::instance()->isDarkTheme()) {
            mark.lighten(1.0);
        } else {
            mark.darken(0.6);
        }
        return mark;
    }

    std::vector<std::unique_ptr<zel::pui::Widget>> placed_;
};

TEST_F(Choices, FramesAreWhatClientsSetWhileControlsSitHigher) {
    auto* checkbox = place(new Checkbox(Point(10, 20), 100, "Check", 0));
    auto* radio = place(new RadioButton(Point(10, 20), 100, "Radio", 0));
    const struct {
        zel::pui::Widget* widget;
        double height;
        RECT control;
    } cases[] = {{checkbox, 20, RECT{10, 17, 110, 37}}, {radio, 22, RECT{9, 16, 109, 38}}};
    for (const auto& c : cases) {
        const zel::aip::Rect frame = c.widget->frame();
        EXPECT_EQ(frame.origin.x, 10);
        EXPECT_EQ(frame.origin.y, 20);
        EXPECT_EQ(frame.size.width, 100);
        EXPECT_EQ(frame.size.height, c.height);
        const RECT rect = controlRect(*c.widget);
        EXPECT_EQ(rect.left, c.control.left);
        EXPECT_EQ(rect.top, c.control.top);
        EXPECT_EQ(rect.right, c.control.right);
        EXPECT_EQ(rect.bottom, c.control.bottom);
    }
}

TEST_F(Choices, AReleaseFlipsTheCheckBoxThenFiresOnce) {
    int clicks = 0;
    // 99 is no state, so a callback that never ran cannot pass for one that saw the new state.
    std::int32_t seen = 99;
    auto* checkbox = place(new Checkbox(Point(10, 10), 100, "Flip", 0));
    checkbox->setClickCallback(new Calls([&] {
        ++clicks;
        seen = checkbox->state();
    }));
    // From each state the release gives the next; the callback sees the new state.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 1}, {1, 0}, {-1, 1}, {5, 1}};
    // Any state other than 1, mixed -1 and 5 included, becomes 1; 1 becomes 0.
    for (const auto& [from, to] : cases) {
        checkbox->setState(from);
        clicks = 0;
        elapse(1000);  // apart enough not to make a double click
        win32::testing::click(control(checkbox), POINT{5, 5});
        host.pumpMessages();
        EXPECT_EQ(checkbox->state(), to) << from;
        EXPECT_EQ(seen, to) << from;
        EXPECT_EQ(clicks, 1) << from;
    }
    // The release also records the check box as the last clicked widget in uiGlobals().
    EXPECT_EQ(zel::pui::uiGlobals()->lastClicked, checkbox);
}

TEST_F(Choices, ADoubleClickRunsTheClickCallbackWithoutFlipping) {
    int clicks = 0;
    auto* checkbox = place(new Checkbox(Point(10, 10), 100, "Twice", 1));
    checkbox->setClickCallback(counting(clicks));
    // A check box shares one callback object for click and double click.
    EXPECT_EQ(checkbox->doubleClickCallback(), checkbox->clickCallback());
    // Runs the shared callback once and leaves the state at 1, unlike a released mouse button.
    checkbox->doubleClick();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checkbox->state(), 1);
    // Replacing the shared callback frees the old one once (the sanitizer would see twice).
    checkbox->setClickCallback(counting(clicks));
    // A programmatic click runs the new callback but does not flip the state, which stays 1.
    checkbox->click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(checkbox->state(), 1);
}

TEST_F(Choices, ACopyKeepsTextStateAndCallbackButNotTheControl) {
    int clicks = 0;
    Checkbox source(Point(4, 8), 90, "Source", -1);
    source.setClickCallback(counting(clicks));
    std::unique_ptr<Checkbox> copy(Checkbox::CheckboxCopy(source));
    EXPECT_EQ(copy->state(), -1);
    EXPECT_EQ(copy->text(), "Source");
    EXPECT_EQ(copy->frame().origin.y, 8);
    // The copy gets its own callback object, yet it still counts into the same clicks variable.
    EXPECT_NE(copy->clickCallback(), source.clickCallback());
    copy->click();
    EXPECT_EQ(clicks, 1);

    RadioButton radio(Point(4, 8), 90, "Radio", 1);
    radio.setClickCallback(counting(clicks));
    RadioButtonGroup group;
    group.add(&radio);
    std::unique_ptr<RadioButton> radioCopy(RadioButton::RadioButtonCopy(radio));
    // The copy is in no group even though the source belongs to one.
    EXPECT_EQ(radioCopy->group(), nullptr);
    EXPECT_EQ(radioCopy->state(), 1);
    EXPECT_EQ(radioCopy->frame().origin.x, 4);
    radioCopy->click();
    EXPECT_EQ(clicks, 2);
}

// The group rule: a table of starting states, the member set and its new state, with and
// without a default button (member 0).
TEST_F(Choices, TheGroupRuleKeepsOneMemberChecked) {
    // Rule as the table pins it down. Checking a member unchecks every other. Setting -1 turns
    // each checked member mixed. Setting 0 on the last checked member checks the default when one
    // is set, or instead the single mixed member if there is exactly one. With two mixed members
    // or no default nothing else changes, and the default itself set to 0 just ends unchecked. Any
    // other value such as 5 touches nobody.
    const struct Case {
        const char* name;
        std::array<std::int32_t, 3> start;
        bool withDefault;
        int member;
        std::int32_t set;
        std::array<std::int32_t, 3> end;
    } cases[] = {
        {"checking unchecks the others", {1, 0, 0}, false, 1, 1, {0, 1, 0}},
        {"mixed turns the checked one mixed", {0, 1, 0}, false, 2, -1, {0, -1, -1}},
        {"unchecking without default checks nobody", {0, 1, 0}, false, 1, 0, {0, 0, 0}},
        {"unchecking the last checked checks the default", {0, 1, 0}, true, 1, 0, {1, 0, 0}},
        {"the default itself set to 0 ends unchecked", {1, 0, 0}, true, 0, 0, {0, 0, 0}},
        {"one mixed member is checked in place of the default", {0, 1, -1}, true, 1, 0, {0, 0, 1}},
        {"two mixed members change nothing else", {-1, 1, -1}, true, 1, 0, {-1, 0, -1}},
        {"one mixed member without default stays mixed", {0, 1, -1}, false, 1, 0, {0, 0, -1}},
        {"another state touches nobody", {1, 0, 1}, true, 1, 5, {1, 5, 1}},
    };
    for (const Case& c : cases) {
        RadioButton a(Point(0, 0), 50, "A", c.start[0]);
        RadioButton b(Point(0, 30), 50, "B", c.start[1]);
        RadioButton d(Point(0, 60), 50, "C", c.start[2]);
        RadioButton* members[] = {&a, &b, &d};
        RadioButtonGroup group;
        for (RadioButton* member : members) group.add(member);
        // Adding runs no rule: several members may stay checked.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(members[i]->state(), c.start[i]) << c.name;
        // The default is set only after the start states are checked, and the member is then
        // changed through setState so the rule runs.
        if (c.withDefault) group.setDefaultButton(&a);
        members[c.member]->setState(c.set);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(members[i]->state(), c.end[i]) << c.name << ", member " << i;
    }
}

TEST_F(Choices, AGroupTakesNoMemberOfAnotherGroupAndNoStrangerAsDefault) {
    RadioButton a(Point(0, 0), 50, "A", 1), b(Point(0, 30), 50, "B", 0), stranger(Point(0, 60), 50, "S", 0);
    RadioButtonGroup first, second;
    first.add(&a);
    // Adding the same member twice keeps one entry, so first ends with two members.
    first.add(&a);
    first.add(&b);
    // a already belongs to first, so second refuses it and a keeps its group.
    second.add(&a);
    EXPECT_EQ(first.members().size(), 2u);
    EXPECT_FALSE(second.contains(&a));
    EXPECT_EQ(a.group(), &first);
    first.setDefaultButton(&a);
    // A button outside the group is ignored as default, leaving a; nullptr then clears the
    // default.
    first.setDefaultButton(&stranger);
    EXPECT_EQ(first.defaultButton(), &a);
    first.setDefaultButton(nullptr);
    EXPECT_EQ(first.defaultButton(), nullptr);
}

TEST_F(Choices, RemovingOrDestroyingTheDefaultLeavesNoDanglingDefault) {
    RadioButton a(Point(0, 0), 50, "A", 0), b(Point(0, 30), 50, "B", 1);
    RadioButtonGroup group;
    group.add(&a);
    group.add(&b);
    group.setDefaultButton(&a);
    // Removing a member clears its group and, as it was the default, the group's default.
    group.remove(&a);
    EXPECT_EQ(a.group(), nullptr);
    EXPECT_EQ(group.defaultButton(), nullptr);

    auto* doomed = new RadioButton(Point(0, 60), 50, "D", 0);
    group.add(doomed);
    group.setDefaultButton(doomed);
    // Destroying a member takes it out of its group and clears the default it held, leaving b as
    // the only member.
    delete doomed;
    EXPECT_EQ(group.defaultButton(), nullptr);
    EXPECT_EQ(group.members().size(), 1u);
    // The rule runs on without the deleted default (the sanitizer would catch a read).
    b.setState(0);
    // With no default left, the rule checks nobody, so b stays at 0.
    EXPECT_EQ(b.state(), 0);
}

TEST_F(Choices, DeletingTheGroupLeavesTheMembersStates) {
    RadioButton a(Point(0, 0), 50, "A", 1), b(Point(0, 30), 50, "B", -1);
    {
        // Destroying the group at the end of this scope detaches both members.
        RadioButtonGroup group;
        group.add(&a);
        group.add(&b);
    }
    EXPECT_EQ(a.group(), nullptr);
    EXPECT_EQ(a.state(), 1);
    EXPECT_EQ(b.state(), -1);
}

TEST_F(Choices, AReleaseChecksTheRadioButtonAndRunsItsCallback) {
    int clicks = 0;
    auto* a = place(new RadioButton(Point(10, 10), 100, "A", 1));
    auto* b = place(new RadioButton(Point(10, 40), 100, "B", 0));
    RadioButtonGroup group;
    group.add(a);
    group.add(b);
    b->setClickCallback(counting(clicks));
    // b starts unchecked, so the first release checks it and the rule unchecks a; the callback
    // runs on both releases.
    for (int round = 1; round <= 2; ++round) {
        // The second release is on the only checked member: no state changes.
        elapse(1000);
        win32::testing::click(control(b), POINT{5, 5});
        host.pumpMessages();
        EXPECT_EQ(a->state(), 0);
        EXPECT_EQ(b->state(), 1);
        EXPECT_EQ(clicks, round);
    }
    // A radio button left with another state is checked by the next release.
    a->setState(5);
    elapse(1000);
    win32::testing::click(control(a), POINT{5, 5});
    host.pumpMessages();
    EXPECT_EQ(a->state(), 1);
    EXPECT_EQ(b->state(), 0);
    // Both members leave the group before the local group is destroyed; the fixture frees the
    // widgets later in TearDown.
    group.remove(a);
    group.remove(b);
}

TEST_F(Choices, ADoubleClickRunsTheRuleAndTheCallbackWithoutChecking) {
    int clicks = 0;
    auto* a = place(new RadioButton(Point(10, 10), 100, "A", 0));
    auto* b = place(new RadioButton(Point(10, 40), 100, "B", 1));
    RadioButtonGroup group;
    group.add(a);
    group.add(b);
    group.setDefaultButton(a);
    b->setClickCallback(counting(clicks));
    // Unlike the check box, a radio button has no double-click callback of its own, yet
    // doubleClick still runs the click callback below.
    EXPECT_EQ(b->doubleClickCallback(), nullptr);
    b->setState(0);  // the default takes over
    EXPECT_EQ(a->state(), 1);
    a->storeState(0);  // no member checked now
    b->doubleClick();  // the rule for state 0 checks the default again
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(a->state(), 1);
    // b stays unchecked: a double click does not check the button the way a release does.
    EXPECT_EQ(b->state(), 0);
    group.remove(a);
    group.remove(b);
}

// Painting at scale 1 and 1.5 (96 and 144 dpi).
class ScaledChoices : public Choices, public ::testing::WithParamInterface<int> {
protected:
    // The fixture takes its dpi from the test parameter; scale() turns 96 into 1 and 144 into 1.5.
    int dpi() const override { return GetParam(); }
    double scale() const { return GetParam() / 96.0; }
};

TEST_P(ScaledChoices, TheCheckBoxPaintsItsBoxMarkAndCaption) {
    const double s = scale();
    auto* checkbox = place(new Checkbox(Point(10, 10), 100, "Caption", 1));
    const Color bg = panelTheme(10);
    const std::string mark = argb(restingMark());
    std::vector<std::string> lines = win32::testing::repaint(control(checkbox));
    // Checked: the rounded box filled with the mark, the tick drawn in the background.
    std::vector<std::string> fills = linesOf(lines, "gdip.FillPath");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NE(fills[0].find(mark), std::string::npos) << fills[0];
    // Bounds come only from the text after the colour, so digits in the colour cannot count as
    // points; at scale 1.5 the box runs from (3,6) to (21,24).
    const Bounds box = boundsOf(fills[0].substr(fills[0].find(mark) + mark.size()));
    EXPECT_DOUBLE_EQ(box.left, 2 * s);
    EXPECT_DOUBLE_EQ(box.top, 4 * s);
    EXPECT_DOUBLE_EQ(box.right, 14 * s);
    EXPECT_DOUBLE_EQ(box.bottom, 16 * s);
    std::vector<std::string> strokes = linesOf(lines, "gdip.DrawPath");
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_NE(strokes[0].find(argb(bg)), std::string::npos) << strokes[0];
    // The tick is compared as the exact path text recorded at each scale.
    const std::string tick = s == 1.0 ? "M4,10 C4,10 7,13 7,13 C7,13 12,8 12,8" : "M7,15 C7,15 10,19 10,19 C10,19 17,12 17,12";
    EXPECT_NE(strokes[0].find(tick), std::string::npos) << strokes[0];
    // The caption starts 18 points in.
    std::vector<std::string> texts = linesOf(lines, "DrawTextW");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("\"Caption\""), std::string::npos);
    // 18 points rounded half up: 18 pixels at scale 1 and 27 at 1.5.
    const int left = static_cast<int>(18 * s + 0.5);
    EXPECT_NE(texts[0].find("(" + std::to_string(left) + ","), std::string::npos) << texts[0];

    // Mixed: a bar in the background colour; unchecked: the outline in the mark colour.
    checkbox->setState(-1);
    lines = win32::testing::repaint(control(checkbox));
    EXPECT_EQ(linesOf(lines, "gdip.DrawLine").size(), 1u);
    checkbox->setState(0);
    lines = win32::testing::repaint(control(checkbox));
    strokes = linesOf(lines, "gdip.DrawPath");
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_NE(strokes[0].find(mark), std::string::npos);
    const Bounds outline = boundsOf(strokes[0].substr(strokes[0].find(mark) + mark.size()));
    // The unchecked outline lies one pixel inside the filled box, for example 4 to 20 at scale
    // 1.5.
    EXPECT_DOUBLE_EQ(outline.left, 2 * s + 1);
    EXPECT_DOUBLE_EQ(outline.right, 14 * s - 1);
    EXPECT_TRUE(linesOf(lines, "gdip.FillPath").empty());
    // Any other state: the caption alone.
    checkbox->setState(5);
    lines = win32::testing::repaint(control(checkbox));
    EXPECT_TRUE(linesOf(lines, "gdip.DrawPath").empty());
    EXPECT_TRUE(linesOf(lines, "gdip.FillPath").empty());
    EXPECT_EQ(linesOf(lines, "DrawTextW").size(), 1u);
}

TEST_P(ScaledChoices, TheRadioButtonPaintsItsCircleAndRing) {
    const double s = scale();
    auto* radio = place(new RadioButton(Point(10, 10), 100, "Choice", 1));
    const std::string mark = argb(restingMark());
    const std::string bg = argb(panelTheme(10));
    std::vector<std::string> lines = win32::testing::repaint(control(radio));
    std::vector<std::string> fills = linesOf(lines, "gdip.FillPath");
    ASSERT_EQ(fills.size(), 2u);
    // The circle in the mark colour, then the dot inside it in the background colour.
    char circle[96], dot[96];
    // %g prints the ellipse as x,y,width,height without trailing zeros: "E2,5,12,12" at scale 1
    // and "E3,7.5,18,18" at 1.5. The dot, "E6,9,4,4" at scale 1, shares the circle's centre
    // (8,11).
    std::snprintf(circle, sizeof circle, "E%g,%g,%g,%g", 2 * s, 5 * s, 12 * s, 12 * s);
    std::snprintf(dot, sizeof dot, "E%g,%g,%g,%g", 6 * s, 9 * s, 4 * s, 4 * s);
    EXPECT_NE(fills[0].find(mark), std::string::npos) << fills[0];
    EXPECT_NE(fills[0].find(circle), std::string::npos) << fills[0];
    EXPECT_NE(fills[1].find(bg), std::string::npos) << fills[1];
    EXPECT_NE(fills[1].find(dot), std::string::npos) << fills[1];
    std::vector<std::string> texts = linesOf(lines, "DrawTextW");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("(" + std::to_string(static_cast<int>(18 * s + 0.5)) + ","), std::string::npos);

    radio->setState(0);
    lines = win32::testing::repaint(control(radio));
    std::vector<std::string> strokes = linesOf(lines, "gdip.DrawPath");
    ASSERT_EQ(strokes.size(), 1u);
    // The unchecked ring is the circle inset by one pixel on every side, "E3,6,10,10" at scale 1.
    std::snprintf(circle, sizeof circle, "E%g,%g,%g,%g", 2 * s + 1, 5 * s + 1, 12 * s - 2, 12 * s - 2);
    EXPECT_NE(strokes[0].find(mark), std::string::npos);
    EXPECT_NE(strokes[0].find(circle), std::string::npos) << strokes[0];
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledChoices, ::testing::Values(96, 144));

TEST_F(Choices, TheMarkTakesTheFocusColourAndPanelColoursInDialogs) {
    auto* checkbox = place(new Checkbox(Point(10, 10), 100, "Focus", 1));
    checkbox->focus();
    const std::vector<std::string> lines = win32::testing::repaint(control(checkbox));
    const std::vector<std::string> fills = linesOf(lines, "gdip.FillPath");
    ASSERT_EQ(fills.size(), 1u);
    // A focused check box fills its box with the panel colour of role 70 instead of the resting
    // mark.
    EXPECT_NE(fills[0].find(argb(panelTheme(70))), std::string::npos) << fills[0];
}

class DialogChoices : public Choices {
protected:
    // Places the widgets in a modal dialog window instead of the fixture's default window type.
    std::int32_t windowType() const override { return zel::pui::kModalDialogWindow; }
};

TEST_F(DialogChoices, TheMarkKeepsThePanelColoursInADialog) {
    auto* checkbox = place(new Checkbox(Point(10, 10), 100, "Dialog", 1));
    const std::vector<std::string> lines = win32::testing::repaint(control(checkbox));
    const std::vector<std::string> fills = linesOf(lines, "gdip.FillPath");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NE(fills[0].find(argb(restingMark())), std::string::npos) << fills[0];
}

// ---- Image radio buttons -----------------------------------------------------------

class ImageRadioButtons : public Choices {
protected:
    void SetUp() override {
        Choices::SetUp();
        // Pictures are registered under their resource ids with their sizes, 10 for 101 and 102
        // and 12 for 111, before install; the draw record shows the size, as in the "12x12"
        // checked below.
        resources.add(101, 10);
        resources.add(102, 10);
        resources.add(111, 12);
        resources.install();
    }

    // A radio button with light and dark pictures and, in the theme's rollover group, one more.
    RadioButton* imageRadio(std::int32_t state) {
        // A caption is given, but once pictures are set the button reports an empty text, as
        // checked below.
        auto* radio = new RadioButton(Point(10, 10), 30, "Ignored", state);
        zel::pui::PNGImageIDs ids;
        ids.ids[0] = 101;
        ids.ids[5] = 102;
        ids.ids[10] = ids.ids[15] = 111;
        radio->setImageIDs(ids);
        return place(radio);
    }

    static std::string hex(const Color& color) {
        // Formats the colour as lowercase "#rrggbb", the form the GDI lines in the draw record
        // use; eight chars hold the seven characters and the terminator.
        const COLORREF ref = color.asCOLORREF();
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(ref), GetGValue(ref), GetBValue(ref));
        return text;
    }

    zel_test::PictureResources resources;
};

TEST_F(ImageRadioButtons, TheFaceIsShadedWhenCheckedAndThePictureCentred) {
    RadioButton* on = imageRadio(1);
    RadioButton* off = imageRadio(0);
    EXPECT_EQ(on->text(), "");
    Color checked[4], resting[4];
    // As this test uses them, colour sets 4 and 2 serve the checked and resting faces: entries 0
    // to 2 frame the face and entry 3 fills it.
    zel::pui::buttonThemeColors(zel::pui::kPanelContext, 4, checked);
    zel::pui::buttonThemeColors(zel::pui::kPanelContext, 2, resting);
    const std::pair<RadioButton*, Color*> cases[] = {{on, checked}, {off, resting}};
    for (const auto& [radio, colors] : cases) {
        const std::vector<std::string> lines = win32::testing::repaint(control(radio));
        const RECT rc = controlRect(*radio);
        const int w = rc.right - rc.left, h = rc.bottom - rc.top;
        char face[64];
        // The face is the last FillRect, the control rect inset by 3 on every side.
        std::snprintf(face, sizeof face, "FillRect (3,3,%d,%d) %s", w - 3, h - 3, hex(colors[3]).c_str());
        ASSERT_FALSE(linesOf(lines, "FillRect").empty());
        EXPECT_EQ(linesOf(lines, "FillRect").back(), face);
        const std::vector<std::string> frames = linesOf(lines, "FrameRect");
        ASSERT_EQ(frames.size(), 3u);
        // The three frames use the first three colours of the set, in order.
        for (int i = 0; i < 3; ++i) EXPECT_NE(frames[i].find(hex(colors[i])), std::string::npos) << frames[i];
        const std::vector<std::string> images = linesOf(lines, "gdip.DrawImage");
        ASSERT_EQ(images.size(), 1u);
        char place[48];
        // The 10 by 10 picture is centred with integer halving: a 30 by 22 control would give
        // (10,6,10,10).
        std::snprintf(place, sizeof place, "(%d,%d,10,10)", (w - 10) / 2, (h - 10) / 2);
        EXPECT_NE(images[0].find(place), std::string::npos) << images[0];
        EXPECT_TRUE(linesOf(lines, "DrawTextW").empty());
    }
}

TEST_F(ImageRadioButtons, HoveringShowsTheRolloverPictureAndAReleaseChecks) {
    RadioButton* radio = imageRadio(0);
    // Sent directly, so the hover is handled before the repaint.
    SendMessageW(control(radio), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    std::vector<std::string> lines = win32::testing::repaint(control(radio));
    ASSERT_EQ(linesOf(lines, "gdip.DrawImage").size(), 1u);
    // The hovered face shows the 12 by 12 picture, the one registered as 111.
    EXPECT_NE(linesOf(lines, "gdip.DrawImage")[0].find("12x12"), std::string::npos);
    // The release checks the button just as for a captioned radio button.
    win32::testing::click(control(radio), POINT{5, 5});
    host.pumpMessages();
    EXPECT_EQ(radio->state(), 1);
}

TEST_F(ImageRadioButtons, ADisabledOneHasABorderAndAVeiledPicture) {
    RadioButton* radio = imageRadio(1);
    radio->setEnabled(false);
    const std::vector<std::string> lines = win32::testing::repaint(control(radio));
    EXPECT_TRUE(linesOf(lines, "FrameRect").empty());
    const std::vector<std::string> fills = linesOf(lines, "FillRect");
    ASSERT_GE(fills.size(), 2u);
    // The first two fills use the panel colours of roles 80 and 10, in that order; the picture is
    // still drawn once.
    EXPECT_NE(fills[0].find(hex(panelTheme(80))), std::string::npos) << fills[0];
    EXPECT_NE(fills[1].find(hex(panelTheme(10))), std::string::npos) << fills[1];
    EXPECT_EQ(linesOf(lines, "gdip.DrawImage").size(), 1u);
}

}  // namespace
