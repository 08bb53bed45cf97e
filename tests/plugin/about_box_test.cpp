// The About box: its menu item, the dialog's keys, and the help window's layout and its
// "Open in browser" and "Home" buttons.
#include <aihost/webview_mode.h>
#include <webview2/testing.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "plugin/About.h"
#include "support/golden_pixels.h"
#include "update_check_fixture.h"

namespace {

using updatetest::UpdateCheckTest;

using AboutBoxTest = UpdateCheckTest;

// Escape reaches the hidden button and Enter the "OK" button: either closes the dialog.
TEST_F(AboutBoxTest, EscapeAndEnterCloseTheDialog) {
    for (const int key : {VK_ESCAPE, VK_RETURN}) {
        SCOPED_TRACE(key);
        win32::testing::onModal([&](win32::testing::ModalScope& m) {
            EXPECT_EQ(m.title(), "About Plaqet");
            m.key(key);
        });
        chooseAbout();
        // Still open, the dialog would have gone idle again and been cancelled.
        EXPECT_TRUE(win32::testing::modalEvents().empty()) << testing::PrintToString(win32::testing::modalEvents());
    }
}

// Another of the maker's plug-ins, started first, has made the submenu: this one joins it.
class WithAnotherMakersPlugin : public AboutBoxTest {
protected:
    void beforeStart() override {
        AboutBoxTest::beforeStart();
        aihost::Menus& menus = aihost::Menus::of(host);
        aihost::HostMenuItem header;
        header.name = kSubmenuHostName;
        header.group = menus.findGroup("About");
        header.text = U"About Kestrov Plugins";
        header.options = 1;
        aihost::HostMenuGroup submenu;
        submenu.name = kSubmenuHostName;
        submenu.options = 1;
        submenu.headerItem = menus.addItem(header);
        menus.addGroup(submenu);
        menus.addItem({nullptr, kSubmenuHostName + " Other...", menus.findGroup(kSubmenuHostName), U"Other...", 0});
    }
    const std::string kSubmenuHostName = "About About Kestrov Plugins";
};

TEST_F(WithAnotherMakersPlugin, BothShareOneSubmenu) {
    aihost::Menus& menus = aihost::Menus::of(host);
    int submenus = 0;
    for (const AIMenuGroup group : menus.groups())
        if (menus.group(group)->name.find("Kestrov") != std::string::npos) ++submenus;
    EXPECT_EQ(submenus, 1);
    std::vector<std::u32string> items;
    for (const AIMenuItemHandle item : menus.items())
        if (menus.item(item)->group == menus.findGroup(kSubmenuHostName)) items.push_back(menus.item(item)->text);
    EXPECT_EQ(items, (std::vector<std::u32string>{U"Other...", U"Plaqet..."}));
}

// With the browser runtime in place, so that the help window's web view is made.
// The About box as the user sees it in the dark and the light theme: banner, version,
// notice and buttons, in tests/plugin/golden (support/golden_pixels.h says how pictures are
// compared and renewed).
TEST_F(AboutBoxTest, GoldenPicturesInEachTheme) {
    if (!widgettest::controlFontIsDejaVuSans()) GTEST_SKIP() << "the control font does not resolve to DejaVu Sans";
    for (const auto& [brightness, theme] : widgettest::kGoldenThemes) {
        SCOPED_TRACE(theme);
        EXPECT_EQ(host.setBrightness(brightness), 0);
        win32::testing::Pixels shown;
        win32::testing::onModal([&](win32::testing::ModalScope& m) {
            shown = win32::testing::snapshotPixels(m.window());
            m.key(VK_RETURN);
        });
        chooseAbout();
        const auto golden = widgettest::goldenFileIn("tests/plugin/golden", "about-box", theme, 1.0);
        widgettest::expectLooksLikeGolden(golden, shown);
    }
}

class HelpWindowTest : public AboutBoxTest {
protected:
    void beforeStart() override {
        AboutBoxTest::beforeStart();
        runtime = std::make_unique<aihost::WebViewSetup>(aihost::WebViewMode{});
    }
    void TearDown() override {
        AboutBoxTest::TearDown();
        EXPECT_EQ(aihost::WebViewSetup::objectsLeft(), "");
        runtime.reset();
    }

    // The user presses "Documentation" in the About box.
    void openHelp() {
        win32::testing::onModal([](win32::testing::ModalScope& m) { EXPECT_TRUE(m.clickButton("Documentation")); });
        chooseAbout();
        host.advanceTime(0);
    }
    aihost::PanelView help() {
        for (const aihost::PanelView& view : host.panels())
            if (view.title == "Plaqet Help") return view;
        ADD_FAILURE() << "no help window";
        return {};
    }
    // A help button's left and top edge, from the right and the bottom of the help window's
    // content.
    POINT fromRightBottom(const std::string& caption) {
        const HWND button = updatetest::childWithText(static_cast<HWND>(help().frame), caption);
        if (button == nullptr) return {-1, -1};
        RECT own{}, content{};
        GetWindowRect(button, &own);
        GetWindowRect(GetParent(button), &content);
        return {content.right - own.left, content.bottom - own.top};
    }
    void pressHelpButton(const std::string& caption, unsigned keys = win32::testing::NoKeys) {
        updatetest::clickControl(updatetest::childWithText(static_cast<HWND>(help().frame), caption), keys);
        host.advanceTime(0);
    }

    std::unique_ptr<aihost::WebViewSetup> runtime;
};

// Sizes below 336 x 200 are refused; every size keeps the buttons 30 pt above the bottom
// and "Close" 86 pt from the right.
TEST_F(HelpWindowTest, ResizingKeepsTheButtonsInPlace) {
    openHelp();
    ASSERT_TRUE(help().shown);
    struct Case {
        double width, height;
        double shownWidth, shownHeight;
    } cases[] = {{700, 900, 700, 900}, {300, 150, 336, 200}, {400, 260, 400, 260}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        host.resizePanel(help().panel, c.width, c.height);
        EXPECT_EQ(help().size.h, c.shownWidth);
        EXPECT_EQ(help().size.v, c.shownHeight);
        const POINT close = fromRightBottom("Close");
        EXPECT_EQ(close.x, 86);
        EXPECT_EQ(close.y, 30);
        EXPECT_EQ(fromRightBottom("<").y, 30);
    }
}

// Only a web page goes to the system browser; the window hides either way.
TEST_F(HelpWindowTest, OpenInBrowserOpensOnlyWebPages) {
    struct Case {
        const char* page;
        std::vector<std::string> opened;
    } cases[] = {
        {"https://www.kestrov.example/support/", {"https://www.kestrov.example/support/"}},
        {"file:///etc/passwd", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        aihost::OpenedUrls::of(host).urls.clear();
        openHelp();
        krv::gAbout->helpPage().navigate(c.page);
        host.advanceTime(0);
        ASSERT_EQ(krv::gAbout->helpPage().url(), c.page);
        pressHelpButton("Open in browser");
        EXPECT_EQ(openedUrls(), c.opened);
        EXPECT_FALSE(help().shown);
    }
}

// "Home" goes to the documentation; with Alt held it also reloads it.
TEST_F(HelpWindowTest, HomeWithAltReloads) {
    openHelp();
    for (const bool alt : {false, true}) {
        SCOPED_TRACE(alt);
        webview2::testing::clearEvents();
        pressHelpButton("Home", alt ? win32::testing::Alt : win32::testing::NoKeys);
        const std::vector<std::string> events = webview2::testing::events();
        const auto count = [&](const std::string& what) {
            return std::count_if(events.begin(), events.end(),
                                 [&](const std::string& e) { return e.rfind(what, 0) == 0; });
        };
        EXPECT_EQ(count("navigate#"), 1) << testing::PrintToString(events);
        EXPECT_EQ(count("reload#"), alt ? 1 : 0) << testing::PrintToString(events);
        EXPECT_EQ(krv::gAbout->helpPage().url(), "https://www.kestrov.example/documentation/plaqet-documentation/");
    }
}

}  // namespace
