/*
 * Connects the owner-drawn combo box to its ComboBox widget. The subclassed edit field takes
 * Enter, Escape and Tab before the edit control does, records the key on the owner, and either
 * runs the modal dialog's OK or cancel action or fires the value events and moves the focus. The
 * combo box draws each list row from the owner's record instead of the list's stored item. It also
 * turns the reflected edit, selection and focus-loss notifications into valueChanging,
 * valueChanged and blurred calls. Once forgetOwner has run, neither class calls into the widget
 * again.
 */
#include "zel_pui/Sources/widgets/WinMfcComboBox.h"

#include "aip/text/HostText.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ComboBox.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

namespace zel::pui {

namespace {

// Grey text for rows that are disabled, or in a disabled control.
constexpr COLORREF kDisabledRowText = 0x808080;
// The field asks for characters, all keys and Tab, so Enter, Escape and Tab reach it rather than
// the dialog's keyboard handling.
constexpr LRESULT kFieldDialogCode = DLGC_WANTCHARS | DLGC_WANTALLKEYS | DLGC_WANTTAB;

// The keys held down as the field sees them when a key arrives.
std::int32_t heldModifiers() {
    // GetAsyncKeyState sets the high bit, making the value negative, while the key is down.
    std::int32_t modifiers = 0;
    if (GetAsyncKeyState(VK_CONTROL) < 0) modifiers |= kControlKey;
    if (GetAsyncKeyState(VK_SHIFT) < 0) modifiers |= kShiftKey;
    if (GetAsyncKeyState(VK_MENU) < 0) modifiers |= kAltKey;
    return modifiers;
}

std::wstring windowText(const CWnd& window) {
    // The buffer has one extra unit for the terminator; it is cut back to the count GetWindowText
    // reports.
    std::wstring text(static_cast<std::size_t>(window.GetWindowTextLength()) + 1, L'\0');
    text.resize(static_cast<std::size_t>(window.GetWindowText(text.data(), static_cast<int>(text.size()))));
    return text;
}

}  // namespace

// ---- the edit field ----

BOOL __WinMfcComboBoxField::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Messages handled here report 0 and stop; all others go to the edit control's own handling.
    bool handled = false;
    switch (message) {
        case WM_GETDLGCODE:
            *pResult = kFieldDialogCode;
            return TRUE;
        case WM_KEYDOWN:
            handled = onKeyDown(wParam);
            break;
        case WM_CHAR:
            handled = onChar(wParam);
            break;
        default:
            break;
    }
    if (!handled) return CEdit::OnWndMsg(message, wParam, lParam, pResult);
    *pResult = 0;
    return TRUE;
}

bool __WinMfcComboBoxField::inModalDialog() const {
    const Window* window = owner_ != nullptr ? owner_->window() : nullptr;
    return window != nullptr && window->type() == kModalDialogWindow;
}

bool __WinMfcComboBoxField::runDialogAction(UINT command) const {
    if (!inModalDialog()) return false;
    const CWnd* view = owner_->window()->platformWindow();
    if (view == nullptr) return false;
    // The dialog object is found through a property on the platform window's handle.
    auto* dialog = static_cast<ModalDialog*>(GetPropW(view->GetSafeHwnd(), kWindowIdProperty));
    if (dialog == nullptr || dialog->mfcDialog() == nullptr) return false;
    // The dialog routes the command to its OK or cancel action.
    dialog->mfcDialog()->SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
    return true;
}

// Uses the owner's tab order when it has one; otherwise falls back to the dialog tab-stop search
// among the window's children.
void __WinMfcComboBoxField::moveFocus(bool backwards) const {
    // The value-changing callback may have taken the combo box out of its window.
    if (owner_ == nullptr || owner_->window() == nullptr) return;
    if (TabOrder* order = owner_->tabOrder()) {
        if (backwards) {
            order->focusPrevious(owner_);
        } else {
            order->focusNext(owner_);
        }
        return;
    }
    // Every control is raised to the top when placed, so later controls come earlier in
    // z-order: Tab searches backwards and Shift+Tab forwards. The search starts at the
    // combo box, the tab stop that holds this field.
    const CWnd* view = owner_->window()->platformWindow();
    const HWND viewWindow = view != nullptr ? view->GetSafeHwnd() : nullptr;
    const HWND combo = ::GetParent(m_hWnd);
    const HWND next = viewWindow != nullptr ? GetNextDlgTabItem(viewWindow, combo, backwards ? FALSE : TRUE) : nullptr;
    // When the search finds no other tab stop, or comes back to the combo box itself, the view
    // window is brought to the foreground instead.
    if (next != nullptr && next != combo) {
        ::SetFocus(next);
    } else if (viewWindow != nullptr) {
        SetForegroundWindow(viewWindow);
    }
}

// Enter and Escape count as handled only when a modal dialog took them; otherwise the edit control
// handles them. Tab records "\t" with the held modifiers, fires valueChanging and then moves the
// focus, backwards when Shift is down.
bool __WinMfcComboBoxField::onKeyDown(WPARAM key) {
    if (owner_ == nullptr || owner_->window() == nullptr) return false;
    switch (key) {
        case VK_RETURN:
            return runDialogAction(IDOK);
        case VK_ESCAPE:
            return runDialogAction(IDCANCEL);
        case VK_TAB: {
            const Widget::EventScope scope(owner_);
            const std::int32_t modifiers = heldModifiers();
            owner_->setLastKey("\t", modifiers);
            owner_->valueChanging();
            moveFocus((modifiers & kShiftKey) != 0);
            return true;
        }
        default:
            return false;
    }
}

// The held modifiers are first stored with the previous key. Tab, and Enter or Escape inside a
// modal dialog, are swallowed because their key-down already acted. Enter outside a dialog fires
// valueChanging and then valueChanged with "\n", reading the modifiers again in between.
bool __WinMfcComboBoxField::onChar(WPARAM character) {
    if (owner_ == nullptr) return false;
    const std::int32_t modifiers = heldModifiers();
    owner_->setLastKey(owner_->lastKey(), modifiers);
    switch (character) {
        case L'\t':
            return true;
        case VK_ESCAPE:
            if (inModalDialog()) return true;
            break;
        case L'\r': {
            if (inModalDialog()) return true;
            const Widget::EventScope scope(owner_);
            owner_->setLastKey("\n", modifiers);
            owner_->valueChanging();
            owner_->setLastKey("\n", heldModifiers());
            owner_->valueChanged();
            return true;
        }
        default:
            break;
    }
    const wchar_t unit = static_cast<wchar_t>(character);
    // Any other character is recorded as the UTF-8 of its single UTF-16 unit, with NUL giving an
    // empty key. Returning false lets the edit control insert it.
    owner_->setLastKey(unit == L'\0' ? std::string() : zel::aip::wideToUtf8(std::wstring(1, unit)), modifiers);
    return false;
}

// ---- the combo box ----

BEGIN_MESSAGE_MAP(WinMfcComboBox, WinMfcComboControl)
    ON_CONTROL_REFLECT(CBN_EDITCHANGE, OnEditChangeReflect)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChangeReflect)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocusReflect)
END_MESSAGE_MAP()

WinMfcComboBox::~WinMfcComboBox() {
    // The field is unsubclassed only while its window still exists.
    if (field_ == nullptr) return;
    if (field_->GetSafeHwnd() != nullptr) field_->UnsubclassWindow();
    // A key in the field may be what ends this combo box.
    field_->DeleteAfterDispatch();
}

void WinMfcComboBox::forgetOwner() {
    owner_ = nullptr;
    if (field_ != nullptr) field_->forgetOwner();
}

// The field is subclassed only when the created control reports an edit item; otherwise field_
// stays null.
BOOL WinMfcComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    const BOOL created = CComboBox::Create(style, rect, parent, id);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (created && GetComboBoxInfo(&info) && info.hwndItem != nullptr) {
        field_ = new __WinMfcComboBoxField(owner_);
        field_->SubclassWindow(info.hwndItem);
    }
    return created;
}

Widget* WinMfcComboBox::owner() const { return owner_; }

// ETO_OPAQUE fills the whole row rectangle with the background, and the text is inset on both
// axes. The DC's previous colours are restored afterwards.
void WinMfcComboBox::drawRow(const DRAWITEMSTRUCT& item, const std::wstring& text, COLORREF textColour,
                             COLORREF background) {
    const COLORREF oldText = SetTextColor(item.hDC, textColour);
    const COLORREF oldBack = SetBkColor(item.hDC, background);
    const std::int32_t inset = popupRowInset(owner_);
    ExtTextOutW(item.hDC, item.rcItem.left + inset, item.rcItem.top + inset, ETO_OPAQUE, &item.rcItem, text.c_str(),
                static_cast<UINT>(text.size()), nullptr);
    SetTextColor(item.hDC, oldText);
    SetBkColor(item.hDC, oldBack);
}

// Index -1 is the closed control's selection area with no list item, so it shows the control's
// window text. A disabled row is drawn grey and never highlighted.
void WinMfcComboBox::DrawItem(LPDRAWITEMSTRUCT item) {
    const auto index = static_cast<std::int32_t>(item->itemID);
    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    if (index < 0) {
        drawRow(*item, windowText(*this), GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT),
                GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    } else if ((item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        // The row shows its record's value, not the list's stored item.
        const BaseEntryData* record = owner_ != nullptr ? owner_->recordAt(index) : nullptr;
        if (record == nullptr) return;
        const bool grey = !IsWindowEnabled() || !record->enabled();
        const bool highlighted = !grey && selected;
        drawRow(*item, zel::aip::utf8ToWide(record->value()),
                grey ? kDisabledRowText : GetSysColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT),
                GetSysColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    }
    // The focus rectangle is drawn for any focus action, including the selection area.
    if ((item->itemAction & ODA_FOCUS) != 0) DrawFocusRect(item->hDC, &item->rcItem);
}

void WinMfcComboBox::OnEditChangeReflect() {
    if (owner_ != nullptr) owner_->valueChanging();
}

// A picked entry's text goes into the field before the client hears of it.
void WinMfcComboBox::OnSelChangeReflect() {
    // The field text is set only when a record is found, but valueChanged fires as long as the
    // owner has entries.
    if (owner_ == nullptr || owner_->entries() == nullptr) return;
    const BaseEntryData* record = owner_->recordAt(GetCurSel());
    if (record != nullptr && field_ != nullptr) field_->SetWindowText(zel::aip::utf8ToWide(record->value()).c_str());
    owner_->valueChanged();
}

// Losing focus commits the value before reporting the blur.
void WinMfcComboBox::OnKillFocusReflect() {
    if (owner_ == nullptr) return;
    const Widget::EventScope scope(owner_);
    owner_->valueChanged();
    owner_->blurred();
}

}  // namespace zel::pui
