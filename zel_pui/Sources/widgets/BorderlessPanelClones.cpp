// Mirroring a source panel: making the clones and forwarding their events to the
// widgets they were copied from. Every forwarder acts only for a clone of this pop-up,
// keeps the pop-up alive while the client's callback runs, and re-syncs only when that
// callback left the clone and its source in place.
#include <type_traits>

#include "core/Callback.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/ColorWell.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/ControlPixels.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"
#include "zel_pui/Sources/widgets/FlagRaise.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/Panel.h"
#include "zel_pui/Sources/widgets/PopupCloneRows.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/Slider.h"
#include "zel_pui/Sources/widgets/Stepper.h"
#include "zel_pui/Sources/widgets/TextField.h"
#include "zel_pui/Sources/widgets/TextView.h"

namespace zel::pui {

namespace {

using Forwarder = zel::core::__Callback<BorderlessPanel>;

// Each clone is moved by this much in both directions from its source's place.
constexpr double kMargin = 3;

Widget* currentExpandedWidget() {
    PluginGlobals* globals = uiGlobals();
    // Null without the UI globals, and mappedPair then rejects the event.
    return globals != nullptr ? globals->lastExpanded : nullptr;
}

Widget* currentEditedWidget() {
    PluginGlobals* globals = uiGlobals();
    // Null without the UI globals, and mappedPair then rejects the event.
    return globals != nullptr ? globals->lastEdited : nullptr;
}

// A text entry's selection, read before client code may move it and put back after.
template <class Entry>
struct KeptSelection {
    explicit KeptSelection(Entry& entry) {
        // When no selection can be read, it is kept as an empty one at 0.
        if (!entry.selection(start, length)) start = length = 0;
    }
    void restore(Entry& entry) const { entry.setSelection(start, length); }
    std::int32_t start = 0;
    std::int32_t length = 0;
};

// Without a chosen entry the user is typing in the combo box: the sync rewrites its text
// and the caret stays where it was.
template <class Sync>
void keepingTypedSelection(ComboBox& clone, Sync sync) {
    // With an entry chosen, a plain sync is enough. Without one, a caret at 3 after typing "abc"
    // is put back to (3, 0) after the sync rewrites the text.
    if (clone.currentIndex() >= 0) {
        sync();
        return;
    }
    const KeptSelection<ComboBox> kept(clone);
    sync();
    kept.restore(clone);
}

}  // namespace

Widget* BorderlessPanel::cloneOf(const Widget* source) const {
    if (source == nullptr) return nullptr;
    // A linear search where the first pair for the source wins; a null source gives null.
    for (const ClonePair& pair : clones_) {
        if (pair.second == source) return pair.first;
    }
    return nullptr;
}

void BorderlessPanel::setContents(Panel* source) {
    // Without a window nothing changes, not even sourcePanel_.
    if (window_ == nullptr) return;
    sourcePanel_ = source;
    // The groupings are taken apart before their widgets leave the window.
    dismantleGroupings();
    if (utils::List<Widget*>* placed = window_->widgets()) {
        while (!placed->isEmpty()) window_->removeWidget(placed->front());
    }
    focusClone_ = nullptr;
    // A clone whose own event is running (it forwarded to a callback that emptied this
    // pop-up) goes when that event unwinds.
    std::vector<ClonePair> old;
    // The swap leaves clones_ empty while the old clones are retired, so nothing reached from a
    // retire finds stale pairs.
    old.swap(clones_);
    for (const ClonePair& pair : old) retire(pair.first);

    utils::List<Widget*>* widgets = source != nullptr ? source->widgets() : nullptr;
    // A null or empty source leaves the pop-up empty, with sourcePanel_ still set to that source.
    if (widgets == nullptr || widgets->isEmpty()) return;
    for (Widget* widget : *widgets) {
        const CloneRow* row = widget != nullptr ? cloneRowFor(widget->type()) : nullptr;
        // Widgets with no clone row, or not of the row's class, get no clone.
        if (row == nullptr || !row->isOfClass(widget)) continue;
        Widget* clone = widget->clone();
        // A clone of the wrong class is deleted, and its source stays without a clone.
        if (clone == nullptr || !row->isOfClass(clone)) {
            delete clone;
            continue;
        }
        addForwarders(*clone, *row);
        clones_.emplace_back(clone, widget);
    }
    // In the source panel's order, so the clones stack and tab as the sources do.
    for (const ClonePair& pair : clones_) {
        pair.first->offset(kMargin, kMargin);
        window_->addWidget(pair.first);
    }
    // placingClones() reads true during this first sync only.
    const FlagRaise placing(placing_);
    // Without a resize, the pop-up keeps its own size on placing.
    syncClones(false);
}

zel::core::Callback* makeForwarder(BorderlessPanel& popup, CloneRow::Forward forward) {
    return new Forwarder(&popup, forward);
}

void BorderlessPanel::addForwarders(Widget& clone, const CloneRow& row) {
    // The row decides which interfaces the clone has. A reference dynamic_cast that does not match
    // throws std::bad_cast.
    if (row.click != nullptr) dynamic_cast<ClickWidget&>(clone).setClickCallback(makeForwarder(*this, row.click));
    if (row.valueChanged != nullptr)
        dynamic_cast<ValueChangedWidget&>(clone).setValueChangedCallback(makeForwarder(*this, row.valueChanged));
    if (row.valueChanging != nullptr)
        dynamic_cast<ValueChangingWidget&>(clone).setValueChangingCallback(makeForwarder(*this, row.valueChanging));
    if (row.expand != nullptr)
        dynamic_cast<HierarchicalView&>(clone).setExpandCallback(makeForwarder(*this, row.expand));
    // Per-type extras that the generic callback slots do not cover.
    if (row.install != nullptr) row.install(*this, clone);
}

template <class W>
bool BorderlessPanel::mappedPair(Widget* current, std::int32_t type, W*& clone, W*& source) const {
    // Only the first pair for current is checked. A source of another type, or a failed cast,
    // rejects the event just as a widget that is not a clone does.
    if (current == nullptr || current->type() != type) return false;
    for (const ClonePair& pair : clones_) {
        if (pair.first != current) continue;
        if (pair.second == nullptr || pair.second->type() != type) return false;
        clone = dynamic_cast<W*>(pair.first);
        source = dynamic_cast<W*>(pair.second);
        return clone != nullptr && source != nullptr;
    }
    return false;
}

bool BorderlessPanel::sourceListed(const Widget* source) const {
    utils::List<Widget*>* widgets = sourcePanel_ != nullptr ? sourcePanel_->widgets() : nullptr;
    // contains takes a non-const pointer; the list itself is not changed.
    return widgets != nullptr && widgets->contains(const_cast<Widget*>(source));
}

bool BorderlessPanel::stillMapped(const Widget* clone, const Widget* source) const {
    // A retired pop-up fails first, before any lookup.
    if (retired_ || !sourceListed(source)) return false;
    for (const ClonePair& pair : clones_) {
        if (pair.first == clone) return pair.second == source;
    }
    return false;
}

template <class W, class Step>
void BorderlessPanel::forwardEvent(Widget* current, std::int32_t type, Step step) {
    W* clone = nullptr;
    W* source = nullptr;
    if (!mappedPair(current, type, clone, source)) return;
    // The pop-up stays allocated while client code in the step may retire it.
    Activity acting(this);
    const After after = step(*clone, *source);
    // The client's callback may have taken the pop-up, the clone or its source away.
    if (after == After::Nothing || !stillMapped(clone, source)) return;
    if (after == After::Sync) {
        // The full re-sync also brings the pop-up to the source panel's size.
        syncClones(true);
    } else if constexpr (std::is_same_v<W, ComboBox>) {
        // For any type other than ComboBox, SyncKeepingTyping runs no sync.
        keepingTypedSelection(*clone, [this] { syncClones(true); });
    }
}

namespace {

// The click of a check box or radio button: the source takes the clone's new state first,
// so the client's callback reads it there.
template <class Toggle>
BorderlessPanel::After clickWithState(Toggle& clone, Toggle& source) {
    // The state is copied before the click, so the client's callback reads the new state on the
    // source.
    source.setState(clone.state());
    source.click();
    return BorderlessPanel::After::Sync;
}

// What a text field or view was given: the key that did it, then the text.
void copyTyping(TextField& clone, TextField& source) {
    // The text field also passes the key's modifiers; the text view passes only the key.
    source.setLastKey(clone.lastKey(), clone.lastKeyModifiers());
    source.setText(clone.text());
}

void copyTyping(TextView& clone, TextView& source) {
    source.setLastKey(clone.lastKey());
    source.setText(clone.text());
}

template <class Entry>
BorderlessPanel::After committed(Entry& clone, Entry& source) {
    copyTyping(clone, source);
    // The change event fires after both the key and the text are on the source.
    source.valueChanged();
    return BorderlessPanel::After::Sync;
}

template <class Tree>
BorderlessPanel::After pathChosen(Tree& clone, Tree& source) {
    // The selection moves as an index path and the change event follows it.
    source.setSelectedIndexPath(clone.selectedIndexPath());
    source.valueChanged();
    return BorderlessPanel::After::Sync;
}

// The source's row of a clone's row: the first of the same id, or of the same id path in
// a tree; null when the source has none.
BaseColumnEntryData* sourceRow(ColumnView& source, const BaseColumnEntryData* row) {
    if (row == nullptr) return nullptr;
    // Rows match by id, not position; if ids repeat, the first wins.
    for (BaseColumnEntryData* candidate : *source.entries()) {
        if (candidate != nullptr && candidate->id() == row->id()) return candidate;
    }
    return nullptr;
}

BaseTreeColumnEntryData* sourceRow(HierColumnView& source, const BaseTreeColumnEntryData* entry) {
    // Tree rows are found by their id path in the source.
    return entry != nullptr ? source.entryAt(entry->idPath()) : nullptr;
}

// Copies the text of the clone's cell into the source's; false when either has no such cell.
template <class Row>
bool copyCell(const Row& from, Row& to, std::int32_t column) {
    const auto c = static_cast<std::size_t>(column);
    ColumnTexts texts = to.texts();
    const ColumnTexts edited = from.texts();
    // The column < 0 test runs first, so the cast of a negative column is never used. For column
    // 2, clone {"a","b","x"} and source {"a","b","c"}, the source becomes {"a","b","x"}; other
    // columns stay.
    if (column < 0 || c >= texts.size() || c >= edited.size()) return false;
    texts[c] = edited[c];
    to.setTexts(texts);
    return true;
}

}  // namespace

template <class Entry>
void BorderlessPanel::forwardTyping(Widget* current, std::int32_t type) {
    forwardEvent<Entry>(current, type, [this](Entry& clone, Entry& source) {
        // While the user types no sync runs: the caret stays where the typing left it.
        const KeptSelection<Entry> kept(clone);
        copyTyping(clone, source);
        source.valueChanging();
        // Restored only when the clone still exists and still mirrors the source.
        if (stillMapped(&clone, &source)) kept.restore(clone);
        return After::Nothing;
    });
}

template <class View>
void BorderlessPanel::forwardToggle(std::int32_t type) {
    forwardEvent<View>(currentExpandedWidget(), type, [this](View& clone, View& source) {
        if (auto* toggled = clone.expandedEntry()) {
            // Without a matching entry the source's expansion is left as is, but its expand
            // callback still runs.
            if (auto* match = source.entryAt(toggled->idPath())) {
                match->setExpanded(toggled->expanded());
                source.setExpandedEntry(match);
                source.invalidate();
            }
        }
        if (zel::core::Callback* expand = source.expandCallback()) expand->execute();
        if (!stillMapped(&clone, &source)) return After::Nothing;
        // Cleared after the callback, so later reads see no expanded entry.
        source.setExpandedEntry(nullptr);
        return After::Sync;
    });
}

template <class View>
void BorderlessPanel::forwardCellClick(std::int32_t type) {
    forwardEvent<View>(currentCellEventWidget(), type, [this](View& clone, View& source) {
        // The row is null when the source has no such row; the column is passed on as it is.
        source.setClickedCell(sourceRow(source, clone.clickedEntry()), clone.clickedColumn());
        if (zel::core::Callback* click = source.clickCallback()) click->execute();
        if (!stillMapped(&clone, &source)) return After::Nothing;
        // The reset to no row and column -1 happens only while the pair still stands.
        source.setClickedCell(nullptr, -1);
        return After::Sync;
    });
}

template <class View>
void BorderlessPanel::forwardCellEdit(std::int32_t type) {
    forwardEvent<View>(currentEditedWidget(), type, [this](View& clone, View& source) {
        auto* edited = clone.editedEntry();
        const std::int32_t column = clone.editedColumn();
        auto* row = sourceRow(source, edited);
        // Without the row in the source there is nothing to keep: the sync shows the source.
        if (row == nullptr || !copyCell(*edited, *row, column)) return After::Sync;
        // Repaints the source with the new text before the callback reads the cell.
        source.invalidate();
        source.setEditedCell(row, column);
        if (zel::core::Callback* edit = source.editCallback()) edit->execute();
        if (!stillMapped(&clone, &source)) return After::Nothing;
        // Reset only while the pair still stands, as in the other callbacks.
        source.setEditedCell(nullptr, -1);
        return After::Sync;
    });
}

void BorderlessPanel::forwardButtonClick() {
    forwardEvent<Button>(currentClickedWidget(), kButtonType, [](Button&, Button& source) {
        // The clone's own state is not used; the re-sync afterwards shows the source's.
        source.click();
        return After::Sync;
    });
}

void BorderlessPanel::forwardCheckboxClick() {
    forwardEvent<Checkbox>(currentClickedWidget(), kCheckboxType, clickWithState<Checkbox>);
}

void BorderlessPanel::forwardRadioButtonClick() {
    forwardEvent<RadioButton>(currentClickedWidget(), kRadioButtonType, clickWithState<RadioButton>);
}

void BorderlessPanel::forwardLabelClick() {
    forwardEvent<Label>(currentClickedWidget(), kLabelType, [](Label&, Label& source) {
        // A label that opens a panel opens it from the clone, nested in this pop-up.
        if (source.linkedPanel() != nullptr) return After::Nothing;
        source.click();
        return After::Sync;
    });
}

void BorderlessPanel::forwardComboBoxChange() {
    forwardEvent<ComboBox>(currentValueChangedWidget(), kComboBoxType, [](ComboBox& clone, ComboBox& source) {
        // The index and then the text are copied; a typed text matching no entry goes over with
        // index -1.
        source.setCurrentIndex(clone.currentIndex());
        source.setText(clone.text());
        source.valueChanged();
        return After::SyncKeepingTyping;
    });
}

void BorderlessPanel::forwardComboBoxChanging() {
    forwardEvent<ComboBox>(currentValueChangingWidget(), kComboBoxType, [](ComboBox& clone, ComboBox& source) {
        // Only the text goes over; no entry has been chosen yet.
        source.setText(clone.text());
        source.valueChanging();
        return After::SyncKeepingTyping;
    });
}

void BorderlessPanel::forwardPopupMenuChange() {
    forwardEvent<PopupMenu>(currentValueChangedWidget(), kPopupMenuType, [](PopupMenu& clone, PopupMenu& source) {
        // Only the index goes over to the source.
        source.setCurrentIndex(clone.currentIndex());
        source.valueChanged();
        return After::Sync;
    });
}

void BorderlessPanel::forwardHierarchicalViewChange() {
    forwardEvent<HierarchicalView>(currentValueChangedWidget(), kHierarchicalViewType, pathChosen<HierarchicalView>);
}

void BorderlessPanel::forwardHierarchicalViewToggle() { forwardToggle<HierarchicalView>(kHierarchicalViewType); }

void BorderlessPanel::forwardSliderChanging() {
    forwardEvent<Slider>(currentValueChangingWidget(), kSliderType, [](Slider& clone, Slider& source) {
        // Each step of a drag re-syncs all clones.
        source.setValue(clone.value());
        source.valueChanging();
        return After::Sync;
    });
}

void BorderlessPanel::forwardTextFieldChange() {
    forwardEvent<TextField>(currentValueChangedWidget(), kTextFieldType, committed<TextField>);
}

void BorderlessPanel::forwardTextFieldChanging() {
    forwardTyping<TextField>(currentValueChangingWidget(), kTextFieldType);
}

void BorderlessPanel::forwardTextViewChange() {
    forwardEvent<TextView>(currentValueChangedWidget(), kTextViewType, committed<TextView>);
}

void BorderlessPanel::forwardTextViewChanging() {
    forwardTyping<TextView>(currentValueChangingWidget(), kTextViewType);
}

void BorderlessPanel::forwardColorWellChange() {
    forwardEvent<ColorWell>(currentValueChangedWidget(), kColorWellType, [](ColorWell& clone, ColorWell& source) {
        // The colour goes over before the change event.
        source.setColor(clone.color());
        source.valueChanged();
        return After::Sync;
    });
}

void BorderlessPanel::forwardColumnViewClick() { forwardCellClick<ColumnView>(kColumnViewType); }

void BorderlessPanel::forwardColumnViewChange() {
    forwardEvent<ColumnView>(currentValueChangedWidget(), kColumnViewType, [](ColumnView& clone, ColumnView& source) {
        // The selection goes over by index, not by row id.
        source.setSelectedIndex(clone.selectedIndex());
        source.valueChanged();
        return After::Sync;
    });
}

void BorderlessPanel::forwardStepperUp() {
    forwardEvent<Stepper>(currentClickedWidget(), kStepperType, [](Stepper&, Stepper& source) {
        // The source steps by itself; the sync then shows its value on the clone.
        source.pressUp();
        return After::Sync;
    });
}

void BorderlessPanel::forwardStepperDown() {
    forwardEvent<Stepper>(currentClickedWidget(), kStepperType, [](Stepper&, Stepper& source) {
        source.pressDown();
        return After::Sync;
    });
}

void BorderlessPanel::forwardCustomWidgetMouse(Widget* current, bool (CustomWidget::*fire)()) {
    forwardEvent<CustomWidget>(current, kCustomWidgetType, [fire](CustomWidget& clone, CustomWidget& source) {
        source.copyMouseState(clone);
        (source.*fire)();
        return After::Sync;
    });
}

void BorderlessPanel::forwardCustomWidgetMouseEnter() {
    forwardCustomWidgetMouse(currentMouseEnterWidget(), &CustomWidget::fireMouseEnter);
}

void BorderlessPanel::forwardCustomWidgetMouseMove() {
    forwardCustomWidgetMouse(currentMouseMoveWidget(), &CustomWidget::onMouseMove);
}

void BorderlessPanel::forwardCustomWidgetMouseLeave() {
    forwardCustomWidgetMouse(currentMouseLeaveWidget(), &CustomWidget::fireMouseLeave);
}

void BorderlessPanel::forwardCustomWidgetMouseDown() {
    forwardCustomWidgetMouse(currentMouseDownWidget(), &CustomWidget::onMouseDown);
}

void BorderlessPanel::forwardCustomWidgetMouseDrag() {
    forwardCustomWidgetMouse(currentMouseDragWidget(), &CustomWidget::onMouseDrag);
}

void BorderlessPanel::forwardCustomWidgetMouseUp() {
    forwardCustomWidgetMouse(currentMouseUpWidget(), &CustomWidget::onMouseUp);
}

void BorderlessPanel::forwardCustomWidgetDraw() {
    CustomWidget* clone = nullptr;
    CustomWidget* source = nullptr;
    if (!mappedPair(currentDrawnWidget(), kCustomWidgetType, clone, source)) return;
    Activity acting(this);
    source->copyMouseState(*clone);
    const HWND sourceControl = controlOf(*source);
    // No re-entry while the source is already drawing; without a draw callback or a control
    // nothing is drawn.
    if (source->isDrawing() || source->drawCallback() == nullptr || sourceControl == nullptr) return;
    // A context of the whole control, not a paint's: outside WM_PAINT the update region is
    // empty and a paint context would clip the source's drawing away.
    const HDC sourceContext = GetDC(sourceControl);
    CDC drawing;
    // The CDC is detached before ReleaseDC, because a CDC that still holds a handle deletes it
    // when destroyed.
    drawing.Attach(sourceContext);
    // The scale is read before client code runs.
    const double scale = source->uiScale(source->window());
    source->runDrawCallback(&drawing);
    drawing.Detach();
    if (stillMapped(clone, source)) {
        // The clone's own paint context is used while it is painting; otherwise a context of its
        // control is taken and released at once.
        if (CDC* painting = clone->drawContext()) {
            copyShownPixels(sourceContext, painting->GetSafeHdc(), *clone, scale);
        } else if (const HWND cloneControl = controlOf(*clone)) {
            const HDC cloneContext = GetDC(cloneControl);
            copyShownPixels(sourceContext, cloneContext, *clone, scale);
            ReleaseDC(cloneControl, cloneContext);
        }
    }
    // Released on both paths, whether the pixels were copied or not.
    ReleaseDC(sourceControl, sourceContext);
}

void BorderlessPanel::forwardColumnViewEdit() { forwardCellEdit<ColumnView>(kColumnViewType); }

void BorderlessPanel::forwardHierColumnViewClick() { forwardCellClick<HierColumnView>(kHierColumnViewType); }

void BorderlessPanel::forwardHierColumnViewToggle() { forwardToggle<HierColumnView>(kHierColumnViewType); }

void BorderlessPanel::forwardHierColumnViewChange() {
    forwardEvent<HierColumnView>(currentValueChangedWidget(), kHierColumnViewType, pathChosen<HierColumnView>);
}

void BorderlessPanel::forwardHierColumnViewEdit() { forwardCellEdit<HierColumnView>(kHierColumnViewType); }

}  // namespace zel::pui
