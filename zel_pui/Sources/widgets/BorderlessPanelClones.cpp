// Mirroring a source panel: making the clones and forwarding their events to the
// widgets they were copied from. Every forwarder acts only for a clone of this pop-up,
// keeps the pop-up alive while the client's callback runs, and re-syncs only when that
// callback left the clone and its source in place.
#include "core/Callback.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/BorderlessPanel.h"
#include "zel_pui/Sources/widgets/Button.h"
#include "zel_pui/Sources/widgets/Checkbox.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/HierarchicalView.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/Panel.h"
#include "zel_pui/Sources/widgets/PopupCloneRows.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"
#include "zel_pui/Sources/widgets/RadioButton.h"
#include "zel_pui/Sources/widgets/TextField.h"
#include "zel_pui/Sources/widgets/TextView.h"

namespace zel::pui {

namespace {

using Forwarder = zel::core::__Callback<BorderlessPanel>;

constexpr double kMargin = 3;

Widget* currentExpandedWidget() {
    PluginGlobals* globals = uiGlobals();
    return globals != nullptr ? globals->lastExpanded : nullptr;
}

// A text entry's selection, read before client code may move it and put back after.
template <class Entry>
struct KeptSelection {
    explicit KeptSelection(Entry& entry) {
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
    for (const ClonePair& pair : clones_) {
        if (pair.second == source) return pair.first;
    }
    return nullptr;
}

void BorderlessPanel::setContents(Panel* source) {
    if (window_ == nullptr) return;
    sourcePanel_ = source;
    dismantleGroupings();
    if (utils::List<Widget*>* placed = window_->widgets()) {
        while (!placed->isEmpty()) window_->removeWidget(placed->front());
    }
    focusClone_ = nullptr;
    // A clone whose own event is running (it forwarded to a callback that emptied this
    // pop-up) goes when that event unwinds.
    std::vector<ClonePair> old;
    old.swap(clones_);
    for (const ClonePair& pair : old) retire(pair.first);

    utils::List<Widget*>* widgets = source != nullptr ? source->widgets() : nullptr;
    if (widgets == nullptr || widgets->isEmpty()) return;
    for (Widget* widget : *widgets) {
        const CloneRow* row = widget != nullptr ? cloneRowFor(widget->type()) : nullptr;
        if (row == nullptr || !row->isOfClass(widget)) continue;
        Widget* clone = widget->clone();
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
    syncClones(false);
}

void BorderlessPanel::addForwarders(Widget& clone, const CloneRow& row) {
    if (row.click != nullptr) dynamic_cast<ClickWidget&>(clone).setClickCallback(new Forwarder(this, row.click));
    if (row.valueChanged != nullptr)
        dynamic_cast<ValueChangedWidget&>(clone).setValueChangedCallback(new Forwarder(this, row.valueChanged));
    if (row.valueChanging != nullptr)
        dynamic_cast<ValueChangingWidget&>(clone).setValueChangingCallback(new Forwarder(this, row.valueChanging));
    if (row.expand != nullptr)
        dynamic_cast<HierarchicalView&>(clone).setExpandCallback(new Forwarder(this, row.expand));
}

template <class W>
bool BorderlessPanel::mappedPair(Widget* current, std::int32_t type, W*& clone, W*& source) const {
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
    return widgets != nullptr && widgets->contains(const_cast<Widget*>(source));
}

bool BorderlessPanel::stillMapped(const Widget* clone, const Widget* source) const {
    if (retired_ || !sourceListed(source)) return false;
    for (const ClonePair& pair : clones_) {
        if (pair.first == clone) return pair.second == source;
    }
    return false;
}

void BorderlessPanel::syncAfter(const Widget* clone, const Widget* source) {
    if (stillMapped(clone, source)) syncClones(true);
}

void BorderlessPanel::forwardButtonClick() {
    Button* clone = nullptr;
    Button* source = nullptr;
    if (!mappedPair(currentClickedWidget(), kButtonType, clone, source)) return;
    Activity acting(this);
    source->click();
    syncAfter(clone, source);
}

void BorderlessPanel::forwardCheckboxClick() {
    Checkbox* clone = nullptr;
    Checkbox* source = nullptr;
    if (!mappedPair(currentClickedWidget(), kCheckboxType, clone, source)) return;
    Activity acting(this);
    source->setState(clone->state());
    source->click();
    syncAfter(clone, source);
}

void BorderlessPanel::forwardRadioButtonClick() {
    RadioButton* clone = nullptr;
    RadioButton* source = nullptr;
    if (!mappedPair(currentClickedWidget(), kRadioButtonType, clone, source)) return;
    Activity acting(this);
    source->setState(clone->state());
    source->click();
    syncAfter(clone, source);
}

void BorderlessPanel::forwardLabelClick() {
    Label* clone = nullptr;
    Label* source = nullptr;
    if (!mappedPair(currentClickedWidget(), kLabelType, clone, source)) return;
    // A label that opens a panel opens it from the clone, nested in this pop-up.
    if (source->linkedPanel() != nullptr) return;
    Activity acting(this);
    source->click();
    syncAfter(clone, source);
}

void BorderlessPanel::forwardComboBoxChange() {
    ComboBox* clone = nullptr;
    ComboBox* source = nullptr;
    if (!mappedPair(currentValueChangedWidget(), kComboBoxType, clone, source)) return;
    Activity acting(this);
    source->setCurrentIndex(clone->currentIndex());
    source->setText(clone->text());
    source->valueChanged();
    if (stillMapped(clone, source)) keepingTypedSelection(*clone, [this] { syncClones(true); });
}

void BorderlessPanel::forwardComboBoxChanging() {
    ComboBox* clone = nullptr;
    ComboBox* source = nullptr;
    if (!mappedPair(currentValueChangingWidget(), kComboBoxType, clone, source)) return;
    Activity acting(this);
    source->setText(clone->text());
    source->valueChanging();
    if (stillMapped(clone, source)) keepingTypedSelection(*clone, [this] { syncClones(true); });
}

void BorderlessPanel::forwardPopupMenuChange() {
    PopupMenu* clone = nullptr;
    PopupMenu* source = nullptr;
    if (!mappedPair(currentValueChangedWidget(), kPopupMenuType, clone, source)) return;
    Activity acting(this);
    source->setCurrentIndex(clone->currentIndex());
    source->valueChanged();
    syncAfter(clone, source);
}

void BorderlessPanel::forwardHierarchicalViewChange() {
    HierarchicalView* clone = nullptr;
    HierarchicalView* source = nullptr;
    if (!mappedPair(currentValueChangedWidget(), kHierarchicalViewType, clone, source)) return;
    Activity acting(this);
    source->setSelectedIndexPath(clone->selectedIndexPath());
    source->valueChanged();
    syncAfter(clone, source);
}

void BorderlessPanel::forwardHierarchicalViewToggle() {
    HierarchicalView* clone = nullptr;
    HierarchicalView* source = nullptr;
    if (!mappedPair(currentExpandedWidget(), kHierarchicalViewType, clone, source)) return;
    Activity acting(this);
    if (BaseTreeEntryData* toggled = clone->expandedEntry()) {
        if (BaseTreeEntryData* match = source->entryAt(toggled->idPath())) {
            match->setExpanded(toggled->expanded());
            source->setExpandedEntry(match);
            source->invalidate();
        }
    }
    if (zel::core::Callback* expand = source->expandCallback()) expand->execute();
    if (!stillMapped(clone, source)) return;
    source->setExpandedEntry(nullptr);
    syncClones(true);
}

void BorderlessPanel::forwardTextFieldChange() {
    TextField* clone = nullptr;
    TextField* source = nullptr;
    if (!mappedPair(currentValueChangedWidget(), kTextFieldType, clone, source)) return;
    Activity acting(this);
    source->setLastKey(clone->lastKey(), clone->lastKeyModifiers());
    source->setText(clone->text());
    source->valueChanged();
    syncAfter(clone, source);
}

void BorderlessPanel::forwardTextFieldChanging() {
    TextField* clone = nullptr;
    TextField* source = nullptr;
    if (!mappedPair(currentValueChangingWidget(), kTextFieldType, clone, source)) return;
    Activity acting(this);
    const KeptSelection<TextField> kept(*clone);
    source->setLastKey(clone->lastKey(), clone->lastKeyModifiers());
    source->setText(clone->text());
    source->valueChanging();
    // While the user types no sync runs: the caret stays where the typing left it.
    if (stillMapped(clone, source)) kept.restore(*clone);
}

void BorderlessPanel::forwardTextViewChange() {
    TextView* clone = nullptr;
    TextView* source = nullptr;
    if (!mappedPair(currentValueChangedWidget(), kTextViewType, clone, source)) return;
    Activity acting(this);
    source->setLastKey(clone->lastKey());
    source->setText(clone->text());
    source->valueChanged();
    syncAfter(clone, source);
}

void BorderlessPanel::forwardTextViewChanging() {
    TextView* clone = nullptr;
    TextView* source = nullptr;
    if (!mappedPair(currentValueChangingWidget(), kTextViewType, clone, source)) return;
    Activity acting(this);
    const KeptSelection<TextView> kept(*clone);
    source->setLastKey(clone->lastKey());
    source->setText(clone->text());
    source->valueChanging();
    if (stillMapped(clone, source)) kept.restore(*clone);
}

}  // namespace zel::pui
