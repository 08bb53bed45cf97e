/*
 * Owner-draws a popup menu's combo box and keeps its disabled rows from being chosen. The
 * subclassed list swallows releases on disabled rows, and type-ahead onto them is refused. If a
 * disabled row is accepted anyway, a posted registered message restores lastAcceptedIndex_ and
 * resends CBN_SELCHANGE to the parent. The list window is subclassed the first time it asks for
 * its colours, and only its wrapper is detached when the combo box goes. Row height and text inset
 * follow the owner's window kind and UI scale.
 */
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/PopupMenu.h"

namespace zel::pui {

namespace {

// Registered once, when the module is loaded.
const UINT kSelEndOkMessage = RegisterWindowMessageW(L"ZelPluginComboSelEndOK");

constexpr COLORREF kDisabledRowText = 0x808080;
constexpr std::int32_t kControlBarWindow = 3;

// Unscaled row height by window kind: panels and bars are tighter than dialogs.
std::int32_t unscaledRowHeight(std::int32_t windowKind) {
    switch (windowKind) {
        case kBorderlessPanelWindow:
        case kPanelWindow:
        case kControlBarWindow:
            return 14;
        // Dialogs get the tallest rows; kinds not listed get 15.
        case kModalDialogWindow:
        case kFloatingDialogWindow:
            return 16;
        default:
            return 15;
    }
}

std::string controlText(const CWnd& control) {
    // The buffer has room for the terminator, then is cut to the count actually copied, so empty
    // text gives an empty string.
    std::wstring text(static_cast<std::size_t>(control.GetWindowTextLength()) + 1, L'\0');
    text.resize(static_cast<std::size_t>(control.GetWindowText(text.data(), static_cast<int>(text.size()))));
    return zel::aip::wideToUtf8(text);
}

}  // namespace

UINT popupSelEndOkMessage() { return kSelEndOkMessage; }

std::int32_t popupRowHeight(const Widget* owner) {
    Window* window = owner != nullptr ? owner->window() : nullptr;
    // Without a window the height is the unscaled 15, not the window-kind value.
    if (window == nullptr) return 15;
    // Example: a modal dialog at scale 1.25 gives 16 × 1.25 = 20 pixels.
    return static_cast<std::int32_t>(
        geo::roundHalfAwayFromZero(unscaledRowHeight(window->type()) * owner->uiScale(window)));
}

std::int32_t popupRowInset(const Widget* owner) {
    Window* window = owner != nullptr ? owner->window() : nullptr;
    const double scale = window != nullptr ? owner->uiScale(window) : 1.0;
    // Example: scale 1.25 gives 2.5, which rounds away from zero to 3.
    return static_cast<std::int32_t>(geo::roundHalfAwayFromZero(2 * scale));
}

BEGIN_MESSAGE_MAP(WinMfcPopupMenuListBox, CWnd)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

void WinMfcPopupMenuListBox::OnLButtonUp(UINT flags, CPoint point) {
    RECT client{};
    GetClientRect(&client);
    // Only releases inside the client area are checked; any other release goes straight to default
    // handling.
    if (point.x >= client.left && point.x < client.right && point.y >= client.top && point.y < client.bottom) {
        const auto hit = static_cast<DWORD>(SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
        // HIWORD is 0 when the point is on an item and LOWORD is that item's index; returning here
        // skips default handling, so the release is swallowed.
        if (HIWORD(hit) == 0 && !combo_->isEntryEnabled(LOWORD(hit))) return;
    }
    CWnd::OnLButtonUp(flags, point);
}

BEGIN_MESSAGE_MAP(WinMfcPopupMenu, WinMfcComboControl)
    ON_WM_CTLCOLOR()
    ON_REGISTERED_MESSAGE(kSelEndOkMessage, OnSelEndOkUndo)
    ON_CONTROL_REFLECT(CBN_SELCHANGE, OnSelChangeReflect)
    ON_CONTROL_REFLECT(CBN_SELENDOK, OnSelEndOkReflect)
    ON_CONTROL_REFLECT(CBN_KILLFOCUS, OnKillFocusReflect)
    ON_WM_CHARTOITEM()
END_MESSAGE_MAP()

WinMfcPopupMenu::WinMfcPopupMenu(PopupMenu* owner)
    : owner_(owner), listBox_(new WinMfcPopupMenuListBox(this)) {}

WinMfcPopupMenu::~WinMfcPopupMenu() {
    // Only the wrapper is detached; the list window belongs to the combo box.
    if (listBox_->GetSafeHwnd() != nullptr) listBox_->Detach();
    listBox_->DeleteAfterDispatch();
}

bool WinMfcPopupMenu::isEntryEnabled(std::int32_t index) const {
    // With no owner every row counts as enabled.
    return owner_ == nullptr || owner_->isEntryEnabled(index);
}

bool WinMfcPopupMenu::currentRowEnabled() const { return isEntryEnabled(GetCurSel()); }

void WinMfcPopupMenu::acceptIndex(std::int32_t index) {
    // A disabled index leaves the earlier enabled choice as the undo target.
    if (!isEntryEnabled(index)) return;
    lastAcceptedIndex_ = index;
    lastAcceptedText_ = m_hWnd != nullptr ? controlText(*this) : std::string();
}

Widget* WinMfcPopupMenu::owner() const { return owner_; }

void WinMfcPopupMenu::DrawItem(LPDRAWITEMSTRUCT item) {
    const auto index = static_cast<std::int32_t>(item->itemID);
    // An itemID of -1 (an empty list) draws no text, only a focus rectangle if one is asked for.
    if (index >= 0 && (item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        const HDC dc = item->hDC;
        // A disabled control greys every row, and a disabled row is never drawn highlighted.
        const bool enabled = IsWindowEnabled() && isEntryEnabled(index);
        COLORREF text = enabled ? GetSysColor(COLOR_WINDOWTEXT) : kDisabledRowText;
        COLORREF back = GetSysColor(COLOR_WINDOW);
        if (enabled && (item->itemState & ODS_SELECTED) != 0) {
            text = GetSysColor(COLOR_HIGHLIGHTTEXT);
            back = GetSysColor(COLOR_HIGHLIGHT);
        }
        const COLORREF oldText = SetTextColor(dc, text);
        const COLORREF oldBack = SetBkColor(dc, back);
        CStringW row;
        GetLBText(index, row);
        const std::int32_t inset = popupRowInset(owner_);
        // ETO_OPAQUE fills all of rcItem with the back colour, so background and text are drawn in
        // one call.
        ExtTextOutW(dc, item->rcItem.left + inset, item->rcItem.top + inset, ETO_OPAQUE, &item->rcItem,
                    row.GetString(), static_cast<UINT>(row.GetLength()), nullptr);
        // The old colours are put back so the DC is left as it was found.
        SetTextColor(dc, oldText);
        SetBkColor(dc, oldBack);
    }
    if ((item->itemAction & ODA_FOCUS) != 0) DrawFocusRect(item->hDC, &item->rcItem);
}

void WinMfcPopupMenu::PostNcDestroy() {
    // The list window goes with the combo box.
    if (listBox_->GetSafeHwnd() != nullptr) listBox_->Detach();
}

HBRUSH WinMfcPopupMenu::OnCtlColor(CDC*, CWnd* wnd, UINT ctlColor) {
    const HWND list = wnd != nullptr ? wnd->GetSafeHwnd() : nullptr;
    // The dropdown list sends its colour message through the combo box; the first such window that
    // is not the combo box itself is subclassed, and only once.
    if (ctlColor == CTLCOLOR_LISTBOX && listBox_->GetSafeHwnd() == nullptr && list != nullptr && list != m_hWnd) {
        listBox_->SubclassWindow(list);
    }
    return reinterpret_cast<HBRUSH>(Default());
}

// The accepted row is remembered only when it may be chosen: the undo goes back to it.
void WinMfcPopupMenu::OnSelEndOkReflect() {
    // With no owner, nothing is remembered and no undo is posted.
    if (owner_ == nullptr) return;
    const std::int32_t row = GetCurSel();
    if (currentRowEnabled()) {
        lastAcceptedIndex_ = row;
        lastAcceptedText_ = controlText(*this);
    }
    // The undo is posted for enabled rows too; OnSelEndOkUndo then finds the row enabled and does
    // nothing.
    PostMessage(kSelEndOkMessage, 0, 0);
}

// A disabled row never reaches the client; the undo reports the restored choice instead.
void WinMfcPopupMenu::OnSelChangeReflect() {
    // A change onto a disabled row is never reported; the undo reports the restored row instead.
    if (owner_ == nullptr || !currentRowEnabled()) return;
    owner_->valueChanged();
}

LRESULT WinMfcPopupMenu::OnSelEndOkUndo(WPARAM, LPARAM) {
    if (owner_ == nullptr || m_hWnd == nullptr) return 0;
    // The row is found from the control's current text, not from GetCurSel.
    const int row = FindStringExact(-1, zel::aip::utf8ToWide(controlText(*this)).c_str());
    if (row < 0 || isEntryEnabled(row)) return 0;
    // If nothing has been accepted yet, the index is -1 and the selection is cleared.
    SetCurSel(lastAcceptedIndex_);
    if (CWnd* parent = GetParent()) {
        // Sent in the form the control itself uses, so the parent handles it as an ordinary
        // selection change.
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE), reinterpret_cast<LPARAM>(m_hWnd));
    }
    return 0;
}

void WinMfcPopupMenu::OnKillFocusReflect() {
    if (owner_ != nullptr) owner_->blurred();
}

int WinMfcPopupMenu::OnCharToItem(UINT ch, CListBox* list, UINT index) {
    const int row = CComboBox::OnCharToItem(ch, list, index);
    // -2 tells the list the key was handled and the selection must not move.
    return owner_ != nullptr && row >= 0 && !isEntryEnabled(row) ? -2 : row;
}

}  // namespace zel::pui
