// The aihost tool's panel actions: what a malformed one is told, and what good ones do to
// a panel of a test plug-in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <aihost/handles.h>
#include <aihost/options.h>

#include "host/panel_fixture.h"

using aihost::parseCommandLine;
using ::testing::ElementsAre;

namespace {

std::vector<std::string> withPlugin(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--plugin", "a.aip"});
    return arguments;
}

TEST(PanelOptions, AMalformedPanelActionIsToldWhatIsWrong) {
    struct Malformed {
        std::vector<std::string> arguments;
        std::string error;
    };
    const Malformed cases[] = {
        {{"--resize-panel", "Tags"}, "--resize-panel: not TITLE=WxH: Tags"},
        {{"--resize-panel", "=30x40"}, "--resize-panel: not TITLE=WxH: =30x40"},
        {{"--resize-panel", "Tags=30"}, "--resize-panel: not TITLE=WxH: Tags=30"},
        {{"--resize-panel", "Tags=30x-4"}, "--resize-panel: not a height in points up to 100000: -4"},
        {{"--choose-flyout", "Tags="}, "--choose-flyout: not TITLE=N: Tags="},
        {{"--choose-flyout", "Tags=two"}, "--choose-flyout: not an item number: two"},
        {{"--set-brightness", "dim"}, "--set-brightness: not dark, medium-dark, medium-light or light: dim"},
        {{"--show-panel"}, "--show-panel needs TITLE"},
    };
    for (const Malformed& c : cases)
        EXPECT_EQ(parseCommandLine(withPlugin(c.arguments)).error, c.error) << c.arguments[1];
}

class PanelActionsTest : public hosttest::PanelTest {
protected:
    // Runs the actions of a command line on this test's application.
    void run(const std::vector<std::string>& arguments) {
        const aihost::CommandLine line = parseCommandLine(withPlugin(arguments));
        ASSERT_EQ(line.error, "");
        for (const aihost::UserAction& action : line.actions) action(app);
    }
};

TEST_F(PanelActionsTest, ActionsFindThePanelByItsTitle) {
    AIPanelRef panel = makePanel("A=B", {100, 50});
    AIPanelFlyoutMenuRef menu = makeMenu({"One", "Two"});
    ASSERT_EQ(panels.SetFlyoutMenu(panel, menu), 0);
    const std::string p = aihost::handles::label(panel);

    run({"--show-panel", "A=B", "--resize-panel", "A=B=120x60", "--choose-flyout", "A=B=2", "--close-panel", "A=B",
         "--set-brightness", "light"});
    EXPECT_THAT(takeCalls(), ElementsAre("visibility " + p + " 1", "size " + p, "opening " + p, "item " + p + " 2",
                                         "visibility " + p + " 0"));
    EXPECT_EQ(app.panels().at(0).size.h, 120);
    EXPECT_EQ(app.settings().brightness, aihost::UIBrightness::Light);
    try {
        run({"--hide-panel", "Nobody"});
        ADD_FAILURE() << "no panel of that title";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "aihost: no panel \"Nobody\"");
    }
    EXPECT_EQ(menus.Destroy(menu), 0);
    EXPECT_EQ(panels.Destroy(panel), 0);
}

}  // namespace
