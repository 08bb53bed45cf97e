// Host panels for the panel tests: the two panel suites' tables, panels and flyout menus
// made through them, and what the panels' procedures were called with.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <sdk/ai_panel.h>
#include <sdk/ai_panel_flyout_menu.h>

#include "support/fixtures/started_plugins.h"

namespace hosttest {

class PanelTest : public StartedPlugins {
public:
    // What the next flyout-opening procedure does.
    static std::function<void(AIPanelRef)>& onOpening();

protected:
    PanelTest();
    ~PanelTest() override;

    // A panel of plug-in A with that title and size (points), the four procedures set.
    AIPanelRef makePanel(const std::string& title, AIRealPoint size, bool resizable = true);
    // A menu with the given items; "-" makes a separator.
    AIPanelFlyoutMenuRef makeMenu(const std::vector<std::string>& items);
    // A host string of plug-in A's, destroyed by the fixture.
    AIUnicodeStringRef text(const std::string& utf8);
    // The procedures called so far ("visibility <panel> 1", "size <panel>", "opening
    // <panel>", "item <panel> 3"), then forgotten.
    static std::vector<std::string> takeCalls();

    const AIPanelSuite& panels = suiteTable<AIPanelSuite>(kAIPanelSuite, kAIPanelSuiteVersion);
    const AIPanelFlyoutMenuSuite& menus =
        suiteTable<AIPanelFlyoutMenuSuite>(kAIPanelFlyoutMenuSuite, kAIPanelFlyoutMenuSuiteVersion);

private:
    std::vector<AIUnicodeStringRef> strings_;
};

}  // namespace hosttest
