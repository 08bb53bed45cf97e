// The tag panel: built once the host has started, shown and hidden by its menu item, and
// every control rewritten from the settings whenever the panel is refreshed.
#include <aihost/menus.h>
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/TabOrder.h"
#include "tag_panel_fixture.h"

namespace {

using tagtest::TagPanelTest;

// Child windows the panel creates. Controls are numbered from 1, so the compact test visits 1
// through 48 and the caption table's last row is #48.
constexpr std::size_t kControls = 48;

// The controls the compact size leaves in view, besides the "characters" label and the date
// box, which are outside the panel's compact rectangle.
bool shownWhenCompact(std::size_t n) { return n <= 7 || n == 17 || n == 30; }

TEST_F(TagPanelTest, ControlsAreMadeInTableOrderWithTheirCaptions) {
    // Counts the siblings of control 1 in creation order. ASSERT stops the test here because a
    // different count would shift every numbered lookup below onto the wrong window.
    ASSERT_EQ(win32::testing::controlsInCreationOrder(GetParent(control(1))).size(), kControls);
    // Each row pairs a 1-based control number with its exact window text; controls 13 and 14
    // differ only by the trailing colon and space.
    const struct {
        std::size_t n;
        std::string caption;
    } cases[] = {
        {2, "ON"},
        {3, "Update"},
        {4, "Compact"},
        {9, "Create new text or swatch art if needed"},
        {11, "Use these settings for every document"},
        {13, "Document name"},
        {14, "Document name: "},
        {16, "8"},
        {17, "characters"},
        {25, "None"},
        {30, "Date format:"},
        {33, "Custom"},
        {37, "Separate color names with"},
        {40, "Line break"},
        {43, "Ignore these spot colors"},
        {44, "DO NOT PRINT,dieline"},
        {48, "Run user scripts"},
    };
    // The streamed number names the failing row, since every row uses the same assertion.
    for (const auto& c : cases) EXPECT_EQ(win32::testing::windowText(control(c.n)), c.caption) << "#" << c.n;
    // Tooltips are read through the panel's widget objects rather than from the window handles.
    EXPECT_EQ(tags().autoUpdateButton.tooltip(), "Select whether to enable Plaqet automatic tag updates");
    EXPECT_EQ(tags().omittedColorsField.tooltip(), "Names of spot colors to ignore, separated by commas");
}

TEST_F(TagPanelTest, TabMovesThroughTheNineTextFieldsInTableOrder) {
    // The nine fields in the order the tab order must list them; any other widget in the tab order
    // would fail the size check.
    const std::vector<const zel::core::Widget*> fields = {
        &tags().docNameField,    &tags().truncateLengthField, &tags().docPathField,
        &tags().userNameField,   &tags().saveDateField,       &tags().printDateField,
        &tags().spotColorsField, &tags().omittedColorsField,  &tags().fontsField};
    const auto order = tags().panel.tabOrder()->widgets();
    // ASSERT keeps the indexed loop below from reading past the end of either vector.
    ASSERT_EQ(order.size(), fields.size());
    // Compares the widgets through their equality operator, not the pointers; the streamed index
    // tells which position broke.
    for (std::size_t i = 0; i < fields.size(); ++i) EXPECT_TRUE(*order[i] == *fields[i]) << i;
}

TEST_F(TagPanelTest, MenuItemShowsAndHidesThePanelAndIsCheckedWhileItShows) {
    auto& menus = aihost::Menus::of(host);
    // Looked up by its menu text; ASSERT because the handle is dereferenced through menus.item
    // below.
    const AIMenuItemHandle item = menus.findItem("Tool Palettes Plaqet");
    ASSERT_NE(item, nullptr);
    // The panel is shown once the host has started, so three toggles hide, show and hide it again,
    // checking the view and the mark after each.
    for (const bool shown : {false, true, false}) {
        togglePanelFromMenu();
        EXPECT_EQ(panelView().shown, shown);
        // The mark is read only after the host's menu update pass, which must also return no
        // error.
        EXPECT_EQ(host.updateMenus(), kNoErr);
        EXPECT_EQ(menus.item(item)->checked, shown);
    }
}

// Each row sets settings, refreshes the panel as the host's Document Closed notification does,
// and checks what the controls show.
TEST_F(TagPanelTest, RefreshShowsEverySettingInItsControl) {
    using zel::core::Checkbox;
    // Any checkbox state other than CheckedState counts as off.
    const auto on = [](const zel::core::Checkbox& box) { return box.state() == Checkbox::CheckedState; };
    // A radio button counts as chosen only when its state is 1.
    const auto chosen = [](const zel::core::RadioButton& radio) { return radio.state() == 1; };
    // Each row holds a name for the trace, a change to the settings, and the checks on the
    // refreshed panel.
    const struct {
        std::string what;
        std::function<void(krvGlobals&)> set;
        std::function<void(tag::TagPanel&)> check;
    } cases[] = {
        {"automatic updates off, creating",
         [](krvGlobals& s) {
             // With automatic updates off the label reads OFF whatever newTextObjects holds; the
             // creating choice still shows in the radio buttons.
             s.tagActive = false;
             s.newTextObjects = true;
         },
         [&](tag::TagPanel& t) {
             EXPECT_EQ(t.autoUpdateLabel.text(), "OFF");
             // Image resource IDs of the button's light and dark sets, pinned by index.
             EXPECT_EQ(t.autoUpdateButton.imageIDs().light[0], 24000);
             EXPECT_EQ(t.autoUpdateButton.imageIDs().dark[4], 24009);
             EXPECT_TRUE(chosen(t.createNewRadio));
         }},
        {"automatic updates off, updating only", [](krvGlobals& s) { s.tagActive = s.newTextObjects = false; },
         [&](tag::TagPanel& t) {
             // With both off, the update-only radio is chosen and the create-new radio is cleared.
             EXPECT_EQ(t.autoUpdateLabel.text(), "OFF");
             EXPECT_TRUE(chosen(t.updateOnlyRadio));
             EXPECT_FALSE(chosen(t.createNewRadio));
         }},
        {"automatic updates on, updating only",
         [](krvGlobals& s) {
             s.tagActive = true;
             s.newTextObjects = false;
         },
         [&](tag::TagPanel& t) {
             // With updates on, the label follows newTextObjects: false gives "Update only" here,
             // true gives "ON" in the next row.
             EXPECT_EQ(t.autoUpdateLabel.text(), "Update only");
             EXPECT_EQ(t.autoUpdateButton.imageIDs().light[1], 24022);
         }},
        {"automatic updates on, creating", [](krvGlobals& s) { s.tagActive = s.newTextObjects = true; },
         [&](tag::TagPanel& t) {
             EXPECT_EQ(t.autoUpdateLabel.text(), "ON");
             EXPECT_EQ(t.autoUpdateButton.imageIDs().light[2], 24011);
         }},
        {"no truncation length", [](krvGlobals& s) { s.docTruncateLength = 0; },
         [&](tag::TagPanel& t) { EXPECT_EQ(t.truncateLengthField.text(), ""); }},
        {"truncation length 12", [](krvGlobals& s) { s.docTruncateLength = 12; },
         [&](tag::TagPanel& t) { EXPECT_EQ(t.truncateLengthField.text(), "12"); }},
        {"custom date format",
         [](krvGlobals& s) {
             // dateMDY and showTime are both set, yet the custom choice wins over both built-in
             // radios.
             s.useCustomDateFormat = true;
             s.dateMDY = true;
             s.showTime = true;
         },
         [&](tag::TagPanel& t) {
             EXPECT_TRUE(chosen(t.customDateRadio));
             EXPECT_FALSE(chosen(t.mdyRadio));
             EXPECT_FALSE(chosen(t.dmyRadio));
             // The time box is disabled while the custom format is chosen, but it keeps its tick.
             EXPECT_FALSE(t.showTimeBox.enabled());
             EXPECT_TRUE(on(t.showTimeBox)) << "keeps its mark";
         }},
        {"day first, no time",
         [](krvGlobals& s) {
             // The built-in format with dateMDY false selects the day-first radio.
             s.useCustomDateFormat = false;
             s.dateMDY = false;
             s.showTime = false;
         },
         [&](tag::TagPanel& t) {
             EXPECT_TRUE(chosen(t.dmyRadio));
             EXPECT_FALSE(chosen(t.customDateRadio));
             // Leaving the custom format enables the time box again.
             EXPECT_TRUE(t.showTimeBox.enabled());
             EXPECT_FALSE(on(t.showTimeBox));
         }},
        {"settings of each document", [](krvGlobals& s) { s.useDocSettings = true; },
         [&](tag::TagPanel& t) { EXPECT_FALSE(on(t.everyDocumentBox)); }},
        {"settings for every document", [](krvGlobals& s) { s.useDocSettings = false; },
         [&](tag::TagPanel& t) { EXPECT_TRUE(on(t.everyDocumentBox)); }},
        {"user initials, tab separated",
         [](krvGlobals& s) {
             // Format 1 selects the initials radio and separator 1 selects the tab radio; the
             // other radios of each group are cleared.
             s.userNameFormat = 1;
             s.spotSeparator = 1;
         },
         [&](tag::TagPanel& t) {
             EXPECT_TRUE(chosen(t.initialsRadio));
             EXPECT_FALSE(chosen(t.fullNameRadio));
             EXPECT_FALSE(chosen(t.noUserNameRadio));
             EXPECT_TRUE(chosen(t.tabRadio));
             EXPECT_FALSE(chosen(t.lineBreakRadio));
         }},
        {"labels and switches",
         [](krvGlobals& s) {
             // Unticking the document-name switch still leaves its prefix shown in the field.
             s.docName = false;
             s.docNamePrefix = "File: ";
             s.omittedColors = "Cutter";
             s.runScripts = true;
             s.breaksInFonts = false;
         },
         [&](tag::TagPanel& t) {
             EXPECT_FALSE(on(t.docNameBox));
             EXPECT_EQ(t.docNameField.text(), "File: ");
             EXPECT_EQ(t.omittedColorsField.text(), "Cutter");
             EXPECT_TRUE(on(t.runScriptsBox));
             EXPECT_FALSE(on(t.fontBreaksBox));
         }},
        {"a preset no file carries", [](krvGlobals& s) { s.presetName = "Preset: "; },
         [&](tag::TagPanel& t) {
             // A preset name with no matching file leaves the popup empty and disables rename and
             // delete, while creating a preset stays possible.
             EXPECT_EQ(t.presetPopup.currentValue(), "");
             EXPECT_FALSE(t.renamePresetIcon.enabled());
             EXPECT_FALSE(t.deletePresetIcon.enabled());
             EXPECT_TRUE(t.newPresetIcon.enabled());
         }},
    };
    // The rows share gKrvGlobals and are not reset between them, so settings from earlier rows are
    // still in place when later rows run.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(gKrvGlobals);
        // The refresh runs within the notification, so the checks read the controls straight after
        // it.
        notify("AI Document Closed Notifier");
        c.check(tags());
    }
}

TEST_F(TagPanelTest, CompactSizeShowsOnlyTheTopRows) {
    // Each size lists the expected panel width and height and the caption of the size button,
    // which names the other size.
    const struct {
        bool compact;
        AIReal width, height;
        std::string caption;
    } sizes[] = {{true, 240, 60, "Expand"}, {false, 280, 602, "Compact"}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.caption);
        // The setting is changed, the refresh notification is sent, and messages are pumped before
        // size and visibility are read.
        gKrvGlobals.compactPanel = s.compact;
        notify("AI Document Closed Notifier");
        host.pumpMessages();
        EXPECT_EQ(panelView().size.h, s.width);
        EXPECT_EQ(panelView().size.v, s.height);
        EXPECT_EQ(tags().expandButton.text(), s.caption);
        // In full size every control is visible. Compact leaves only those shownWhenCompact
        // accepts: #17 is shown and #9 is hidden, for example.
        for (std::size_t n = 1; n <= kControls; ++n)
            EXPECT_EQ(IsWindowVisible(control(n)) != FALSE, !s.compact || shownWhenCompact(n)) << "#" << n;
        // The popup and the three preset icons lie inside the compact width.
        RECT client{};
        // The parent's client rectangle has left and top at 0, so its right edge is the bound to
        // compare against.
        GetClientRect(GetParent(control(1)), &client);
        // The loop condition also requires s.compact, so the full size skips this check.
        for (std::size_t n = 5; n <= 8 && s.compact; ++n) {
            RECT placed{};
            GetWindowRect(control(n), &placed);
            // GetWindowRect gives screen coordinates. Mapping both corners from the screen (null
            // source) into the parent's client space makes right comparable with client.right.
            MapWindowPoints(nullptr, GetParent(control(n)), reinterpret_cast<POINT*>(&placed), 2);
            EXPECT_LE(placed.right, client.right) << "#" << n;
        }
    }
}

class CompactAtStartup : public TagPanelTest {
protected:
    // Runs before the host starts the plug-in, so the preference file is in place when the panel
    // is first built.
    void beforeStart() override {
        // The folder is created first so the file can be written into it.
        std::filesystem::create_directories(home.dataHome() + "/Kestrov/Plaqet 23");
        zel_test::writeBytes(preferenceFile(), R"({"Prefs": {"compactPanel": true}})");
    }
};

// No refresh is sent here: the panel must already have the compact size, caption and hidden
// controls from start-up.
TEST_F(CompactAtStartup, PanelOpensCompact) {
    EXPECT_EQ(panelView().size.h, 240);
    EXPECT_EQ(panelView().size.v, 60);
    EXPECT_EQ(win32::testing::windowText(control(4)), "Expand");
    EXPECT_FALSE(IsWindowVisible(control(9)));
}

}  // namespace
