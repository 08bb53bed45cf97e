// The aihost tool's panel actions: what a malformed one is told, and what good ones do to
// a panel of a test plug-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <aihost/handles.h>
#include <aihost/options.h>
#include <aihost/panel_input.h>

#include "host/panel_fixture.h"

using aihost::parseCommandLine;
using ::testing::ElementsAre;

namespace {

// Prefixes every case with the plug-in option, so each case reads as a complete command line and
// only the panel options under test can be at fault.
std::vector<std::string> withPlugin(std::vector<std::string> arguments) {
    // Inserting at the front keeps the case's own arguments in their order after "--plugin a.aip".
    arguments.insert(arguments.begin(), {"--plugin", "a.aip"});
    return arguments;
}

// Each expected message is compared whole: it names the option, then either the form it expected
// and the whole argument, or just the offending piece, as "Tags=30x-4" reports only "-4".
TEST(PanelOptions, AMalformedPanelActionIsToldWhatIsWrong) {
    struct Malformed {
        std::vector<std::string> arguments;
        std::string error;
    };
    // The length cases straddle the 4096-byte limit: "Tags/#" plus 4000 nines is 4006 bytes and
    // still gets the control-number message, while "Tags/" plus 4092 x's is 4097 bytes and is
    // refused for length before any parsing.
    const Malformed cases[] = {
        {{"--resize-panel", "Tags"}, "--resize-panel: not TITLE=WxH: Tags"},
        {{"--resize-panel", "=30x40"}, "--resize-panel: not TITLE=WxH: =30x40"},
        {{"--resize-panel", "Tags=30"}, "--resize-panel: not TITLE=WxH: Tags=30"},
        {{"--resize-panel", "Tags=30x-4"}, "--resize-panel: not a height in points up to 100000: -4"},
        {{"--choose-flyout", "Tags="}, "--choose-flyout: not TITLE=N: Tags="},
        {{"--choose-flyout", "Tags=two"}, "--choose-flyout: not an item number: two"},
        {{"--set-brightness", "dim"}, "--set-brightness: not dark, medium-dark, medium-light or light: dim"},
        {{"--show-panel"}, "--show-panel needs TITLE"},
        {{"--click", "Tags"}, "--click: not PANEL/CAPTION or PANEL/#N: Tags"},
        {{"--click", "/Update"}, "--click: not PANEL/CAPTION or PANEL/#N: /Update"},
        {{"--click", "Tags/"}, "--click: not PANEL/CAPTION or PANEL/#N: Tags/"},
        {{"--click", "Tags/#0"}, "--click: not a control number from 1 to 65535: #0"},
        {{"--click", "Tags/#65536"}, "--click: not a control number from 1 to 65535: #65536"},
        {{"--click", "Tags/#" + std::string(4000, '9')},
         "--click: not a control number from 1 to 65535: #" + std::string(4000, '9')},
        {{"--click", "Tags/#" + std::string(100000, '9')}, "--click: longer than 4096 bytes"},
        {{"--click", "Tags/" + std::string(4092, 'x')}, "--click: longer than 4096 bytes"},
        {{"--type", "Tags/Update=x"}, "--type: not PANEL/#N=TEXT: Tags/Update=x"},
        {{"--type", "Tags/#3"}, "--type: not PANEL/#N=TEXT: Tags/#3"},
        {{"--type", "Tags/#=3"}, "--type: not PANEL/#N=TEXT: Tags/#=3"},
        {{"--type", "Tags/#-3=x"}, "--type: not PANEL/#N=TEXT: Tags/#-3=x"},
        {{"--type", "Tags=#3/x"}, "--type: not PANEL/#N=TEXT: Tags=#3/x"},
        {{"--type", "/#3=x"}, "--type: not PANEL/#N=TEXT: /#3=x"},
        {{"--type", "Tags/#3=" + std::string(5000, 'x')}, "--type: longer than 4096 bytes"},
        {{"--choose", "Tags/#0=Default"}, "--choose: not a control number from 1 to 65535: #0"},
        {{"--choose", "Tags/Presets=Default"}, "--choose: not PANEL/#N=TEXT: Tags/Presets=Default"},
        {{"--choose"}, "--choose needs PANEL/#N=ENTRY"},
        {{"--hold", "meta"}, "--hold: not alt, shift or ctrl: meta"},
        {{"--hold", "Alt"}, "--hold: not alt, shift or ctrl: Alt"},
        {{"--hold", "alt"}, "--hold needs a --click, --double-click or --right-click after it"},
        {{"--hold", "alt", "--click", "Tags/#1", "--hold", "ctrl"}, "--hold needs a --click, --double-click or --right-click after it"},
        {{"--hold", "alt", "--type", "Tags/#1=x"}, "--hold needs a --click, --double-click or --right-click after it"},
    };
    // Only the error string is checked; a malformed case is expected to fail parsing, not to
    // produce actions.
    for (const Malformed& c : cases)
        EXPECT_EQ(parseCommandLine(withPlugin(c.arguments)).error, c.error) << c.arguments[1];
}

// A control is a caption unless '#' is followed only by digits, in which case the number is set
// and the caption is empty; a number of 0 marks a control named by caption.
TEST(PanelOptions, ControlsAreNamedByCaptionOrNumber) {
    const struct {
        std::string text;
        std::string panel, caption;
        std::size_t number;
    } cases[] = {
        {"Tags/Update", "Tags", "Update", 0},
        {"Tags/Save/Load", "Tags", "Save/Load", 0},  // the panel ends at the first '/'
        {"A=B/#12", "A=B", "", 12},
        {"Tags/#65535", "Tags", "", 65535},
        {"Tags/#1a", "Tags", "#1a", 0},  // not a number: a caption
        {"Tags/#", "Tags", "#", 0},
        {"Tags/ ", "Tags", " ", 0},
    };
    // Every field is checked for each case, so a caption case also proves that number stays 0.
    for (const auto& c : cases) {
        const aihost::PanelControl control = aihost::parsePanelControl(c.text);
        EXPECT_EQ(control.panel, c.panel) << c.text;
        EXPECT_EQ(control.caption, c.caption) << c.text;
        EXPECT_EQ(control.number, c.number) << c.text;
    }
}

// The panel still ends at the first '/', so "A=B/#3=x=y" gives panel "A=B", number 3 and value
// "x=y", since only the first '=' after the number splits the value.
TEST(PanelOptions, TypedTextAndEntriesFollowTheFirstEqualsSignAfterTheNumber) {
    const struct {
        std::string text;
        std::string panel;
        std::size_t number;
        std::string value;
    } cases[] = {
        {"Tags/#3=12", "Tags", 3, "12"},
        {"Tags/#3=", "Tags", 3, ""},
        {"A=B/#3=x=y", "A=B", 3, "x=y"},
        {"Tags/#14=Document name: ", "Tags", 14, "Document name: "},
    };
    // An empty value and a trailing space are kept as given, with no trimming.
    for (const auto& c : cases) {
        const aihost::NumberedInput input = aihost::parseNumberedInput(c.text);
        EXPECT_EQ(input.control.panel, c.panel) << c.text;
        EXPECT_EQ(input.control.number, c.number) << c.text;
        EXPECT_EQ(input.value, c.value) << c.text;
    }
}

// Fixture that parses a command line and runs its actions against the application that
// hosttest::PanelTest provides.
class PanelActionsTest : public hosttest::PanelTest {
protected:
    // Runs the actions of a command line on this test's application.
    void run(const std::vector<std::string>& arguments) {
        // The ASSERT_EQ returns only from run when parsing fails, so a test calling run does not
        // stop there; its later expectations still run.
        const aihost::CommandLine line = parseCommandLine(withPlugin(arguments));
        ASSERT_EQ(line.error, "");
        // Actions run in the order they appeared on the command line, each taking the application.
        for (const aihost::UserAction& action : line.actions) action(app);
    }
};

// The title "A=B" contains '=', so the resize and flyout arguments "A=B=120x60" and "A=B=2" must
// still resolve to that panel and their values.
TEST_F(PanelActionsTest, ActionsFindThePanelByItsTitle) {
    AIPanelRef panel = makePanel("A=B", {100, 50});
    AIPanelFlyoutMenuRef menu = makeMenu({"One", "Two"});
    // The flyout menu has to be attached before the --choose-flyout action, which records
    // "opening" and then "item".
    ASSERT_EQ(panels.SetFlyoutMenu(panel, menu), 0);
    // The handle's label is the text the call trace uses for this panel.
    const std::string p = aihost::handles::label(panel);

    run({"--show-panel", "A=B", "--resize-panel", "A=B=120x60", "--choose-flyout", "A=B=2", "--close-panel", "A=B",
         "--set-brightness", "light"});
    // --set-brightness adds no trace entry; its only effect is the brightness setting checked
    // below.
    EXPECT_THAT(takeCalls(), ElementsAre("visibility " + p + " 1", "size " + p, "opening " + p, "item " + p + " 2",
                                         "visibility " + p + " 0"));
    // The resize reaches the application's panel record, whose width is 120.
    EXPECT_EQ(app.panels().at(0).size.h, 120);
    EXPECT_EQ(app.settings().brightness, aihost::UIBrightness::Light);
    // An unknown title parses without error; the lookup fails only when the action runs, and it
    // throws std::invalid_argument rather than returning a code.
    try {
        run({"--hide-panel", "Nobody"});
        ADD_FAILURE() << "no panel of that title";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "aihost: no panel \"Nobody\"");
    }
    // The menu and panel are destroyed explicitly, each returning 0.
    EXPECT_EQ(menus.Destroy(menu), 0);
    EXPECT_EQ(panels.Destroy(panel), 0);
}

}  // namespace
