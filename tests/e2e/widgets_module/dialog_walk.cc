// The dialog walk: a floating dialog holding a popup menu, two check boxes, a radio group
// of three and a button, each clicked or chosen through its handle and read back; the
// dialog is destroyed at the end, with the widgets still held by their handles.
#include <memory>

#include "core/Callback.h"
#include "core/geo/Point.h"
#include "core/geo/Size.h"
#include "core/ui/Button.h"
#include "core/ui/Checkbox.h"
#include "core/ui/FloatingDialog.h"
#include "core/ui/PopupEntry.h"
#include "core/ui/PopupMenu.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioButtonGroup.h"
#include "tests/e2e/widgets_module/walk.h"

namespace widgetswalk {

namespace {

using zel::core::__Callback;
using zel::core::Button;
using zel::core::Checkbox;
using zel::core::FloatingDialog;
using zel::core::Point;
using zel::core::PopupEntry;
using zel::core::PopupMenu;
using zel::core::RadioButton;
using zel::core::RadioButtonGroup;
using zel::core::Size;

struct Clicks {
    int menu = 0;
    int box = 0;
    int radio = 0;
    int button = 0;
    void menuChanged() { ++menu; }
    void boxClicked() { ++box; }
    void radioClicked() { ++radio; }
    void buttonClicked() { ++button; }
};

std::string flag(bool value) { return std::to_string(value); }

void walkMenu(FloatingDialog& dialog, Clicks& clicks) {
    PopupMenu menu(Point(10, 10), 120,
                   {PopupEntry("small", "Small", nullptr, true), PopupEntry("-", "-", nullptr, true),
                    PopupEntry("large", "Large", nullptr, true), PopupEntry("huge", "Huge", nullptr, false)},
                   0);
    menu.setValueChangedCallback(__Callback<Clicks>(&clicks, &Clicks::menuChanged));
    const bool placed = dialog.addWidget(menu);
    const bool pushed = menu.pushEntry(PopupEntry("giant", "Giant", nullptr, true));
    const bool chosen = menu.setCurrentID("large");
    menu.valueChanged();
    note("menu placed " + flag(placed) + " pushed " + flag(pushed) + " chose " + flag(chosen) + " current " +
         std::to_string(menu.currentIndex()) + " \"" + menu.currentValue() + "\" changes " +
         std::to_string(clicks.menu));
    PopupEntry popped("", "", nullptr, true);
    const bool poppedOne = menu.popEntry(popped);
    note("menu popped " + flag(poppedOne) + " \"" + popped.id() + "\" entries " +
         std::to_string(menu.entries() != nullptr ? menu.entries()->size() : 0) + " current " +
         std::to_string(menu.currentIndex()) + " \"" + menu.currentValue() + "\"");
}

void walkCheckboxes(FloatingDialog& dialog, Clicks& clicks) {
    Checkbox first(Point(10, 40), "First", 100, 0);
    Checkbox second(Point(10, 64), "Second", 100, 1);
    first.setClickCallback(__Callback<Clicks>(&clicks, &Clicks::boxClicked));
    const bool placed = dialog.addWidget(first) && dialog.addWidget(second);
    first.click();
    second.setChecked(false);
    note("check boxes placed " + flag(placed) + " first " + std::to_string(first.state()) + " second " +
         std::to_string(second.state()) + " clicks " + std::to_string(clicks.box));
}

void walkRadios(FloatingDialog& dialog, Clicks& clicks) {
    RadioButton left(Point(130, 40), "Left", 80, 1);
    RadioButton centre(Point(130, 64), "Centre", 80, 0);
    RadioButton right(Point(130, 88), "Right", 80, 0);
    RadioButtonGroup group;
    bool placed = true;
    for (RadioButton* radio : {&left, &centre, &right}) {
        radio->setClickCallback(__Callback<Clicks>(&clicks, &Clicks::radioClicked));
        placed = dialog.addWidget(*radio) && placed;
        group.addRadioButton(*radio);
    }
    group.setDefaultRadioButton(left);
    right.click();
    note("radios placed " + flag(placed) + " in group " + std::to_string(group.radioButtons().size()) + " states " +
         std::to_string(left.state()) + std::to_string(centre.state()) + std::to_string(right.state()) +
         " clicks " + std::to_string(clicks.radio));
    group.removeRadioButton(centre);
    note("radio group after removal " + std::to_string(group.radioButtons().size()) + " contains centre " +
         flag(group.contains(centre)));
}

void walkButton(FloatingDialog& dialog, Clicks& clicks) {
    Button button(Point(10, 120), "Apply", 80);
    button.setClickCallback(__Callback<Clicks>(&clicks, &Clicks::buttonClicked));
    const bool placed = dialog.addWidget(button);
    button.click();
    note("button placed " + flag(placed) + " clicks " + std::to_string(clicks.button));
}

}  // namespace

void walkDialog() {
    FloatingDialog dialog("Widget Walk", Size(240, 160));
    Clicks clicks;
    walkMenu(dialog, clicks);
    walkCheckboxes(dialog, clicks);
    walkRadios(dialog, clicks);
    walkButton(dialog, clicks);
    dialog.show();
    note("dialog shown " + flag(dialog.visible()) + " title \"" + dialog.title() + "\"");
    dialog.destroy();
    note("dialog destroyed visible " + flag(dialog.visible()));
}

}  // namespace widgetswalk
