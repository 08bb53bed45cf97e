// The hidden panels the pop-ups copy: "Swatches" (200 x 100 points) with a check box,
// slider, colour well, a radio group, a button, a label opening "More" and a column view;
// "More" (120 x 60) with a label opening "Swatches" again and a check box. Events on a
// pop-up's copies reach these widgets, so their notes tell what the copies passed on.
#include <memory>
#include <string>

#include "core/Callback.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/ui/CellValue.h"
#include "core/ui/ColumnEntry.h"
#include "tests/e2e/views_module/views.h"

namespace viewsmodule {

using namespace zel::core;

namespace {

using Calls = __Callback<PopupSources>;

// One row with an id and two text cells, the tint's name and its value; the other arguments are
// the same for every row.
ColumnEntry tint(const std::string& id, const std::string& name, const std::string& value) {
    return ColumnEntry(id, {CellValue(name), CellValue(value)}, {nullptr, nullptr}, true, {false, false});
}

}  // namespace

void PopupSources::make() {
    // Both panels are made before any widget, so each label below can link to a panel that already
    // exists.
    swatches.emplace("Swatches", Size(200, 100), false, false, ImageIDs(0, 0, 0, 0, 0, 0));
    more.emplace("More", Size(120, 60), false, false, ImageIDs(0, 0, 0, 0, 0, 0));

    // Positions are in points inside the 200 x 100 panel: a top row near y 4, the radios, Apply
    // and "More" near y 30, and the column view from y 54 to y 96.
    snap = Checkbox(Point(6, 4), "Snap", 60, 0);
    snap.setClickCallback(Calls(this, &PopupSources::snapClicked));
    slider = Slider(Rect(70, 6, 90, 20), 0.25);
    slider.setValueChangingCallback(Calls(this, &PopupSources::sliderMoved));
    well = ColorWell(Rect(168, 4, 24, 24), rgb(40, 160, 80));
    well.setValueChangedCallback(Calls(this, &PopupSources::wellChanged));
    small = RadioButton(Point(6, 30), "S", 30, 1);
    medium = RadioButton(Point(40, 30), "M", 30, 0);
    large = RadioButton(Point(74, 30), "L", 30, 0);
    // The group is made before the buttons are added, and its default (small) matches the one
    // radio that starts with state 1.
    sizes.emplace();
    // The three radios share one callback, which reads all three states.
    for (RadioButton* radio : {&small, &medium, &large}) {
        sizes->addRadioButton(*radio);
        radio->setClickCallback(Calls(this, &PopupSources::sizeClicked));
    }
    sizes->setDefaultRadioButton(small);
    apply = Button(Point(110, 30), "Apply", 50);
    apply.setClickCallback(Calls(this, &PopupSources::applyClicked));
    // The label's text ends in an ellipsis encoded as UTF-8.
    moreLabel = Label(Point(164, 32), "More\xe2\x80\xa6", 34);
    moreLabel.setLinkedPanel(*more);
    // The two column widths, 120 and 60, add up to 180, inside the view's width of 188.
    rows = ColumnView(Rect(6, 54, 188, 42), {"Tint", "Value"}, false);
    rows.setColumnWidths({120, 60});
    rows.setClickCallback(Calls(this, &PopupSources::rowClicked));
    placeAll(*swatches, "swatches", {&snap, &slider, &well, &small, &medium, &large, &apply, &moreLabel, &rows});
    // The rows are given after the view has been placed in the panel.
    rows.setEntries({tint("light", "Light", "25%"), tint("half", "Half", "50%"), tint("full", "Full", "100%")});

    nestedLabel = Label(Point(6, 6), "Nested\xe2\x80\xa6", 100);
    // Linking back to "Swatches" lets a pop-up open inside another pop-up.
    nestedLabel.setLinkedPanel(*swatches);
    moreCheck = Checkbox(Point(6, 30), "Outline", 100, 0);
    moreCheck.setClickCallback(Calls(this, &PopupSources::moreCheckClicked));
    placeAll(*more, "more", {&nestedLabel, &moreCheck});
}

void PopupSources::destroy() {
    // Each panel is destroyed only if it was made, "More" before "Swatches".
    for (std::optional<Panel>* panel : {&more, &swatches})
        if (*panel) (*panel)->destroy();
    // With no "Swatches" panel, the reset and its note are skipped, so calling destroy again or
    // before make does nothing more.
    if (!swatches) return;
    *this = PopupSources();
    note("pop-up sources destroyed");
}

// States are noted as integers; sizeClicked joins all three, e.g. "100" when S is chosen.
void PopupSources::snapClicked() { note("swatches snap " + std::to_string(snap.state())); }
void PopupSources::sliderMoved() { note("swatches slider " + number(slider.value())); }
void PopupSources::wellChanged() { note("swatches colour well " + colorText(well.color())); }
void PopupSources::sizeClicked() {
    note("swatches size " + std::to_string(small.state()) + std::to_string(medium.state()) +
         std::to_string(large.state()));
}
void PopupSources::applyClicked() { note("swatches apply clicked"); }
void PopupSources::moreCheckClicked() { note("more outline " + std::to_string(moreCheck.state())); }
// clickedEntry may give nothing, and then the note says "nothing" instead of an id.
void PopupSources::rowClicked() {
    const std::unique_ptr<ColumnEntry> entry = rows.clickedEntry();
    note("swatches row clicked " + (entry ? entry->id() : std::string("nothing")));
}

}  // namespace viewsmodule
