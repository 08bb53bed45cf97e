// The tag plug-in in a simulated host with its panel shown from the "Plaqet" menu item, and
// the user's pointer and keys on the panel's controls through the win32 stand-in, so that
// every control runs its own callbacks. Controls are named as the user sees them: by caption,
// or "#N" in the order the panel made them. Alerts are answered and their texts kept.
#pragma once
#include <aihost/panel_input.h>
#include <aihost/panels.h>
#include <gtest/gtest.h>
#include <win32/testing_input.h>
#include <win32/testing_modal.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "plugin/TagPanel.h"
#include "preference_file.h"
#include "tag_fixture.h"
#include "window_texts.h"

namespace tagtest {

class TagPanelTest : public TagPluginTest {
protected:
    void SetUp() override {
        TagPluginTest::SetUp();
        // The first-run reminder is no concern of the panel.
        win32::testing::resetModal();
        togglePanelFromMenu();
        ASSERT_TRUE(panelView().shown);
    }

    void TearDown() override {
        EXPECT_EQ(win32::testing::pendingModalHandlers(), 0u);
        for (const std::string& event : win32::testing::modalEvents()) ADD_FAILURE() << event;
        win32::testing::resetModal();
        TagPluginTest::TearDown();
    }

    tag::TagPanel& tags() { return *plugin().panel(); }

    void togglePanelFromMenu() {
        EXPECT_EQ(host.chooseMenuItem("Tool Palettes Plaqet"), kNoErr);
        host.pumpMessages();
    }

    aihost::PanelView panelView() {
        for (const aihost::PanelView& view : host.panels())
            if (view.title == "Plaqet") return view;
        ADD_FAILURE() << "no panel \"Plaqet\"";
        return {};
    }

    // The panel's control made n-th (from 1).
    HWND control(std::size_t n) {
        const auto* panel = aihost::Panels::of(host).find(host.findPanel("Plaqet"));
        const std::vector<HWND> made = win32::testing::controlsInCreationOrder(static_cast<HWND>(panel->client));
        return n >= 1 && n <= made.size() ? made[n - 1] : nullptr;
    }

    // A user's click on the control's box or caption, near its left edge: several of the
    // panel's controls are wider than the room they have, and a later one covers the right
    // part of an earlier one. A second click on the control waits out the double-click time.
    void click(const std::string& name, unsigned keys = win32::testing::NoKeys) {
        const HWND target = find(name);
        ASSERT_NE(target, nullptr) << name;
        if (target == lastClicked_) win32::testing::advanceClock(GetDoubleClickTime() + 1);
        lastClicked_ = target;
        RECT area{};
        GetClientRect(target, &area);
        win32::testing::click(target, POINT{std::min<LONG>(8, area.right / 2), area.bottom / 2}, keys);
        host.pumpMessages();
    }

    // "#N", or the first visible control of that caption.
    HWND find(const std::string& name) {
        if (name.rfind('#', 0) == 0) return control(std::stoul(name.substr(1)));
        for (std::size_t n = 1; HWND each = control(n); ++n)
            if (IsWindowVisible(each) && win32::testing::windowText(each) == name) return each;
        return nullptr;
    }

    // Selects all of field #n, types the text and commits it with Tab.
    void type(std::size_t n, const std::string& text) {
        aihost::typeIntoPanelControl(host, aihost::parsePanelControl("Plaqet/#" + std::to_string(n)), text);
        host.pumpMessages();
    }

    // Selects all of field #n and types the text (an empty one deletes it), without a commit:
    // the field keeps the focus.
    void typeKeys(std::size_t n, const std::string& text) {
        click("#" + std::to_string(n));
        SendMessageW(control(n), EM_SETSEL, 0, -1);
        if (text.empty()) {
            win32::testing::pressKey(VK_DELETE);
        } else {
            win32::testing::typeText(text);
        }
        host.pumpMessages();
    }

    // Answers the next alert with Enter, keeping its text.
    void answerAlert() {
        win32::testing::onModal([this](win32::testing::ModalScope& m) {
            alerts.push_back(shelltest::childTexts(m.window()));
            m.key(VK_RETURN);
        });
    }

    std::string preferenceFile() const { return home.dataHome() + "/Kestrov/Plaqet 23/Preferences"; }
    std::map<std::string, std::string> stored() const { return shelltest::storedPreferences(preferenceFile()); }
    std::string storedValue(const std::string& key) const {
        const auto all = stored();
        const auto found = all.find(key);
        return found == all.end() ? "(none)" : found->second;
    }

    std::vector<std::string> alerts;

private:
    HWND lastClicked_ = nullptr;
};

}  // namespace tagtest
