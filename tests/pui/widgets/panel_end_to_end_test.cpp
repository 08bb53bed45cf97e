// A client's panel from opening to destruction, through the host's user actions: shown,
// resized by the user and by code, its flyout opened and an item chosen, the brightness
// changed, closed and destroyed; and golden pictures of a shown panel in both themes.
#include <aihost/ledger.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "aip/Illustrator.h"
#include "core/ui/Checkbox.h"
#include "core/ui/Flyout.h"
#include "core/ui/Panel.h"
#include "core/ui/PopupMenu.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioButtonGroup.h"
#include "golden_pixels.h"
#include "panel_fixture.h"
#include "zel_pui/Sources/ui/ThemeColors.h"

namespace {

using zel::core::Point;
using zel::core::PopupEntry;
using zel::core::Size;

// The theme color role that backgroundHex asks the host for; its hex form is what the brightness
// check looks for in each draw record.
constexpr int kBackgroundRole = 10;

// A panel as a client builds one: a popup menu, two check boxes and a radio group of three.
struct ClientPanel {
    // The widgets stand 22 points or more apart down the left edge, from y 10 to y 134, all inside
    // the 170-high panel; being declared after the panel, they are destroyed before it.
    ClientPanel()
        : panel("Tags", Size(220, 170), true, true, zel::core::ImageIDs()),
          popup(Point(10, 10), 140,
                {PopupEntry("name", "Document name", nullptr, true), PopupEntry("path", "Path", nullptr, true)}, 0),
          boxes{zel::core::Checkbox(Point(10, 40), "Update on save", 160, 1),
                zel::core::Checkbox(Point(10, 62), "Update on print", 160, 0)},
          radios{zel::core::RadioButton(Point(10, 90), "Short", 160, 1),
                 zel::core::RadioButton(Point(10, 112), "Medium", 160, 0),
                 zel::core::RadioButton(Point(10, 134), "Long", 160, 0)} {
        panel.addWidget(popup);
        for (const zel::core::Checkbox& box : boxes) panel.addWidget(box);
        // Each radio button joins the group before it is added to the panel, so the group holds
        // all three.
        for (const zel::core::RadioButton& radio : radios) {
            group.addRadioButton(radio);
            panel.addWidget(radio);
        }
    }

    // The six widgets in the order the constructor added them; the brightness step checks each one
    // for a repaint.
    std::vector<const zel::core::Widget*> widgets() const {
        return {&popup, &boxes[0], &boxes[1], &radios[0], &radios[1], &radios[2]};
    }
    // The host's handle for this panel, which is how the host's records and user actions find it.
    AIPanelRef hostPanel() const { return static_cast<AIPanelRef>(panel.platformPanel()); }

    zel::core::Panel panel;
    zel::core::PopupMenu popup;
    zel::core::Checkbox boxes[2];
    zel::core::RadioButton radios[3];
    zel::core::RadioButtonGroup group;
};

class PanelEndToEnd : public widgettest::Panels {
protected:
    // The draw record's label of a control: its class and control id.
    static std::string labelOf(const zel::core::Widget& widget) {
        // Each wide character is narrowed by a plain cast, which keeps ASCII class names as they
        // are; for example, class "Button" with control id 7 gives "Button#7".
        const HWND control = widget.platformWidget()->GetSafeHwnd();
        wchar_t name[64] = {};
        GetClassNameW(control, name, 64);
        std::string text;
        for (const wchar_t* c = name; *c != 0; ++c) text += char(*c);
        return text + "#" + std::to_string(GetDlgCtrlID(control));
    }

    // The buffer of 8 holds "#" and six hex digits plus the terminator; red 255, green 128, blue 0
    // gives "#ff8000".
    static std::string backgroundHex() {
        const zel::aip::Color color =
            zel::aip::Illustrator::instance()->uiThemeColor(zel::pui::kPanelContext, kBackgroundRole);
        const COLORREF ref = color.asCOLORREF();
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(ref), GetGValue(ref), GetBValue(ref));
        return text;
    }

    // On a miss this records a non-fatal failure and returns a default view, so the test goes on
    // with the view's fields at their defaults.
    aihost::PanelView viewOf(AIPanelRef panel) {
        for (const aihost::PanelView& view : host.panels())
            if (view.panel == panel) return view;
        ADD_FAILURE() << "no such panel";
        return {};
    }
};

TEST_F(PanelEndToEnd, PanelIsShownResizedChosenFromRethemedClosedAndDestroyed) {
    // The brightness is Dark before the client is built, so the later switch to Light is a real
    // change that must repaint.
    host.settings().brightness = aihost::UIBrightness::Dark;
    ClientPanel client;
    int shown = 0, hidden = 0, resized = 0;
    client.panel.setFirstEventCallback(widgettest::Calls([&] { ++shown; }));
    client.panel.setSecondEventCallback(widgettest::Calls([&] { ++hidden; }));
    client.panel.setThirdEventCallback(widgettest::Calls([&] { ++resized; }));
    zel::core::Flyout flyout;
    // The "-" entry comes back from the host as a separator, so choosing item 3 picks "Settings":
    // the host numbers items from 1 and counts the separator.
    for (const char* text : {"Refresh tags", "-", "Settings"}) flyout.pushEntry(PopupEntry(text, text, nullptr, true));
    std::vector<std::string> chosen;
    flyout.setValueChangedCallback(widgettest::Calls([&] { chosen.push_back(flyout.currentID()); }));
    client.panel.setFlyout(flyout);

    client.panel.show();
    EXPECT_TRUE(viewOf(client.hostPanel()).shown);
    EXPECT_EQ(shown, 1);

    // A resize by the user through the host changes the size at once and runs the resize callback.
    ASSERT_TRUE(host.resizePanel(client.hostPanel(), 260, 200));
    EXPECT_EQ(resized, 1);
    EXPECT_EQ(client.panel.size(), Size(260, 200));

    client.panel.setSize(Size(300, 220));
    EXPECT_EQ(client.panel.size(), Size(260, 200)) << "the host applies it from its loop";
    // Four 10 ms steps of the host's loop let it apply the size asked by code; the platform
    // window's client area then follows.
    advance(40);
    EXPECT_EQ(client.panel.size(), Size(300, 220));
    RECT view{};
    GetClientRect(client.panel.platform()->window()->platformWindow()->GetSafeHwnd(), &view);
    EXPECT_EQ(std::make_pair(view.right, view.bottom), std::make_pair(LONG(300), LONG(220)));

    const std::vector<aihost::FlyoutItemView> items = host.openFlyout(client.hostPanel());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Refresh tags");
    EXPECT_TRUE(items[1].separator);
    ASSERT_TRUE(host.chooseFlyoutItem(client.hostPanel(), 3));
    EXPECT_EQ(chosen, std::vector<std::string>{"Settings"});

    // Only the draws made after the switch to Light are checked.
    win32::testing::clearDrawLog();
    ASSERT_EQ(host.setBrightness(aihost::UIBrightness::Light), kNoErr);
    advance(10);
    const std::vector<std::string> drawn = win32::testing::drawLog();
    const std::string light = backgroundHex();
    for (const zel::core::Widget* widget : client.widgets()) {
        const std::string label = labelOf(*widget);
        const bool painted = std::any_of(drawn.begin(), drawn.end(), [&](const std::string& line) {
            // A record counts when it starts with the label and a space, so "Button#1" does not
            // match "Button#12", and names the new background color.
            return line.rfind(label + " ", 0) == 0 && line.find(light) != std::string::npos;
        });
        EXPECT_TRUE(painted) << label << " repainted in " << light;
    }

    host.closePanel(client.hostPanel());
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(client.panel.visible());

    // Destroying gives back the host panel and the flyout menu, so both ledger counts return to
    // zero.
    client.panel.destroy();
    EXPECT_TRUE(host.panels().empty());
    EXPECT_EQ(host.ledger().count(aihost::ledger_kind::kPanel), 0);
    EXPECT_EQ(host.ledger().count(aihost::ledger_kind::kFlyoutMenu), 0);
}

using PanelGoldens = widgettest::AtUiScale<PanelEndToEnd>;

TEST_P(PanelGoldens, ShownPanelLooksAsTheGoldenPicturesShow) {
    // The golden pictures hold glyph pixels of one font, so any other control font could not match
    // them.
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        host.settings().brightness = brightness;
        // A fresh panel for each theme is built after the brightness is set and is destroyed when
        // the loop body ends.
        ClientPanel client;
        client.panel.show();
        const HWND frame = static_cast<HWND>(hostOf(*client.panel.platform()).frame);
        win32::testing::repaint(frame);
        widgettest::expectLooksLikeGolden(widgettest::goldenFile("panel", theme, GetParam()),
                                          win32::testing::snapshotPixels(frame));
    }
}

// One run per golden scale; GetParam() picks the golden file for that scale.
INSTANTIATE_TEST_SUITE_P(Scales, PanelGoldens, ::testing::ValuesIn(widgettest::kGoldenScales), widgettest::scaleName);

}  // namespace
