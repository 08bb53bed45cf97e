// Web views on the widgets fixture: a fresh home (with the local application data folder)
// and drive C: mapped to a folder in it, a browser runtime in C:\R\Application\1.2.3.4
// named by the registry, the web view stand-in reset. When a test ends, every browser object must
// be gone (after the posted completions were delivered).
#pragma once
#include <webview2/testing.h>
#include <win32/testing_registry.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/temp_home.h"
#include "widget_fixture.h"
#include "zel_pui/Sources/widgets/WebView.h"
#include "zel_pui/Sources/widgets/WinMfcWebView.h"

namespace widgettest {

inline const std::wstring kUninstallKey = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

class WebViews : public Widgets {
protected:
    void SetUp() override {
        home_.emplace();
        root_ = home_->root();
        std::filesystem::create_directories(root_ / "c");
        Widgets::SetUp();
        webview2::testing::reset();
        win32::testing::mapDrive(L'c', (root_ / "c").string());
        installRuntime();
    }

    void TearDown() override {
        for (auto& view : placed_) window->removeWidget(view.get());
        placed_.clear();
        elapse(1000);  // completions still on their way hold what they will hand over
        EXPECT_EQ(webview2::testing::liveObjectCount(), 0) << liveObjectsText();
        Widgets::TearDown();
        webview2::testing::reset();
        home_.reset();
    }

    // The runtime folder C:\R\Application\1.2.3.4 and the registry key that names it.
    void installRuntime() {
        ASSERT_TRUE(webview2::testing::makeRuntimeFolder((root_ / "c/R/Application/1.2.3.4").string()));
        win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kUninstallKey + L"Microsoft EdgeWebView",
                                             L"InstallLocation", L"C:\\R\\Application");
        win32::testing::registry().setString(HKEY_LOCAL_MACHINE, kUninstallKey + L"Microsoft EdgeWebView",
                                             L"Version", L"1.2.3.4");
    }

    zel::pui::WebView* place(zel::pui::WebView* view) {
        placed_.emplace_back(view);
        window->addWidget(view);
        return view;
    }

    // A placed web view whose controller has arrived.
    zel::pui::WebView* live(const zel::aip::Rect& frame = zel::aip::Rect(10, 10, 200, 120)) {
        zel::pui::WebView* view = place(new zel::pui::WebView(frame));
        host.pumpMessages();
        EXPECT_TRUE(view->hostWindow()->hasWebView());
        return view;
    }

    // Takes a placed web view out of the window and deletes it.
    void drop(zel::pui::WebView* view) {
        window->removeWidget(view);
        for (auto it = placed_.begin(); it != placed_.end(); ++it) {
            if (it->get() == view) {
                placed_.erase(it);
                return;
            }
        }
    }

    // The record's lines that start with one of the prefixes, in order.
    static std::vector<std::string> eventsStarting(const std::vector<std::string>& prefixes) {
        std::vector<std::string> found;
        for (const std::string& line : webview2::testing::events())
            for (const std::string& prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }

    static std::string liveObjectsText() {
        std::string text;
        for (const auto& [name, count] : webview2::testing::liveObjects()) text += name + "=" + std::to_string(count) + " ";
        return text;
    }

    std::filesystem::path root_;
    std::vector<std::unique_ptr<zel::pui::WebView>> placed_;

private:
    std::optional<zel_test::TempHome> home_;
};

}  // namespace widgettest
