// The "Views" panel, 360 x 300 points and shown: a label opening "Swatches" as a pop-up, a
// red colour well, a custom widget that draws, drags, takes drops and opens "More" as its
// pop-up, a slider the stepper moves, a column view and a hierarchical column view.
#include <memory>
#include <string>
#include <vector>

#include "core/Callback.h"
#include "core/fonts/Font.h"
#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/ui/CellValue.h"
#include "core/ui/Color.h"
#include "core/ui/ColumnEntry.h"
#include "core/ui/TreeColumnEntry.h"
#include "tests/e2e/views_module/views.h"
#include "zel_pui/Sources/widgets/ColorWell.h"

namespace viewsmodule {

using namespace zel::core;

namespace {

using Calls = __Callback<ViewsPanel>;

// The custom widget's accent: the theme's blue.
const Color kAccent(0.20, 0.50, 0.90, 1);
// The fill of the triangle and the colour of the "Custom" caption that customDraw paints after the
// accent rectangle.
const Color kTriangle(0.90, 0.30, 0.10, 1);
const Color kInk(0.55, 0.55, 0.55, 1);

// Builds one row for the three-column view: each per-cell list holds three items, one per column
// of make, and only the first cell can be made editable, so the Size and Kind cells of every row
// stay uneditable.
ColumnEntry row(const std::string& id, const std::vector<CellValue>& values, bool firstEditable = false) {
    return ColumnEntry(id, values, {nullptr, nullptr, nullptr}, true, {firstEditable, false, false});
}

// Five rows in display order, which is why make notes "rows 5"; only "logo" gets an editable first
// cell, and "palette" carries a picture instead of text in its Kind column.
std::vector<ColumnEntry> fileRows() {
    return {row("poster", {"Poster", "120 KB", "Document"}),
            row("logo", {"Logo", "8 KB", "Symbol"}, true),
            row("palette", {"Palette", "2 KB", CellValue(swatchPicture())}),
            row("notes", {"Notes", "1 KB", "Text"}),
            row("backup", {"Backup", "118 KB", "Document"})};
}

// Builds a two-cell tree row with the name and item count as text; neither cell is editable, and
// the expanded flag is passed through unchanged.
TreeColumnEntry layer(const std::string& id, const std::string& name, const std::string& items, bool expanded) {
    return TreeColumnEntry(id, {CellValue(name), CellValue(items)}, {nullptr, nullptr}, true, expanded, {false, false});
}

// The children are pushed onto artwork before it is copied into the returned vector, so the tree
// holds two top-level layers, artwork with title and photo under it.
std::vector<TreeColumnEntry> layerTree() {
    TreeColumnEntry artwork = layer("artwork", "Artwork", "2", true);
    artwork.pushChild(layer("title", "Title", "1", false));
    artwork.pushChild(layer("photo", "Photo", "1", false));
    return {artwork, layer("background", "Background", "0", false)};
}

// The framework's colour well handle has no drag flags; the platform well it wraps takes them.
void letDragAndDrop(const ColorWell& well) {
    // When the handle's implementation is not the platform colour well, the cast yields null and
    // the well silently stays without dragging or drops.
    if (auto* platform = dynamic_cast<zel::pui::ColorWell*>(Widget::impl(&well))) {
        platform->setDraggable(true);
        platform->setAcceptsDrops(true);
    }
}

// Joins ids with "/" and no leading separator: {"artwork", "title"} gives "artwork/title", an
// empty path gives "", and an empty first id suppresses the next separator, since text is still
// empty.
std::string idPathText(const std::vector<std::string>& path) {
    std::string text;
    for (const std::string& id : path) text += (text.empty() ? "" : "/") + id;
    return text;
}

// Same joining with commas: {"poster"} gives "poster", the form the walk test expects in "poster
// after palette".
std::string idsText(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

}  // namespace

// Every callback is bound to this, so the ViewsPanel must stay at one address for as long as the
// panel and its widgets live.
void ViewsPanel::make(const PopupSources& sources) {
    panel.emplace("Views", Size(360, 300), false, false, ImageIDs(0, 0, 0, 0, 0, 0));

    swatchesLabel = Label(Point(10, 10), "Swatches\xe2\x80\xa6", 120);
    // Without a Swatches source the label only notes its clicks and opens nothing.
    if (sources.swatches) swatchesLabel.setLinkedPanel(*sources.swatches);
    swatchesLabel.setClickCallback(Calls(this, &ViewsPanel::labelClicked));

    well = ColorWell(Rect(10, 34, 24, 24), rgb(220, 40, 40));
    well.setValueChangedCallback(Calls(this, &ViewsPanel::wellChanged));
    // Must follow the assignment above, as it reaches the platform widget behind the current well
    // handle.
    letDragAndDrop(well);

    custom = CustomWidget(Rect(44, 34, 120, 24));
    custom.setDrawCallback(Calls(this, &ViewsPanel::customDraw));
    custom.setMouseDownCallback(Calls(this, &ViewsPanel::customDown));
    custom.setMouseUpCallback(Calls(this, &ViewsPanel::customUp));
    custom.setDraggable(true);
    // The text that a drop of this widget carries, read on the receiving side the way
    // customDropped reads droppedText.
    custom.setDragData("custom");
    custom.setAcceptsDrops(true);
    custom.setDropCallback(Calls(this, &ViewsPanel::customDropped));
    // Without a More source customUp still calls showPopup, with no panel attached.
    if (sources.more) custom.setPopupPanel(*sources.more);

    // Starts at 0.5; the stepper moves it by 0.1 per press.
    slider = Slider(Rect(174, 36, 100, 20), 0.5);
    slider.setValueChangingCallback(Calls(this, &ViewsPanel::sliderMoved));
    stepper = Stepper(Rect(284, 34, 12, 20));
    stepper.setUpCallback(Calls(this, &ViewsPanel::stepUp));
    stepper.setDownCallback(Calls(this, &ViewsPanel::stepDown));

    // The widths 140 + 80 + 100 = 320 leave 20 of the view's 340 points uncovered.
    columns = ColumnView(Rect(10, 70, 340, 100), {"Name", "Size", "Kind"}, true);
    columns.setColumnWidths({140, 80, 100});
    columns.setReorderable(true);
    columns.setClickCallback(Calls(this, &ViewsPanel::columnClicked));
    columns.setEditCallback(Calls(this, &ViewsPanel::columnEdited));
    columns.setReorderCallback(Calls(this, &ViewsPanel::columnReordered));

    layers = HierarchicalColumnView(Rect(10, 180, 340, 110), {"Layer", "Items"}, true);
    layers.setColumnWidths({220, 100});
    layers.setReorderable(true);
    layers.setClickCallback(Calls(this, &ViewsPanel::layerClicked));
    layers.setExpandCallback(Calls(this, &ViewsPanel::layerExpanded));
    layers.setReorderCallback(Calls(this, &ViewsPanel::layerReordered));

    // Places all seven widgets in one call, under the "views" label.
    placeAll(*panel, "views", {&swatchesLabel, &well, &custom, &slider, &stepper, &columns, &layers});
    // The rows go in once the views are in the window, as the column views show them there.
    columns.setEntries(fileRows());
    layers.setEntries(layerTree());
    // The note prints visible() and the row count as numbers, 0 when entries() is null, so a full
    // make reads "views shown 1 rows 5".
    panel->show();
    note("views shown " + std::to_string(panel->visible()) + " rows " +
         std::to_string(columns.entries() != nullptr ? columns.entries()->size() : 0));
}

// Returns at once if make never ran or destroy already did, so "views destroyed" is noted once per
// shown panel.
void ViewsPanel::destroy() {
    if (!panel) return;
    panel->destroy();
    // The panel goes before the handles are reset below, and assigning a fresh ViewsPanel drops
    // every widget handle, leaving the object ready for another make.
    panel.reset();
    *this = ViewsPanel();
    note("views destroyed");
}

void ViewsPanel::labelClicked() { note("label \"" + swatchesLabel.text() + "\" clicked"); }

void ViewsPanel::wellChanged() { note("colour well " + colorText(well.color())); }

void ViewsPanel::customDraw() {
    // Coordinates are in the widget's own 120 x 24 space: the rectangle spans x 2 to 38, the
    // triangle 42 to 58 and the caption starts at 62.
    custom.setDrawColor(kAccent);
    custom.drawRoundedRect(Rect(2, 2, 36, 20), 6, true);
    custom.setDrawColor(kTriangle);
    custom.drawPolygon({Point(42, 20), Point(50, 4), Point(58, 20)}, true);
    custom.setDrawColor(kInk);
    custom.drawText(Point(62, 5), "Custom", Font(), 11);
}

// The modifier keys are noted as a plain integer.
void ViewsPanel::customDown() { note("custom widget down keys " + std::to_string(custom.mouseModifiers())); }

void ViewsPanel::customUp() {
    // Each mouse up opens the "More" pop-up under the widget, or closes it when it is open.
    custom.showPopup(Point(0, 24), nullptr);
    note("custom widget up");
}

void ViewsPanel::customDropped() {
    note("custom widget dropped \"" + custom.droppedText() + "\" at " + number(custom.dropPoint().x) + "," +
         number(custom.dropPoint().y));
}

void ViewsPanel::sliderMoved() { note("slider " + number(slider.value())); }

void ViewsPanel::stepUp() {
    // The value is read back after setValue, so the note shows what the slider kept: from 0.5 it
    // reads 0.6.
    slider.setValue(slider.value() + 0.1);
    note("stepper up slider " + number(slider.value()));
}

void ViewsPanel::stepDown() {
    slider.setValue(slider.value() - 0.1);
    note("stepper down slider " + number(slider.value()));
}

void ViewsPanel::columnClicked() {
    // A null entry, when no row was hit, is noted as "nothing".
    const std::unique_ptr<ColumnEntry> entry = columns.clickedEntry();
    note("column view clicked " + (entry ? entry->id() : std::string("nothing")) + " column " +
         std::to_string(columns.clickedColumn()));
}

void ViewsPanel::columnEdited() {
    const std::unique_ptr<ColumnEntry> entry = columns.editedEntry();
    const int column = columns.editedColumn();
    std::string text;
    // Guards a negative or past-the-end column, leaving the text empty; renaming logo's first cell
    // gives "logo column 0 \"Renamed\"".
    if (entry && column >= 0 && static_cast<std::size_t>(column) < entry->values().size())
        text = entry->values()[column].text();
    note("column view edited " + (entry ? entry->id() : std::string("nothing")) + " column " +
         std::to_string(column) + " \"" + text + "\"");
}

void ViewsPanel::columnReordered() {
    // Both sides are id lists joined with commas.
    note("column view reordered " + idsText(columns.reorderSource()) + " after " + idsText(columns.reorderTarget()));
}

void ViewsPanel::layerClicked() {
    const std::unique_ptr<TreeColumnEntry> entry = layers.clickedEntry();
    note("layers clicked " + (entry ? idPathText(entry->idPath()) : std::string("nothing")) + " column " +
         std::to_string(layers.clickedColumn()));
}

void ViewsPanel::layerExpanded() {
    const std::unique_ptr<TreeColumnEntry> entry = layers.expandedEntry();
    // The expanded state is noted as 1 or 0 after the path.
    note("layers expanded " + (entry ? idPathText(entry->idPath()) + " " + std::to_string(entry->expanded())
                                     : std::string("nothing")));
}

void ViewsPanel::layerReordered() {
    // Source and target are id paths joined with "/".
    note("layers reordered " + idPathText(layers.reorderSource()) + " to " + idPathText(layers.reorderTarget()));
}

}  // namespace viewsmodule
