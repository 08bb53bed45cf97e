// The panel's widgets: one of each kind the framework offers, laid out in a 340 x 330
// point grid so that `aihost --snap` of the shown panel lets a person look at them all.
// The panel keeps a handle of each; the controls that note what the user does with them are
// kept in PanelControls, the other handles made here go when the layout is done.
#include <memory>
#include <vector>

#include "core/Callback.h"
#include "core/Illustrator.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/ui/Box.h"
#include "core/ui/Button.h"
#include "core/ui/Checkbox.h"
#include "core/ui/ComboBox.h"
#include "core/ui/HierarchicalView.h"
#include "core/ui/Label.h"
#include "core/ui/ListEntry.h"
#include "core/ui/ListView.h"
#include "core/ui/Panel.h"
#include "core/ui/PopupEntry.h"
#include "core/ui/PopupMenu.h"
#include "core/ui/RadioButton.h"
#include "core/ui/RadioButtonGroup.h"
#include "core/ui/TextField.h"
#include "core/ui/TextView.h"
#include "core/ui/TreeEntry.h"
#include "tests/e2e/widgets_module/panel_controls.h"
#include "tests/e2e/widgets_module/walk.h"

namespace widgetswalk {

using namespace zel::core;

namespace {

// Every entry of the size and face menus is built the same way, with no picture and the same final
// flag, so only the id and the text differ between them.
PopupEntry choice(const char* id, const char* text) { return PopupEntry(id, text, nullptr, true); }

// The list fills the lower left of the panel, x 10 to 165 and y 230 to 320, below the text view
// that ends at y 222.
ListView tagList() {
    ListView list(Rect(10, 230, 155, 90));
    list.setEntries({ListEntry("save", "Save date", nullptr, true, false),
                     ListEntry("print", "Print date", nullptr, true, false),
                     ListEntry("user", "User name", nullptr, true, true),
                     ListEntry("name", "Document name", nullptr, false, false)});
    return list;
}

// The tree mirrors the list on the right, x 175 to 330, leaving a 10-point gap between the two;
// the children are pushed onto "dates" and "document" before the top-level entries are set.
HierarchicalView tagTree() {
    HierarchicalView tree(Rect(175, 230, 155, 90));
    TreeEntry dates("dates", "Dates", nullptr, true, true, false);
    dates.pushChild(TreeEntry("saved", "Saved", nullptr, true, false, true));
    dates.pushChild(TreeEntry("printed", "Printed", nullptr, true, false, true));
    TreeEntry document("document", "Document", nullptr, true, false, false);
    document.pushChild(TreeEntry("path", "Path", nullptr, true, false, false));
    tree.setEntries({dates, document, TreeEntry("fonts", "Fonts", nullptr, true, false, false)});
    return tree;
}

// The modifier keys the framework reads while a callback runs: shift 1, alt 2, control 4.
std::string keys() { return " keys " + std::to_string(zel::core::Illustrator::modifierKeys()); }

}  // namespace

// The label, the button, the check boxes and the radio buttons add the modifier keys to their
// notes; the menus and the text field note only their value.
void PanelControls::titleClicked() { note("panel label \"" + title.text() + "\" clicked" + keys()); }
void PanelControls::applyClicked() { note("panel button \"" + apply.text() + "\" clicked" + keys()); }
// Both check boxes share this callback, so a click on either one notes the states of both.
void PanelControls::styleClicked() {
    note("panel bold " + std::to_string(bold.state()) + " italic " + std::to_string(italic.state()) + keys());
}
// The three states are written as digits with no space between them, so Left on and the others off
// reads "100".
void PanelControls::alignmentClicked() {
    note("panel alignment " + std::to_string(left.state()) + std::to_string(centre.state()) +
         std::to_string(right.state()) + keys());
}
void PanelControls::sizeChosen() {
    note("panel size " + std::to_string(size.currentIndex()) + " \"" + size.text() + "\"");
}
void PanelControls::faceChosen() {
    note("panel face " + std::to_string(face.currentIndex()) + " \"" + face.text() + "\"");
}
void PanelControls::nameCommitted() { note("panel text \"" + name.text() + "\""); }

// Every callback binds `&controls`, so the PanelControls object must outlive the panel that holds
// these widgets; PanelWalk::destroy destroys the panel before it resets the controls.
void placePanelWidgets(Panel& panel, PanelControls& controls) {
    using Notes = __Callback<PanelControls>;
    // A width of 320 spans the 340-point panel, leaving a 10-point margin on each side.
    controls.title = Label(Point(10, 10), "One widget of each kind", 320);
    controls.title.setBold(true);
    controls.title.setClickCallback(Notes(&controls, &PanelControls::titleClicked));
    controls.apply = Button(Point(10, 32), "Apply", 80);
    controls.apply.setClickCallback(Notes(&controls, &PanelControls::applyClicked));
    controls.bold = Checkbox(Point(110, 32), "Bold", 90, 1);
    controls.italic = Checkbox(Point(210, 32), "Italic", 90, 0);
    // Both boxes get the same callback because one note reports the whole style.
    for (Checkbox* box : {&controls.bold, &controls.italic})
        box->setClickCallback(Notes(&controls, &PanelControls::styleClicked));

    // The buttons stand 22 points apart inside the "Alignment" box, which runs from y 60 to y 152.
    controls.left = RadioButton(Point(20, 78), "Left", 120, 1);
    controls.centre = RadioButton(Point(20, 100), "Centre", 120, 0);
    controls.right = RadioButton(Point(20, 122), "Right", 120, 0);
    for (RadioButton* radio : {&controls.left, &controls.centre, &controls.right}) {
        // Each button joins the group before it gets its callback, so the group keeps them
        // exclusive from the first click.
        controls.alignment.addRadioButton(*radio);
        radio->setClickCallback(Notes(&controls, &PanelControls::alignmentClicked));
    }
    // Left is the default, which matches its starting state of 1 while the other two start at 0.
    controls.alignment.setDefaultRadioButton(controls.left);

    controls.size = PopupMenu(Point(175, 64), 155,
                              std::vector<PopupEntry>{choice("small", "Small"), choice("-", "-"),
                                                      choice("large", "Large")},
                              2);
    controls.size.setValueChangedCallback(Notes(&controls, &PanelControls::sizeChosen));
    controls.face = ComboBox(Point(175, 94), 155,
                             std::vector<PopupEntry>{choice("sans", "Sans"), choice("serif", "Serif"),
                                                     choice("mono", "Mono")},
                             1);
    controls.face.setValueChangedCallback(Notes(&controls, &PanelControls::faceChosen));
    controls.name = TextField(Point(175, 124), "Plaqet", 153);
    controls.name.setValueChangedCallback(Notes(&controls, &PanelControls::nameCommitted));

    // The list and the tree are kept as named locals so that their rows can be selected after the
    // panel has taken them.
    ListView list = tagList();
    HierarchicalView tree = tagTree();
    // The box before the radio buttons it frames, so they stand above it.
    const std::vector<std::shared_ptr<Widget>> widgets = {
        std::make_shared<Label>(controls.title),
        std::make_shared<Button>(controls.apply),
        std::make_shared<Checkbox>(controls.bold),
        std::make_shared<Checkbox>(controls.italic),
        std::make_shared<Box>(Rect(10, 60, 150, 92), "Alignment"),
        std::make_shared<RadioButton>(controls.left),
        std::make_shared<RadioButton>(controls.centre),
        std::make_shared<RadioButton>(controls.right),
        std::make_shared<PopupMenu>(controls.size),
        std::make_shared<ComboBox>(controls.face),
        std::make_shared<TextField>(controls.name),
        std::make_shared<Divider>(Point(10, 160), 320, Divider::Horizontal),
        std::make_shared<TextView>(Rect(10, 168, 320, 54), "A text view keeps\nseveral lines.", 1),
        std::make_shared<ListView>(list),
        std::make_shared<HierarchicalView>(tree),
    };
    // Only the widgets the panel accepts are counted; if the host refuses some, the note shows
    // fewer than 15, and the selection steps still run.
    std::size_t placed = 0;
    for (const auto& widget : widgets) placed += panel.addWidget(*widget) ? 1 : 0;
    // A view selects rows only once it is in a window.
    list.setSelectedID("print");
    // The path goes from the root entry down to the row, here "dates" and then its child "saved".
    tree.setSelectedIDPath({"dates", "saved"});
    // The vector holds 15 widgets, so a full layout notes "placed 15 of 15".
    note("panel widgets placed " + std::to_string(placed) + " of " + std::to_string(widgets.size()));
}

}  // namespace widgetswalk
