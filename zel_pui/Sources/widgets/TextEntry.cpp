/*
 * Helpers the edit-control widgets share: reading and setting the selection through edit-control
 * messages, reading the modifier keys held at the moment of the call, and joining surrogate pairs
 * of typed units before converting them to UTF-8.
 */
#include "zel_pui/Sources/widgets/TextEntry.h"

#include <afxwin.h>
#include <sdk/ai_error.h>

#include "aip/text/HostText.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

bool editSelection(const Widget& widget, std::int32_t& start, std::int32_t& length) {
    CWnd* control = widget.platformWindow();
    if (control == nullptr || control->GetSafeHwnd() == nullptr || !widget.hasFocus()) return false;
    DWORD first = 0, end = 0;
    // EM_GETSEL writes the start and the position just past the selection: a selection from 3 to 7
    // gives start 3 and length 4.
    control->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&end));
    start = static_cast<std::int32_t>(first);
    length = static_cast<std::int32_t>(end) - static_cast<std::int32_t>(first);
    return true;
}

void setEditSelection(Widget& widget, std::int32_t start, std::int32_t length) {
    widget.focus();
    CWnd* control = widget.platformWindow();
    if (control == nullptr || control->GetSafeHwnd() == nullptr) return;
    control->SendMessage(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(start + length));
    control->SendMessage(EM_SCROLLCARET, 0, 0);
}

std::int32_t heldModifiers() {
    std::int32_t modifiers = 0;
    // The high bit means the key is down at this moment. Shift and Control held together give 1 |
    // 4 = 5.
    if (GetAsyncKeyState(VK_SHIFT) & 0x8000) modifiers |= 1;
    if (GetAsyncKeyState(VK_MENU) & 0x8000) modifiers |= 2;
    if (GetAsyncKeyState(VK_CONTROL) & 0x8000) modifiers |= 4;
    return modifiers;
}

std::string TypedCharacter::take(wchar_t unit) {
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        pendingHigh_ = unit;
        return std::string();
    }
    std::wstring units;
    // A low half joins a pending high one. A lone low unit is converted by itself, and any unit
    // that is not a low half drops a pending high half.
    if (unit >= 0xDC00 && unit <= 0xDFFF && pendingHigh_ != 0) units.push_back(pendingHigh_);
    pendingHigh_ = 0;
    units.push_back(unit);
    // A key arrives in a window procedure, which nothing may leave: a character the host
    // cannot convert is still typed, with no key to tell.
    try {
        return zel::aip::wideToUtf8(units);
    } catch (const ai::Error&) {
        return std::string();
    }
}

}  // namespace zel::pui
