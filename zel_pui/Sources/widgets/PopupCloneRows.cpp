// The classes a pop-up mirrors. Each sync copies the frame (moved into the pop-up's
// 3-point margin), the enabled state, visibility and tooltip, and then what the class
// shows.
#include "zel_pui/Sources/widgets/PopupCloneRows.h"

#include <windows.h>

#include <typeinfo>

#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/Box.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/ColorWell.h"
#include "zel_pui/Sources/widgets/ColumnView.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/ControlPixels.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"
#include "zel_pui/Sources/widgets/HierColumnView.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/Slider.h"
#include "zel_pui/Sources/widgets/Stepper.h"
#include "zel_pui/Sources/widgets/TextField.h"
#include "zel_pui/Sources/widgets/TextView.h"
#include "zel_pui/Sources/widgets/WebView.h"

namespace zel::pui {

namespace {

using P = BorderlessPanel;

// The margin between the pop-up's edge and the clones, in points.
constexpr double kMargin = 3;

template <class W>
bool isA(const Widget* widget) {
    return dynamic_cast<const W*>(widget) != nullptr;
}

template <class W>
W& as(Widget& widget) {
    return dynamic_cast<W&>(widget);
}

void syncBase(Widget& clone, Widget& source, bool withText) {
    clone.setFrame(source.frame());
    clone.offset(kMargin, kMargin);
    if (withText) clone.setText(source.text());
    clone.setEnabled(source.enabled());
    clone.setVisible(source.visible());
    clone.setTooltip(source.tooltip());
}

void syncWithText(P&, Widget& clone, Widget& source) { syncBase(clone, source, true); }

void syncPlain(P&, Widget& clone, Widget& source) { syncBase(clone, source, false); }

void syncImages(ImageWidget& clone, const ImageWidget& source) {
    clone.setImageIDs(source.imageIDs());
    clone.setSVGIDs(source.svgIDs());
}

void syncTextStyle(TextWidget& clone, const TextWidget& source) {
    clone.setBold(source.bold());
    clone.setItalic(source.italic());
}

// The clone's entries become copies of the source's, the old ones deleted.
void copyEntries(EntriesWidget& clone, EntriesWidget& source) {
    EntryRecords copies;
    if (const EntryRecords* records = source.entries()) {
        for (BaseEntryData* record : *records) {
            if (record != nullptr) copies.pushBack(record->clone());
        }
    }
    clone.clearEntries(true);
    clone.setEntries(copies, true);
}

void syncButton(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, true);
    as<Button>(clone).setStyle(as<Button>(source).style());
    syncImages(as<Button>(clone), as<Button>(source));
}

void syncCheckbox(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, true);
    as<Checkbox>(clone).setState(as<Checkbox>(source).state());
}

void syncRadioButton(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, true);
    as<RadioButton>(clone).setState(as<RadioButton>(source).state());
    syncImages(as<RadioButton>(clone), as<RadioButton>(source));
}

void syncComboBox(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, false);
    copyEntries(as<ComboBox>(clone), as<ComboBox>(source));
    clone.setText(source.text());
}

void syncPopupMenu(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, false);
    copyEntries(as<PopupMenu>(clone), as<PopupMenu>(source));
    as<PopupMenu>(clone).setCurrentID(as<PopupMenu>(source).currentID());
}

void syncHierarchicalView(P&, Widget& clone, Widget& source) {
    auto& tree = as<HierarchicalView>(clone);
    auto& from = as<HierarchicalView>(source);
    const HWND control = clone.platformWindow() != nullptr ? clone.platformWindow()->GetSafeHwnd() : nullptr;
    const int scrolled = control != nullptr ? GetScrollPos(control, SB_VERT) : 0;
    syncBase(clone, source, false);
    const TreeEntryRecords copies = from.copiedEntries();
    tree.clearEntries(true);
    tree.setEntries(copies, true);
    tree.setSelectedIndexPath(from.selectedIndexPath());
    if (control != nullptr) SetScrollPos(control, SB_VERT, scrolled, TRUE);
}

// Widths, their lock and the selection follow the rows, as the view's own copy takes them.
template <class View>
void syncColumns(View& clone, View& source) {
    clone.setColumnWidths(source.columnWidths());
    clone.setColumnWidthsLocked(source.columnWidthsLocked());
}

// Whether the clone's rows are copies of the source's: as many, in the same order, each of
// its source row's class with the same cells.
bool sameRows(ColumnView& clone, ColumnView& source) {
    const ColumnRows& copies = *clone.entries();
    const ColumnRows& rows = *source.entries();
    if (copies.size() != rows.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BaseColumnEntryData* copy = copies[i];
        const BaseColumnEntryData* row = rows[i];
        if (copy == nullptr || row == nullptr || typeid(*copy) != typeid(*row) || !copy->sameCells(*row)) return false;
    }
    return true;
}

void syncColumnView(P& popup, Widget& clone, Widget& source) {
    auto& view = as<ColumnView>(clone);
    auto& from = as<ColumnView>(source);
    syncBase(clone, source, false);
    // A clone placed a moment ago shows its copies of the source's rows already: copying
    // and filling them again would show the same rows.
    if (!popup.placingClones() || !sameRows(view, from)) {
        ColumnRows copies;
        for (BaseColumnEntryData* row : *from.entries()) {
            if (row != nullptr) copies.pushBack(row->clone());
        }
        // One rebuild: the copies replace the old rows, which go with it.
        view.setEntriesAndUpdate(copies, true);
    }
    syncColumns(view, from);
    view.setSelectedIndex(from.selectedIndex());
}

void syncHierColumnView(P&, Widget& clone, Widget& source) {
    auto& view = as<HierColumnView>(clone);
    auto& from = as<HierColumnView>(source);
    syncBase(clone, source, false);
    // The rebuild expands the copied entries without running the clone's expand callback,
    // so no forward starts while the entries are being replaced.
    // One rebuild: the copies replace the old records, which go with it.
    const TreeColumnRecords copies = from.copiedEntries();
    view.setEntriesAndUpdate(copies, true);
    syncColumns(view, from);
    view.setSelectedIndexPath(from.selectedIndexPath());
}

// The cell callbacks lie outside the mix-ins. Double clicks stay unforwarded.
void installColumnViewForwarders(P& popup, Widget& clone) {
    auto& view = as<ColumnView>(clone);
    view.setClickCallback(makeForwarder(popup, &P::forwardColumnViewClick));
    view.setEditCallback(makeForwarder(popup, &P::forwardColumnViewEdit));
}

void installHierColumnViewForwarders(P& popup, Widget& clone) {
    auto& view = as<HierColumnView>(clone);
    view.setClickCallback(makeForwarder(popup, &P::forwardHierColumnViewClick));
    view.setExpandCallback(makeForwarder(popup, &P::forwardHierColumnViewToggle));
    view.setEditCallback(makeForwarder(popup, &P::forwardHierColumnViewEdit));
}

// The clone of a linked field or view among the pop-up's clones, when it is of the class.
template <class W>
LinkedText* clonedLink(P& popup, LinkedText* link) {
    auto* clone = dynamic_cast<W*>(popup.cloneOf(dynamic_cast<Widget*>(link)));
    return clone;
}

void syncLabel(P& popup, Widget& clone, Widget& source) {
    auto& label = as<Label>(clone);
    auto& from = as<Label>(source);
    syncBase(clone, source, true);
    syncTextStyle(label, from);
    syncImages(label, from);
    // A different panel deletes the clone's own pop-up; the same one keeps it open.
    label.setLinkedPanel(from.linkedPanel());
    if (from.linkedTextField() != nullptr) {
        if (LinkedText* field = clonedLink<TextField>(popup, from.linkedTextField())) label.setLinkedTextField(field);
    } else if (from.linkedTextView() != nullptr) {
        if (LinkedText* view = clonedLink<TextView>(popup, from.linkedTextView())) label.setLinkedTextView(view);
    }
}

void syncTextField(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, true);
    syncTextStyle(as<TextField>(clone), as<TextField>(source));
}

void syncTextView(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, true);
    syncTextStyle(as<TextView>(clone), as<TextView>(source));
}

void syncSlider(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, false);
    as<Slider>(clone).setValue(as<Slider>(source).value());
}

void syncColorWell(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, false);
    as<ColorWell>(clone).setColor(as<ColorWell>(source).color());
}

// The clone shows the source's pixels at once, then repaints without erasing: the source's
// own repaint may still be pending (a client's redraw only invalidates), and the clone's
// paint draws the source afresh through the draw forwarder.
void syncCustomWidget(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, false);
    copyControlPixels(source, clone, clone.uiScale(clone.window()));
    clone.invalidate();
    as<CustomWidget>(clone).copyMouseState(as<CustomWidget>(source));
}

void installCustomWidget(P& popup, Widget& clone) {
    auto& widget = as<CustomWidget>(clone);
    widget.setMouseEnterCallback(makeForwarder(popup, &P::forwardCustomWidgetMouseEnter));
    widget.setMouseMoveCallback(makeForwarder(popup, &P::forwardCustomWidgetMouseMove));
    widget.setMouseLeaveCallback(makeForwarder(popup, &P::forwardCustomWidgetMouseLeave));
    widget.setMouseDownCallback(makeForwarder(popup, &P::forwardCustomWidgetMouseDown));
    widget.setMouseDragCallback(makeForwarder(popup, &P::forwardCustomWidgetMouseDrag));
    widget.setMouseUpCallback(makeForwarder(popup, &P::forwardCustomWidgetMouseUp));
    widget.setDrawCallback(makeForwarder(popup, &P::forwardCustomWidgetDraw));
}

void installStepper(P& popup, Widget& clone) {
    auto& stepper = as<Stepper>(clone);
    stepper.setUpCallback(makeForwarder(popup, &P::forwardStepperUp));
    stepper.setDownCallback(makeForwarder(popup, &P::forwardStepperDown));
}

void syncWebView(P&, Widget& clone, Widget& source) {
    syncBase(clone, source, false);
    as<WebView>(clone).navigate(as<WebView>(source).url());
}

const CloneRow kRows[] = {
    {kBoxType, isA<Box>, nullptr, nullptr, nullptr, nullptr, syncWithText},
    {kButtonType, isA<Button>, &P::forwardButtonClick, nullptr, nullptr, nullptr, syncButton},
    {kCheckboxType, isA<Checkbox>, &P::forwardCheckboxClick, nullptr, nullptr, nullptr, syncCheckbox},
    {kColumnViewType, isA<ColumnView>, nullptr, &P::forwardColumnViewChange, nullptr, nullptr, syncColumnView,
     installColumnViewForwarders},
    {kComboBoxType, isA<ComboBox>, nullptr, &P::forwardComboBoxChange, &P::forwardComboBoxChanging, nullptr,
     syncComboBox},
    {kColorWellType, isA<ColorWell>, nullptr, &P::forwardColorWellChange, nullptr, nullptr, syncColorWell},
    {kCustomWidgetType, isA<CustomWidget>, nullptr, nullptr, nullptr, nullptr, syncCustomWidget, installCustomWidget},
    {kHierColumnViewType, isA<HierColumnView>, nullptr, &P::forwardHierColumnViewChange, nullptr, nullptr,
     syncHierColumnView, installHierColumnViewForwarders},
    {kHierarchicalViewType, isA<HierarchicalView>, nullptr, &P::forwardHierarchicalViewChange, nullptr,
     &P::forwardHierarchicalViewToggle, syncHierarchicalView},
    {kLabelType, isA<Label>, &P::forwardLabelClick, nullptr, nullptr, nullptr, syncLabel},
    {kPopupMenuType, isA<PopupMenu>, nullptr, &P::forwardPopupMenuChange, nullptr, nullptr, syncPopupMenu},
    {kRadioButtonType, isA<RadioButton>, &P::forwardRadioButtonClick, nullptr, nullptr, nullptr, syncRadioButton},
    {kSliderType, isA<Slider>, nullptr, nullptr, &P::forwardSliderChanging, nullptr, syncSlider},
    {kStepperType, isA<Stepper>, nullptr, nullptr, nullptr, nullptr, syncPlain, installStepper},
    {kTextFieldType, isA<TextField>, nullptr, &P::forwardTextFieldChange, &P::forwardTextFieldChanging, nullptr,
     syncTextField},
    {kTextViewType, isA<TextView>, nullptr, &P::forwardTextViewChange, &P::forwardTextViewChanging, nullptr,
     syncTextView},
    {kWebViewType, isA<WebView>, nullptr, nullptr, nullptr, nullptr, syncWebView},
};

}  // namespace

const CloneRow* cloneRowFor(std::int32_t type) {
    for (const CloneRow& row : kRows) {
        if (row.type == type) return &row;
    }
    return nullptr;
}

}  // namespace zel::pui
