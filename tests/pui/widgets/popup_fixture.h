// Pop-up panels on the widgets fixture: a label in the shown test window linked to the
// hidden panel "Swatches" (200 x 100 points: check box "Snap", three radio buttons in a
// group, button "Apply", a text field and label "More…" linked to the hidden panel
// "More"), and "More" (120 x 60: label "Nested…" linked back to "Swatches", a check box).
// Input goes through the stand-in's pointer and keys, with the clock advanced.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "panel_fixture.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/Panel.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/RadioButtonGroup.h"
#include "zel_pui/Sources/widgets/TextField.h"
#include "zel_pui/Sources/widgets/WinMfcBorderlessPanel.h"

namespace widgettest {

class Popups : public Panels {
protected:
    void SetUp() override {
        Panels::SetUp();
        if (HasFatalFailure()) return;
        swatches = new zel::pui::Panel("Swatches", zel::aip::Size(200, 100), false, false, kNoIcons);
        more = new zel::pui::Panel("More", zel::aip::Size(120, 60), false, false, kNoIcons);
        snap = own(swatches, new zel::pui::Checkbox(zel::aip::Point(10, 10), 60, "Snap", 0));
        for (int i = 0; i < 3; ++i) {
            radios[i] = own(swatches, new zel::pui::RadioButton(zel::aip::Point(10, 30 + 16 * i), 60,
                                                             "Size " + std::to_string(i), i == 0 ? 1 : 0));
            group.add(radios[i]);
        }
        apply = own(swatches, new zel::pui::Button(zel::aip::Point(100, 10), 60, "Apply", nullptr));
        field = own(swatches, new zel::pui::TextField(zel::aip::Point(100, 40), 80, "x"));
        moreLabel = own(swatches, new zel::pui::Label(zel::aip::Point(100, 70), 60, "More…"));
        moreLabel->setLinkedPanel(more);
        nestedLabel = own(more, new zel::pui::Label(zel::aip::Point(10, 10), 80, "Nested…"));
        nestedLabel->setLinkedPanel(swatches);
        moreBox = own(more, new zel::pui::Checkbox(zel::aip::Point(10, 30), 60, "Keep", 0));
        opener = new zel::pui::Label(zel::aip::Point(10, 10), 120, "Swatches…");
        window->addWidget(opener);
        opener->setLinkedPanel(swatches);
    }

    void TearDown() override {
        if (opener != nullptr) {
            window->removeWidget(opener);
            delete opener;
        }
        for (auto& [panel, widget] : owned_) {
            if (panel != nullptr) panel->removeWidget(widget);
            delete widget;
        }
        owned_.clear();
        delete more;
        delete swatches;
        Panels::TearDown();
    }

    template <class W>
    W* own(zel::pui::Panel* panel, W* widget) {
        panel->addWidget(widget);
        owned_.emplace_back(panel, widget);
        return widget;
    }

    // Takes the panel's widgets out of it and deletes it; the widgets stay the fixture's.
    void deletePanel(zel::pui::Panel*& panel) {
        for (auto& [holder, widget] : owned_) {
            if (holder != panel) continue;
            holder->removeWidget(widget);
            holder = nullptr;
        }
        delete panel;
        panel = nullptr;
    }

    static HWND control(const zel::pui::Widget* widget) { return widget->platformWindow()->GetSafeHwnd(); }

    // A click through the pointer, the way a user gives it.
    void clickOn(const zel::pui::Widget* widget, POINT at = POINT{3, 3}) {
        win32::testing::click(control(widget), at);
        host.pumpMessages();
    }

    static std::vector<zel::pui::BorderlessPanel*> registered() {
        std::vector<zel::pui::BorderlessPanel*> out;
        for (zel::pui::BorderlessPanel* panel : zel::pui::uiGlobals()->borderlessPanels) out.push_back(panel);
        return out;
    }

    // The clone of a source widget in a pop-up, as its class.
    template <class W>
    static W* cloneIn(const zel::pui::BorderlessPanel* popup, const zel::pui::Widget* source) {
        return popup != nullptr ? dynamic_cast<W*>(popup->cloneOf(source)) : nullptr;
    }

    static RECT screenRect(const zel::pui::BorderlessPanel* popup) {
        return win32::testing::rectOnScreen(popup->dialog()->GetSafeHwnd());
    }

    zel::pui::Panel* swatches = nullptr;
    zel::pui::Panel* more = nullptr;
    zel::pui::Checkbox* snap = nullptr;
    zel::pui::RadioButton* radios[3] = {};
    zel::pui::RadioButtonGroup group;
    zel::pui::Button* apply = nullptr;
    zel::pui::TextField* field = nullptr;
    zel::pui::Label* moreLabel = nullptr;
    zel::pui::Label* nestedLabel = nullptr;
    zel::pui::Checkbox* moreBox = nullptr;
    zel::pui::Label* opener = nullptr;

private:
    std::vector<std::pair<zel::pui::Panel*, zel::pui::Widget*>> owned_;
};

}  // namespace widgettest
