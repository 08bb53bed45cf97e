// The panel's widgets: one of each kind the framework offers, laid out in a 340 x 330
// point grid so that `aihost --snap` of the shown panel lets a person look at them all.
// The panel keeps a handle of each; the handles made here go when the layout is done.
#include <memory>
#include <vector>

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
#include "tests/e2e/widgets_module/walk.h"

namespace widgetswalk {

using namespace zel::core;

namespace {

PopupEntry choice(const char* id, const char* text) { return PopupEntry(id, text, nullptr, true); }

ListView tagList() {
    ListView list(Rect(10, 230, 155, 90));
    list.setEntries({ListEntry("save", "Save date", nullptr, true, false),
                     ListEntry("print", "Print date", nullptr, true, false),
                     ListEntry("user", "User name", nullptr, true, true),
                     ListEntry("name", "Document name", nullptr, false, false)});
    return list;
}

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

}  // namespace

void placePanelWidgets(Panel& panel, RadioButtonGroup& group) {
    Label title(Point(10, 10), "One widget of each kind", 320);
    title.setBold(true);

    RadioButton left(Point(20, 78), "Left", 120, 1);
    RadioButton centre(Point(20, 100), "Centre", 120, 0);
    RadioButton right(Point(20, 122), "Right", 120, 0);
    for (const RadioButton* radio : {&left, &centre, &right}) group.addRadioButton(*radio);
    group.setDefaultRadioButton(left);

    ListView list = tagList();
    HierarchicalView tree = tagTree();
    // The box before the radio buttons it frames, so they stand above it.
    const std::vector<std::shared_ptr<Widget>> widgets = {
        std::make_shared<Label>(title),
        std::make_shared<Button>(Point(10, 32), "Apply", 80),
        std::make_shared<Checkbox>(Point(110, 32), "Bold", 90, 1),
        std::make_shared<Checkbox>(Point(210, 32), "Italic", 90, 0),
        std::make_shared<Box>(Rect(10, 60, 150, 92), "Alignment"),
        std::make_shared<RadioButton>(left),
        std::make_shared<RadioButton>(centre),
        std::make_shared<RadioButton>(right),
        std::make_shared<PopupMenu>(Point(175, 64), 155,
                                    std::vector<PopupEntry>{choice("small", "Small"), choice("-", "-"),
                                                            choice("large", "Large")},
                                    2),
        std::make_shared<ComboBox>(Point(175, 94), 155,
                                   std::vector<PopupEntry>{choice("sans", "Sans"), choice("serif", "Serif"),
                                                           choice("mono", "Mono")},
                                   1),
        std::make_shared<TextField>(Point(175, 124), "Plaqet", 153),
        std::make_shared<Divider>(Point(10, 160), 320, Divider::Horizontal),
        std::make_shared<TextView>(Rect(10, 168, 320, 54), "A text view keeps\nseveral lines.", 1),
        std::make_shared<ListView>(list),
        std::make_shared<HierarchicalView>(tree),
    };
    std::size_t placed = 0;
    for (const auto& widget : widgets) placed += panel.addWidget(*widget) ? 1 : 0;
    // A view selects rows only once it is in a window.
    list.setSelectedID("print");
    tree.setSelectedIDPath({"dates", "saved"});
    note("panel widgets placed " + std::to_string(placed) + " of " + std::to_string(widgets.size()));
}

}  // namespace widgetswalk
