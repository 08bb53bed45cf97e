// The dialog walk: a floating dialog holding a popup menu, two check boxes, a radio group
// of three and two buttons, each clicked or chosen through its handle and read back. The
// dialog then stays for the user, with the widgets' handles gone but the dialog's own.
#include <memory>
#include <optional>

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

// Counts how often each kind of widget's callback ran; walk resets it, so the notes show whether
// the programmatic calls below fired callbacks.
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

// Renders a bool as "1" or "0".
std::string flag(bool value) { return std::to_string(value); }

void walkMenu(FloatingDialog& dialog, Clicks& clicks) {
    PopupMenu menu(Point(10, 10), 120,
                   {PopupEntry("small", "Small", nullptr, true), PopupEntry("-", "-", nullptr, true),
                    PopupEntry("large", "Large", nullptr, true), PopupEntry("huge", "Huge", nullptr, false)},
                   0);
    // The callback is set before setCurrentID and the explicit valueChanged, so the "changes"
    // count in the note covers both calls.
    menu.setValueChangedCallback(__Callback<Clicks>(&clicks, &Clicks::menuChanged));
    const bool placed = dialog.addWidget(menu);
    // Adds "giant" after the menu is already in the dialog.
    const bool pushed = menu.pushEntry(PopupEntry("giant", "Giant", nullptr, true));
    const bool chosen = menu.setCurrentID("large");
    menu.valueChanged();
    note("menu placed " + flag(placed) + " pushed " + flag(pushed) + " chose " + flag(chosen) + " current " +
         std::to_string(menu.currentIndex()) + " \"" + menu.currentValue() + "\" changes " +
         std::to_string(clicks.menu));
    // A placeholder that popEntry fills with the removed entry, whose id the note then shows.
    PopupEntry popped("", "", nullptr, true);
    const bool poppedOne = menu.popEntry(popped);
    // entries() may be null, which is noted as 0 entries.
    note("menu popped " + flag(poppedOne) + " \"" + popped.id() + "\" entries " +
         std::to_string(menu.entries() != nullptr ? menu.entries()->size() : 0) + " current " +
         std::to_string(menu.currentIndex()) + " \"" + menu.currentValue() + "\"");
}

void walkCheckboxes(FloatingDialog& dialog, Clicks& clicks) {
    Checkbox first(Point(10, 40), "First", 100, 0);
    // Only first gets a callback, so the clicks count reflects first.click() and never the
    // programmatic setChecked on second.
    Checkbox second(Point(10, 64), "Second", 100, 1);
    first.setClickCallback(__Callback<Clicks>(&clicks, &Clicks::boxClicked));
    // The && short-circuits: if first fails to be placed, second is never added to the dialog.
    const bool placed = dialog.addWidget(first) && dialog.addWidget(second);
    first.click();
    second.setChecked(false);
    note("check boxes placed " + flag(placed) + " first " + std::to_string(first.state()) + " second " +
         std::to_string(second.state()) + " clicks " + std::to_string(clicks.box));
}

void walkRadios(FloatingDialog& dialog, Clicks& clicks, RadioButtonGroup& group) {
    RadioButton left(Point(130, 40), "Left", 80, 1);
    RadioButton centre(Point(130, 64), "Centre", 80, 0);
    RadioButton right(Point(130, 88), "Right", 80, 0);
    bool placed = true;
    for (RadioButton* radio : {&left, &centre, &right}) {
        radio->setClickCallback(__Callback<Clicks>(&clicks, &Clicks::radioClicked));
        // addWidget runs before && placed, so every radio is added even after an earlier failure,
        // unlike the check boxes.
        placed = dialog.addWidget(*radio) && placed;
        group.addRadioButton(*radio);
    }
    group.setDefaultRadioButton(left);
    right.click();
    // The three states are printed run together, so states 0, 0, 1 read "001".
    note("radios placed " + flag(placed) + " in group " + std::to_string(group.radioButtons().size()) + " states " +
         std::to_string(left.state()) + std::to_string(centre.state()) + std::to_string(right.state()) +
         " clicks " + std::to_string(clicks.radio));
    // The group outlives this function, as it belongs to Parts, while the radio handles are
    // locals.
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

// Holds what must outlive a walk: the dialog handle, the counts and the radio group; DialogWalk
// owns it through a raw pointer.
struct DialogWalk::Parts {
    std::optional<FloatingDialog> dialog;
    Clicks clicks;
    std::optional<RadioButtonGroup> radios;

    // The close box or the Close button: the dialog goes once the callback returns; the
    // handles stay, empty, until the next walk or pre-shutdown.
    void closed() {
        note("dialog closed by the user");
        // The shared closed callback handles both the close box and the Close button.
        destroyDialog();
    }

    void destroyDialog() {
        // Returns for a missing or emptied dialog, so end() after a close by the user, or a second
        // close, does nothing.
        if (!dialog || dialog->isEmpty()) return;
        dialog->destroy();
        // Reads visible() after destroy, so the note shows the state the destroyed dialog reports.
        note("dialog destroyed visible " + flag(dialog->visible()));
    }

    // Destroys first, then drops the dialog and radio group handles, leaving Parts ready for the
    // next walk.
    void end() {
        destroyDialog();
        dialog.reset();
        radios.reset();
    }
};

DialogWalk::DialogWalk() : parts_(new Parts) {}

// Frees the Parts that the constructor allocated.
DialogWalk::~DialogWalk() { delete parts_; }

void DialogWalk::walk() {
    // Tears down any previous walk's dialog before a new one is emplaced over it.
    parts_->end();
    FloatingDialog& dialog = parts_->dialog.emplace("Widget Walk", Size(240, 160));
    parts_->clicks = Clicks();
    // Bound to parts_ rather than to this DialogWalk, and used for both the close box and the
    // Close button.
    const __Callback<Parts> closed(parts_, &Parts::closed);
    dialog.setCloseCallback(closed);
    walkMenu(dialog, parts_->clicks);
    walkCheckboxes(dialog, parts_->clicks);
    walkRadios(dialog, parts_->clicks, parts_->radios.emplace());
    walkButton(dialog, parts_->clicks);
    Button close(Point(150, 120), "Close", 80);
    close.setClickCallback(closed);
    dialog.addWidget(close);
    dialog.show();
    note("dialog shown " + flag(dialog.visible()) + " title \"" + dialog.title() + "\"");
}

// Used at pre-shutdown; it goes through the same teardown as the start of walk.
void DialogWalk::destroy() { parts_->end(); }

}  // namespace widgetswalk
