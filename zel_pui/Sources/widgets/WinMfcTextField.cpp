/*
 * Implements the text field's edit control. Once the framework is up, OnWndMsg shrinks the client
 * area, claims every key, and gives key-downs and characters to keyDown and character before
 * anything reaches dispatchToBase. A key handled there stops with result 0. Enter and Escape run
 * the enclosing modal dialog's OK or Cancel. Tab records itself, reports a value change in
 * progress and moves the focus, and Enter outside a dialog commits. Every other character is
 * recorded through typed_ as the field's last key and goes on to the edit.
 */
#include "zel_pui/Sources/widgets/WinMfcTextField.h"

#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/ModalDialog.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/TextField.h"
#include "zel_pui/Sources/widgets/WinMfcDragDrop.h"

namespace zel::pui {

namespace {

// Returned for WM_GETDLGCODE, so a dialog's own navigation leaves Tab, Enter and Escape to this
// control.
constexpr LRESULT kWantsEveryKey = DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
// The bit of heldModifiers() that turns Tab into a backward move.
constexpr int kShift = 1;

bool inModalDialog(const Widget& widget) {
    const Window* window = widget.window();
    return window != nullptr && window->type() == kModalDialogWindow;
}

// The height of one line of the text in the control's font, on the control's own DC.
LONG lineHeight(HWND control, const std::wstring& text, double pointSize) {
    HDC dc = GetDC(control);
    LOGFONTW face{};
    // Converts points to pixels at the scaled DPI: 9 points at 144 DPI gives -MulDiv(9, 144, 72) =
    // -18, a negative height asking for that character height.
    face.lfHeight = -MulDiv(static_cast<int>(pointSize), scaledDpi(dc), 72);
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    wcscpy(face.lfFaceName, L"Tahoma");
    HFONT font = CreateFontIndirectW(&face);
    HGDIOBJ previous = SelectObject(dc, font);
    // An empty field still shows a line: measure one space.
    const std::wstring measured = text.empty() ? std::wstring(L" ") : text;
    RECT rect{0, 0, 0, 0};
    // DT_CALCRECT only measures: rect is grown to the text's extent and nothing is drawn.
    DrawTextW(dc, measured.c_str(), -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // The font is deselected before it is deleted, and the DC is then returned to the window.
    SelectObject(dc, previous);
    DeleteObject(font);
    ReleaseDC(control, dc);
    return rect.bottom - rect.top;
}

}  // namespace

WinMfcTextField::WinMfcTextField(TextField* field) : WinMfcTextEntry(field, true), field_(field) {}

WinMfcTextField::~WinMfcTextField() { delete dropTarget_; }

BOOL WinMfcTextField::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // The drop target is made only after the window exists; when creation fails, none is made.
    if (!CEdit::Create(style, rect, parent, id)) return FALSE;
    dropTarget_ = new WinMfcDragDropTarget;
    dropTarget_->registerWidget(field_);
    return TRUE;
}

BOOL WinMfcTextField::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Without the framework's globals, every message goes straight to the edit.
    if (!frameworkUp()) return CEdit::OnWndMsg(message, wParam, lParam, result);
    switch (message) {
        case WM_NCCALCSIZE:
            // In either form of the message, lParam points at a rectangle first, and it is shrunk
            // in place. The message still goes on to the base.
            if (field_ != nullptr && lParam != 0) shrinkClient(*reinterpret_cast<RECT*>(lParam));
            break;
        case WM_GETDLGCODE:
            *result = kWantsEveryKey;
            return TRUE;
        case WM_KEYDOWN:
            if (field_ != nullptr && field_->window() != nullptr) {
                Widget::EventScope scope(field_);
                // keyDown needs the field's window for dialog lookups and focus moves, so keys
                // that arrive before the field is placed go to the edit.
                if (keyDown(wParam)) {
                    *result = 0;
                    return TRUE;
                }
            }
            break;
        case WM_CHAR:
            if (field_ != nullptr) {
                Widget::EventScope scope(field_);
                if (character(wParam)) {
                    *result = 0;
                    return TRUE;
                }
            }
            break;
        default:
            break;
    }
    // Unhandled messages reach the edit through the shared post-processing.
    return dispatchToBase(message, wParam, lParam, result);
}

void WinMfcTextField::shrinkClient(RECT& proposed) {
    // Each asks the host: named apart so the host is asked in the same order whatever the
    // compiler's order of arguments.
    const double lineFontSize = field_->fontSize();
    const std::wstring line = zel::aip::utf8ToWide(field_->lineText());
    const LONG height = lineHeight(GetSafeHwnd(), line, lineFontSize);
    // Without a measured line the text keeps the whole height.
    if (height > 0) {
        // The margins are equal top and bottom. A 24-pixel proposal and a 14-pixel line leave 5
        // above and 5 below. An odd remainder truncates: 25 and 14 also give 5 each, and the
        // client gets 15.
        const LONG margin = ((proposed.bottom - proposed.top) - height) / 2;
        proposed.top += margin;
        proposed.bottom -= margin;
    }
    const double scale = field_->uiScale(field_->window());
    // The larger inset goes with the larger font.
    const double fontSize = field_->fontSize();
    // Only sizes of exactly 10 or 8 points take the 4-point inset.
    const bool largeFont = fontSize == 10.0 || fontSize == 8.0;
    // At scale 1.5 the left inset is 6 pixels, or round(4.5) = 5; the right inset is round(4.5) =
    // 5.
    proposed.left += static_cast<LONG>(geo::roundHalfAwayFromZero((largeFont ? 4.0 : 3.0) * scale));
    proposed.right -= static_cast<LONG>(geo::roundHalfAwayFromZero(3.0 * scale));
}

bool WinMfcTextField::keyDown(WPARAM key) {
    switch (key) {
        // Outside a modal dialog, or when its dialog can't be reached, Enter goes on to the edit
        // and comes back as WM_CHAR, where character handles it.
        case VK_RETURN: return inModalDialog(*field_) && runDialogCommand(IDOK);
        case VK_ESCAPE: return inModalDialog(*field_) && runDialogCommand(IDCANCEL);
        case VK_TAB: {
            // Tab is consumed whether or not the focus can move. The key is recorded and a
            // value-changing event reported before the focus leaves.
            const std::int32_t modifiers = heldModifiers();
            field_->setLastKey("\t", modifiers);
            field_->valueChanging();
            moveFocus((modifiers & kShift) != 0);
            return true;
        }
        default: return false;
    }
}

bool WinMfcTextField::character(WPARAM unit) {
    const std::int32_t modifiers = heldModifiers();
    // Each character first refreshes the modifiers of the last recorded key, before deciding what
    // it records itself.
    field_->setLastKey(field_->lastKey(), modifiers);
    switch (unit) {
        // Tab was handled at its key-down; its character is swallowed so the edit inserts no tab.
        case L'\t': return true;
        case 0x1B:
            // In a dialog, Escape's key-down already ran Cancel. Outside one, it falls through and
            // is recorded like any character.
            if (inModalDialog(*field_)) return true;
            break;
        case L'\r':
            // In a dialog, Enter's key-down already ran OK, so the character is only swallowed.
            if (inModalDialog(*field_)) return true;
            // Enter commits; the edit never receives it.
            field_->setLastKey("\n", modifiers);
            field_->valueChanging();
            field_->setLastKey("\n", heldModifiers());
            field_->valueChanged();
            return true;
        default: break;
    }
    // typed_.take turns the UTF-16 unit into the recorded key. Returning false lets the edit
    // insert the character.
    field_->setLastKey(typed_.take(static_cast<wchar_t>(unit)), modifiers);
    return false;
}

bool WinMfcTextField::runDialogCommand(int command) {
    CWnd* view = field_->window()->platformWindow();
    // Without a platform window no command runs, and the key goes on to the edit.
    if (view == nullptr || view->GetSafeHwnd() == nullptr) return false;
    // The dialog object is found through a property on the platform window's handle.
    auto* dialog = static_cast<ModalDialog*>(GetPropW(view->GetSafeHwnd(), kWindowIdProperty));
    // Only a dialog that is still alive: the property outlives nothing, but check the list.
    if (dialog == nullptr || !uiGlobals()->modalDialogs.contains(dialog) || dialog->mfcDialog() == nullptr) return false;
    ::SendMessageW(dialog->mfcDialog()->GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return true;
}

void WinMfcTextField::moveFocus(bool backwards) {
    // A tab order set on the field decides the move. The dialog-style order of the window's
    // children serves only when there is none.
    if (TabOrder* order = field_->tabOrder()) {
        backwards ? order->focusPrevious(field_) : order->focusNext(field_);
        return;
    }
    CWnd* view = field_->window()->platformWindow();
    if (view == nullptr || view->GetSafeHwnd() == nullptr) return;
    // Widgets are raised to the top as they are added: the one added after this field is
    // the previous item in z-order.
    if (HWND next = GetNextDlgTabItem(view->GetSafeHwnd(), GetSafeHwnd(), backwards ? FALSE : TRUE)) {
        ::SetFocus(next);
        return;
    }
    // With no next tab item, activation goes to the platform window's parent.
    SetForegroundWindow(::GetParent(view->GetSafeHwnd()));
}

}  // namespace zel::pui
