/*
 * Drives the Windows editable combo box control for the widget: it builds the control when the
 * widget is attached, fills its rows from the entry records, and keeps the control's selection and
 * field text in step with the stored choice. Row numbers in the control count only non-null
 * records, and both row helpers keep to that. Value events pass through valueChanged and
 * valueChanging, which guard each other with two flags and empty the last key once the callback
 * returns. Most calls do nothing until control() finds a created window.
 */
#include "zel_pui/Sources/widgets/ComboBox.h"

#include "aip/text/HostText.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ComboChoice.h"
#include "zel_pui/Sources/widgets/WinMfcComboBox.h"

namespace zel::pui {

namespace {

// Adds a row per record; the control draws each row from its record.
void addRows(CComboBox& control, const EntryRecords& records) {
    for (BaseEntryData* record : records) {
        // Null records add no row, so control row n is the n-th non-null record.
        if (record != nullptr) control.AddString(zel::aip::utf8ToWide(record->value()).c_str());
    }
}

// The first record showing exactly the text, or -1.
std::int32_t rowShowing(const EntryRecords& records, const std::string& text) {
    std::int32_t row = 0;
    for (const BaseEntryData* record : records) {
        // Skipping without counting keeps the returned row aligned with the rows addRows made.
        if (record == nullptr) continue;
        if (record->value() == text) return row;
        ++row;
    }
    return -1;
}

// Sets a flag for as long as it lives; a nested run leaves it set for the outer one.
class Running {
public:
    // The previous value is kept so that the destructor restores it rather than clearing it; an
    // inner Running over a flag that is already set leaves it set.
    explicit Running(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~Running() { flag_ = before_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

ComboBox::ComboBox(const zel::aip::Point& origin, double width, const EntryRecords& records,
                   std::int32_t initialIndex)
    : Widget(kComboBoxType, choiceControlRect(origin, width), ""),
      ComboChoiceWidget(choiceControlRect(origin, width), ""),
      CustomEventsWidget(kComboBoxType) {
    frameAdjustment_ = choiceFrameAdjustment();
    replaceEntries(records, true);
    reloadEntries();
    // The control is selected only when the base accepts the index, so an index outside the
    // records selects nothing.
    if (EntriesWidget::setCurrentIndex(initialIndex)) selectNative(initialIndex);
}

ComboBox::ComboBox(const ComboBox& other)
    : Widget(kComboBoxType, other.frameInWindow(nullptr), const_cast<ComboBox&>(other).text()),
      ComboChoiceWidget(other.frameInWindow(nullptr), ""),
      CustomEventsWidget(kComboBoxType) {
    frameAdjustment_ = other.frameAdjustment_;
    auto& source = const_cast<ComboBox&>(other);
    adoptClonedEntries(source);
    setCurrentIndex(source.currentIndex());
    if (zel::core::Callback* callback = other.valueChangedCallback()) setValueChangedCallback(callback->clone());
    if (zel::core::Callback* callback = other.valueChangingCallback()) setValueChangingCallback(callback->clone());
}

ComboBox::~ComboBox() {
    // The control object may outlive this one until its current message returns.
    if (auto* combo = dynamic_cast<WinMfcComboBox*>(platformWindow_)) combo->forgetOwner();
}

void ComboBox::selectNative(std::int32_t index) {
    if (WinMfcComboBox* combo = control()) combo->SetCurSel(index);
}

void ComboBox::setLastKey(const std::string& key, std::int32_t modifiers) {
    lastKey_ = key;
    lastKeyModifiers_ = modifiers;
}

void ComboBox::forgetLastKey() { setLastKey(std::string(), 0); }

bool ComboBox::isDroppedDown() {
    WinMfcComboBox* combo = control();
    return combo != nullptr && combo->GetDroppedState() != 0;
}

void ComboBox::showDropDown(bool show) {
    if (WinMfcComboBox* combo = control()) combo->ShowDropDown(show ? TRUE : FALSE);
}

bool ComboBox::selection(std::int32_t& start, std::int32_t& length) {
    WinMfcComboBox* combo = control();
    if (combo == nullptr || !hasFocus()) return false;
    const DWORD range = combo->GetEditSel();
    // GetEditSel packs the start in the low word and the end in the high word; a start of 2 and an
    // end of 5 give a length of 3.
    start = LOWORD(range);
    length = HIWORD(range) - LOWORD(range);
    return true;
}

void ComboBox::setSelection(std::int32_t start, std::int32_t length) {
    WinMfcComboBox* combo = control();
    if (combo == nullptr) return;
    // Taking the focus first means a following selection() call, which answers false without the
    // focus, reads what was set here.
    if (!hasFocus()) Widget::focus();
    combo->SetEditSel(static_cast<WORD>(start), static_cast<WORD>(start + length));
}

void ComboBox::reloadEntries() {
    WinMfcComboBox* combo = control();
    if (combo == nullptr) return;
    // Redraw stays off while the rows are emptied and refilled, so the control does not repaint
    // for each row; the whole region is then invalidated without erasing, to paint once.
    combo->SendMessage(WM_SETREDRAW, FALSE);
    combo->ResetContent();
    addRows(*combo, *entries());
    combo->SendMessage(WM_SETREDRAW, TRUE);
    InvalidateRgn(combo->GetSafeHwnd(), nullptr, FALSE);
}

void ComboBox::setText(const std::string& text) {
    WinMfcComboBox* combo = control();
    if (combo == nullptr) return;
    // Row -1 when no record shows the text, which clears the selection; CB_SETCURSEL with -1 also
    // empties the edit field, so the text is written to the field after it.
    combo->SetCurSel(rowShowing(*entries(), text));
    Widget::setText(text);
    if (CEdit* field = combo->field()) field->SetWindowText(zel::aip::utf8ToWide(text).c_str());
}

bool ComboBox::hasFocus() const {
    WinMfcComboBox* combo = control();
    if (combo == nullptr) return false;
    const HWND focus = GetFocus();
    // The focus of an editable combo box usually sits in its child edit field, so both windows
    // count.
    return focus == combo->GetSafeHwnd() || (combo->field() != nullptr && focus == combo->field()->GetSafeHwnd());
}

void ComboBox::setWindow(Window* window) {
    // Read before the window changes, because currentIndex reads the control while there is one.
    const std::string id = currentID();
    const std::string value = currentValue();
    const std::int32_t index = currentIndex();
    Widget::setWindow(window);
    std::string shown;
    // Restored by ID first, then by index, then by value; shown is the text put in the control,
    // and it stays empty when none applies.
    if (!id.empty()) {
        setCurrentID(id);
        if (const BaseEntryData* record = entryWithID(id)) shown = record->value();
    } else if (index >= 0) {
        setCurrentIndex(index);
        if (const BaseEntryData* record = recordAt(index)) shown = record->value();
    } else if (!value.empty()) {
        setCurrentValue(value);
        shown = value;
    }
    if (WinMfcComboBox* combo = control()) {
        combo->SetWindowText(zel::aip::utf8ToWide(shown).c_str());
        combo->Invalidate(FALSE);
    }
}

void ComboBox::attachToWindow(Window* window) {
    if (window == nullptr) return;
    // The new control is made before the old one is deleted, and the widget then points only at
    // the new one.
    auto* combo = new WinMfcComboBox(this);
    delete platformWindow_;
    platformWindow_ = combo;
    const AIRect pixels = frameInWindow(window).asAIRect();
    const RECT rect{pixels.left, pixels.top, pixels.right, pixels.bottom};
    // CBS_DROPDOWN gives the editable field, and CBS_OWNERDRAWFIXED has the owner draw the rows at
    // one fixed height.
    combo->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN | CBS_OWNERDRAWFIXED |
                      CBS_AUTOHSCROLL,
                  rect, window->platformWindow(), static_cast<UINT>(ensureId()));
    // Rows are added and the font is set with redraw off, and the control is painted once at the
    // end.
    combo->SendMessage(WM_SETREDRAW, FALSE);
    addRows(*combo, *entries());
    updateFont();
    Widget::attachToWindow(window);
    // Set only after the base attach has run.
    controlCreated_ = true;
    combo->SendMessage(WM_SETREDRAW, TRUE);
    InvalidateRgn(combo->GetSafeHwnd(), nullptr, FALSE);
}

// The event scope keeps this combo box alive until the key is forgotten, also when the
// callback drops its last handle.
void ComboBox::valueChanged() {
    // A value-changed event raised while the value-changing callback runs is dropped;
    // valueChanging drops the reverse case.
    if (changingRunning_) return;
    const EventScope scope(this);
    {
        // The flag is restored when the block ends, before the last key is emptied, while the
        // event scope still holds the widget.
        const Running running(changedRunning_);
        ValueChangedWidget::valueChanged();
    }
    forgetLastKey();
}

void ComboBox::valueChanging() {
    if (changedRunning_) return;
    const EventScope scope(this);
    {
        const Running running(changingRunning_);
        ValueChangingWidget::valueChanging();
    }
    forgetLastKey();
}

}  // namespace zel::pui
