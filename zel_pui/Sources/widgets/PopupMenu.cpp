/*
 * A Windows drop-down list control (an owner-drawn MFC combo box) whose rows mirror the entries
 * held by EntriesWidget. The native list exists only after attachToWindow; before that, selections
 * change only the stored entry state, and reloadEntries does nothing. Entries whose value is "-"
 * show as a row of dashes and are marked disabled. An optional blank entry, created and owned by
 * the widget, is tracked in blank_. The entry-replacing and entry-removing methods keep blank_
 * pointing only at an entry still held, so it is neither deleted twice nor leaked.
 */
#include "zel_pui/Sources/widgets/PopupMenu.h"

#include "aip/text/HostText.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ComboChoice.h"
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

namespace zel::pui {

const char* const kBlankEntryID = "ZELBlankEntry";
const char* const kSeparatorValue = "-";
const char* const kSeparatorText =
    "\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013"
    "\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013"
    "\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013"
    "\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013\u2013";

namespace {

// The text a row shows: the separator's dashes for "-".
std::string shownText(const BaseEntryData& record) {
    const std::string value = record.value();
    return value == kSeparatorValue ? std::string(kSeparatorText) : value;
}

// Adds the rows of the records to the native list; a separator is forced disabled.
void addRows(CComboBox& control, const EntryRecords& records) {
    for (BaseEntryData* record : records) {
        if (record == nullptr) continue;
        // This changes the record itself, so isEntryEnabled later reports the separator as
        // disabled.
        if (record->value() == kSeparatorValue) record->setEnabled(false);
        control.AddString(zel::aip::utf8ToWide(shownText(*record)).c_str());
    }
}

}  // namespace

PopupMenu::PopupMenu(const zel::aip::Point& origin, double width, const EntryRecords& records,
                     std::int32_t initialIndex)
    : Widget(kPopupMenuType, choiceControlRect(origin, width), ""),
      ComboChoiceWidget(choiceControlRect(origin, width), ""),
      CustomEventsWidget(kPopupMenuType) {
    frameAdjustment_ = choiceFrameAdjustment();
    replaceEntries(records, true);
    reloadEntries();
    // The native list is updated only when the stored index accepted initialIndex.
    if (EntriesWidget::setCurrentIndex(initialIndex)) selectNative(initialIndex);
}

PopupMenu::PopupMenu(const PopupMenu& other)
    : Widget(kPopupMenuType, other.frameInWindow(nullptr), const_cast<PopupMenu&>(other).text()),
      ComboChoiceWidget(other.frameInWindow(nullptr), ""),
      CustomEventsWidget(kPopupMenuType) {
    frameAdjustment_ = other.frameAdjustment_;
    // text() and currentIndex() are non-const, hence the cast.
    auto& source = const_cast<PopupMenu&>(other);
    adoptClonedEntries(source);
    const std::int32_t index = source.currentIndex();
    if (EntriesWidget::setCurrentIndex(index)) selectNative(index);
    // Each copy gets its own callback clone, so the two widgets never share or double-delete one.
    if (zel::core::Callback* callback = other.valueChangedCallback()) setValueChangedCallback(callback->clone());
}

PopupMenu::~PopupMenu() {
    // The control object may outlive this one until its current message returns.
    if (auto* combo = dynamic_cast<WinMfcPopupMenu*>(platformWindow_)) combo->forgetOwner();
}

PopupMenu* PopupMenu::createFlyoutMenu(const EntryRecords& records) {
    return new PopupMenu(zel::aip::Point(0.0, 0.0), 0.0, records, 0);
}

void PopupMenu::selectNative(std::int32_t index) {
    if (WinMfcPopupMenu* combo = control()) {
        combo->SetCurSel(index);
        combo->acceptIndex(index);
    }
}

bool PopupMenu::isEntryEnabled(std::int32_t index) const {
    const BaseEntryData* record = recordAt(index);
    // An index with no record counts as enabled.
    return record == nullptr || record->enabled();
}

bool PopupMenu::selectBlankEntry() {
    // The blank entry is added only once, and later calls just select it.
    if (!hasEntry(kBlankEntryID)) {
        blank_ = new EntryData<void*>(kBlankEntryID, "", false, true, nullptr);
        pushEntry(blank_);
    }
    return setCurrentID(kBlankEntryID);
}

void PopupMenu::replaceEntries(const EntryRecords& records, bool deleteOld) {
    // This is decided before replacing, while entries() still shows whether the blank is held. If
    // the old entries are kept and the new records lack the blank, nobody else owns it, so it is
    // deleted afterwards.
    BaseEntryData* dropped =
        !deleteOld && blank_ != nullptr && entries()->contains(blank_) && !records.contains(blank_) ? blank_ : nullptr;
    EntriesWidget::replaceEntries(records, deleteOld);
    if (blank_ != nullptr && !entries()->contains(blank_)) blank_ = nullptr;
    delete dropped;
}

BaseEntryData* PopupMenu::popEntry() { return handedBack(EntriesWidget::popEntry()); }

BaseEntryData* PopupMenu::removeEntry(const std::string& id) { return handedBack(EntriesWidget::removeEntry(id)); }

BaseEntryData* PopupMenu::handedBack(BaseEntryData* record) {
    // Ownership of a removed record passes to the caller, so blank_ must stop referring to it.
    if (record != nullptr && record == blank_) blank_ = nullptr;
    return record;
}

bool PopupMenu::removeBlankEntry() {
    // removeEntry hands back ownership, so the record is deleted here. The first row is then
    // selected.
    if (hasEntry(kBlankEntryID)) delete removeEntry(kBlankEntryID);
    return setCurrentIndex(0);
}

void PopupMenu::reloadEntries() {
    WinMfcPopupMenu* combo = control();
    if (combo == nullptr) return;
    // Redraw is suspended while the rows are rebuilt, and then one repaint is requested without
    // erasing.
    combo->SendMessage(WM_SETREDRAW, FALSE);
    combo->ResetContent();
    addRows(*combo, *entries());
    // ResetContent drops the native selection, and the control is told so with -1.
    combo->acceptIndex(-1);
    combo->SendMessage(WM_SETREDRAW, TRUE);
    InvalidateRgn(combo->GetSafeHwnd(), nullptr, FALSE);
}

void PopupMenu::setText(const std::string& text) {
    Widget::setText(text);
    WinMfcPopupMenu* combo = control();
    if (combo == nullptr) return;
    // An empty text clears the stored selection to -1.
    if (text.empty()) {
        storeIndex(-1);
        return;
    }
    // SelectString searches from the first row for a row beginning with the text. When none
    // matches, GetCurSel gives CB_ERR (-1), which becomes the stored index.
    combo->SelectString(-1, zel::aip::utf8ToWide(text).c_str());
    storeIndex(combo->GetCurSel());
    combo->acceptIndex(combo->GetCurSel());
}

void PopupMenu::setWindow(Window* window) {
    // The selection is saved before Widget::setWindow and then restored by id first, then by
    // index, then by value.
    const std::string id = currentID();
    const std::string value = currentValue();
    const std::int32_t index = currentIndex();
    Widget::setWindow(window);
    if (!id.empty()) {
        setCurrentID(id);
    } else if (index >= 0) {
        setCurrentIndex(index);
    } else if (!value.empty()) {
        setCurrentValue(value);
    }
}

void PopupMenu::attachToWindow(Window* window) {
    if (window == nullptr) return;
    // The new control is made before the old one is deleted.
    auto* combo = new WinMfcPopupMenu(this);
    delete platformWindow_;
    platformWindow_ = combo;
    const AIRect pixels = frameInWindow(window).asAIRect();
    const RECT rect{pixels.left, pixels.top, pixels.right, pixels.bottom};
    // CBS_OWNERDRAWFIXED with CBS_HASSTRINGS gives fixed-height rows drawn by the control, which
    // still keeps their strings for SelectString.
    combo->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, rect,
                  window->platformWindow(), static_cast<UINT>(ensureId()));
    combo->SendMessage(WM_SETREDRAW, FALSE);
    addRows(*combo, *entries());
    updateFont();
    Widget::attachToWindow(window);
    // Set after the base attach, once the rows and font are in place.
    controlCreated_ = true;
    combo->SendMessage(WM_SETREDRAW, TRUE);
    InvalidateRgn(combo->GetSafeHwnd(), nullptr, FALSE);
}

}  // namespace zel::pui
