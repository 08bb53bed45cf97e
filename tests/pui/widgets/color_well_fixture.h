// Colour wells on the widgets fixture: wells placed in the window, each counting its
// value-changed events, a label that records the texts dropped on it, and the colour's
// values in its own model for comparing.
#pragma once
#include <ole/testing_drag_drop.h>
#include <win32/testing_modal.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pui/widgets/widget_fixture.h"
#include "zel_pui/Sources/widgets/ColorWell.h"
#include "zel_pui/Sources/widgets/Label.h"

namespace widgettest {

// The colour's numbers in its own model: gray; red, green, blue; cyan, magenta, yellow,
// black; L, a, b; hue (radians), saturation, brightness.
inline std::array<double, 4> modelValues(const zel::aip::ArtColor& color) {
    std::array<double, 4> v{};
    switch (color.colorType()) {
        case zel::aip::ArtColor::GrayColorType: v[0] = color.gray(); break;
        case zel::aip::ArtColor::RGBColorType: color.rgb(v[0], v[1], v[2]); break;
        case zel::aip::ArtColor::CMYKColorType: color.cmyk(v[0], v[1], v[2], v[3]); break;
        case zel::aip::ArtColor::LabColorType: color.lab(v[0], v[1], v[2]); break;
        case zel::aip::ArtColor::HSBColorType: color.hsb(v[0], v[1], v[2]); break;
        default: break;
    }
    return v;
}

class ColorWells : public Widgets {
protected:
    void TearDown() override {
        for (zel::pui::Widget* widget : placed_) window->removeWidget(widget);
        for (zel::pui::Widget* widget : placed_) delete widget;
        placed_.clear();
        EXPECT_TRUE(win32::testing::modalEvents().empty());
        win32::testing::resetModal();
        Widgets::TearDown();
    }

    // A well in the window at (x, 0), 40 x 20 points, counting its value changes.
    zel::pui::ColorWell* well(const zel::aip::ArtColor& color, double x = 0) {
        auto* made = new zel::pui::ColorWell(zel::aip::Rect(x, 0, 40, 20), color);
        made->setValueChangedCallback(new Calls([this, made] { ++changes[made]; }));
        place(made);
        return made;
    }

    // A label that takes drops and records each dropped text.
    zel::pui::Label* dropTarget() {
        auto* label = new zel::pui::Label(zel::aip::Point(0, 60), 80, "Target");
        label->setAcceptsDrops(true);
        label->setDropCallback(new Calls([this, label] { dropped.push_back(label->droppedText()); }));
        place(label);
        return label;
    }

    static HWND control(const zel::pui::Widget* widget) { return widget->platformWindow()->GetSafeHwnd(); }

    // Drops whatever is dragged on the widget once the drag's loop goes idle.
    static void dropOn(const zel::pui::Widget* widget) {
        const HWND hwnd = control(widget);
        win32::testing::onModal([hwnd](win32::testing::ModalScope&) { win32::testing::dropDragged(hwnd, {5, 6}); });
    }

    // A press at `from` and a move with the button held to `to`, in control pixels.
    static void pressAndMove(const zel::pui::Widget* widget, POINT from, POINT to) {
        SendMessageW(control(widget), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
        SendMessageW(control(widget), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    }

    static void click(const zel::pui::Widget* widget) {
        SendMessageW(control(widget), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
        SendMessageW(control(widget), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    }

    std::map<const zel::pui::Widget*, int> changes;
    std::vector<std::string> dropped;

private:
    void place(zel::pui::Widget* widget) {
        placed_.push_back(widget);
        window->addWidget(widget);
    }

    std::vector<zel::pui::Widget*> placed_;
};

}  // namespace widgettest
