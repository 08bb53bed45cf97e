// The EDIT class: a single-line or multi-line text field. Its text and selection live in
// its state (edit_text.cpp), kept by window handle; painting and the layout of its lines
// are in edit_paint.cpp. Every change the user makes, and WM_SETTEXT in a single-line
// edit, is reported to the parent with EN_CHANGE.
#include "internal.h"
#include "internal_combo_box.h"
#include "internal_controls.h"
#include "internal_edit.h"

#include <map>
#include <memory>
#include <mutex>

namespace win32impl {

namespace edit {

namespace {

// Each State is held by unique_ptr, so its address stays fixed while other windows are added or
// erased. The pointers stateOf returns are used after the lock is released.
struct States {
    std::mutex mutex;
    std::map<HWND, std::unique_ptr<State>> byWindow;
};

// Never destroyed: windows may be destroyed after static destructors.
States& states() {
    static States* s = new States;
    return *s;
}

}  // namespace

// Returns null for a handle with no state, which covers a handle before WM_NCCREATE or after
// WM_NCDESTROY. The lock covers only the lookup.
State* stateOf(HWND edit) {
    States& all = states();
    std::lock_guard<std::mutex> lock(all.mutex);
    const auto it = all.byWindow.find(edit);
    return it == all.byWindow.end() ? nullptr : it->second.get();
}

// Any earlier state under the same handle is replaced, so the window starts with fresh text and
// selection.
State& addState(HWND edit) {
    States& all = states();
    std::lock_guard<std::mutex> lock(all.mutex);
    auto& slot = all.byWindow[edit];
    slot = std::make_unique<State>();
    return *slot;
}

void eraseState(HWND edit) {
    States& all = states();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.byWindow.erase(edit);
}

bool multiLine(HWND edit) { return (GetWindowLongPtrW(edit, GWL_STYLE) & ES_MULTILINE) != 0; }

}  // namespace edit

namespace {

using namespace edit;

constexpr wchar_t kBackspace = 8;
constexpr wchar_t kSelectAll = 1;  // Control+A

bool readOnly(HWND h) { return (GetWindowLongPtrW(h, GWL_STYLE) & ES_READONLY) != 0; }

// An edit without a parent notifies no one. The control ID goes in the low word of wParam and the
// code in the high word.
void notify(HWND h, WORD code) {
    if (const HWND parent = GetParent(h))
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(h), code), reinterpret_cast<LPARAM>(h));
}

// After the text changed: the caret is shown, the edit repainted and the parent told.
void changed(HWND h, State& s) {
    scrollToCaret(h, s);
    InvalidateRect(h, nullptr, TRUE);
    notify(h, EN_CHANGE);
}

void moved(HWND h, State& s) {
    scrollToCaret(h, s);
    InvalidateRect(h, nullptr, TRUE);
}

// Text as the edit keeps it: line ends as CR LF in a multi-line edit.
std::wstring stored(HWND h, std::wstring_view text) { return multiLine(h) ? withCrLf(text) : std::wstring(text); }

// Control+A is handled before the read-only check, so selecting everything still works in a
// read-only edit.
void character(HWND h, State& s, wchar_t c) {
    if (c == kSelectAll) {
        s.text.select(0, -1);
        moved(h, s);
        return;
    }
    if (readOnly(h)) return;
    const bool multi = multiLine(h);
    // EN_CHANGE is sent only when deleteBackward reports that something was removed. Backspace at
    // the start of the text is silent.
    if (c == kBackspace) {
        if (s.text.deleteBackward()) changed(h, s);
        return;
    }
    // Enter inserts CR LF, the same line end that stored() writes, so typed and assigned text look
    // alike.
    if (c == L'\r' || c == L'\n') {
        if (!multi) return;  // a single-line edit has no line ends to type
        s.text.replaceSelection(L"\r\n");
    } else if (c == L'\t') {
        if (!multi) return;
        s.text.replaceSelection(L"\t");
    } else if (c < 0x20 || c == 0x7F) {
        return;  // other control characters insert nothing
    } else {
        s.text.replaceSelection(std::wstring_view(&c, 1));
    }
    changed(h, s);
}

// The caret is read before the combo box gets its chance at the key. If takeEditKey takes the key,
// the edit does nothing more.
void keyDown(HWND h, State& s, WPARAM key) {
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const bool multi = multiLine(h);
    const Text& t = s.text;
    const std::size_t caret = t.caret();
    if (combo::takeEditKey(h, key)) return;
    switch (key) {
    case VK_LEFT:
        // Without Shift, an existing selection collapses to its start instead of moving one unit
        // left. VK_RIGHT does the same toward the selection's end.
        s.text.moveTo(!shift && t.hasSelection() ? t.selectionStart() : t.previous(caret), shift);
        break;
    case VK_RIGHT:
        s.text.moveTo(!shift && t.hasSelection() ? t.selectionEnd() : t.next(caret), shift);
        break;
    case VK_UP:
        s.text.moveTo(multi ? t.lineAbove(caret) : t.previous(caret), shift);
        break;
    case VK_DOWN:
        s.text.moveTo(multi ? t.lineBelow(caret) : t.next(caret), shift);
        break;
    case VK_HOME:
        s.text.moveTo(multi ? t.lineStart(caret) : 0, shift);
        break;
    case VK_END:
        s.text.moveTo(multi ? t.lineEnd(caret) : t.units().size(), shift);
        break;
    case VK_DELETE:
        if (!readOnly(h) && s.text.deleteForward()) changed(h, s);
        return;
    // Keys not listed here return without repainting.
    default:
        return;
    }
    moved(h, s);
}

// The parent's EN_CHANGE handler may destroy the edit, which frees s. That is why settingText is
// cleared through a fresh stateOf lookup and not through s.
void setText(HWND h, State& s, LPCWSTR text) {
    s.text.assign(stored(h, text ? std::wstring_view(text) : std::wstring_view()));
    s.scrollX = 0;
    s.firstLine = 0;
    InvalidateRect(h, nullptr, TRUE);
    if (multiLine(h)) return;  // a multi-line edit reports no change for it
    s.settingText = true;
    notify(h, EN_CHANGE);
    if (State* now = stateOf(h)) now->settingText = false;
}

// The capacity includes the terminating NUL. For the text "hello" and capacity 4, "hel" is copied
// and 3 is returned.
LRESULT getText(const State& s, WPARAM capacity, LPWSTR buffer) {
    if (!buffer || capacity == 0) return 0;
    const std::size_t n = std::min<std::size_t>(s.text.units().size(), capacity - 1);
    s.text.units().copy(buffer, n);
    buffer[n] = 0;
    return static_cast<LRESULT>(n);
}

// The return value packs each position into 16 bits with MAKELONG. The out pointers receive the
// full 32-bit values.
LRESULT getSelection(const State& s, WPARAM startOut, LPARAM endOut) {
    const auto start = static_cast<DWORD>(s.text.selectionStart());
    const auto end = static_cast<DWORD>(s.text.selectionEnd());
    if (startOut) *reinterpret_cast<DWORD*>(startOut) = start;
    if (endOut) *reinterpret_cast<DWORD*>(endOut) = end;
    return static_cast<LRESULT>(MAKELONG(start, end));
}

// As in setText, the parent's handler may destroy the edit, so focusTakenBy is reset through a new
// lookup. It holds the other window only while EN_KILLFOCUS is being sent.
void setFocused(HWND h, State& s, bool focused, HWND other) {
    s.focused = focused;
    s.focusTakenBy = focused ? nullptr : other;
    InvalidateRect(h, nullptr, TRUE);
    notify(h, focused ? EN_SETFOCUS : EN_KILLFOCUS);
    if (State* now = stateOf(h)) now->focusTakenBy = nullptr;
}

}  // namespace

LRESULT CALLBACK editProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    // The state is created before DefWindowProcW, so the initial text from the create structure is
    // already stored, with CR LF in a multi-line edit.
    case WM_NCCREATE: {
        const auto* cs = reinterpret_cast<const CREATESTRUCTW*>(lp);
        State& s = addState(h);
        s.text.assign(stored(h, cs->lpszName ? std::wstring_view(cs->lpszName) : std::wstring_view()));
        return DefWindowProcW(h, m, wp, lp);
    }
    // After its state is erased, later messages find no state and fall through to DefWindowProcW.
    case WM_NCDESTROY:
        eraseState(h);
        return DefWindowProcW(h, m, wp, lp);
    default:
        break;
    }
    State* s = stateOf(h);
    if (!s) return DefWindowProcW(h, m, wp, lp);
    switch (m) {
    case WM_SETTEXT:
        setText(h, *s, reinterpret_cast<LPCWSTR>(lp));
        return TRUE;
    case WM_GETTEXT:
        return getText(*s, wp, reinterpret_cast<LPWSTR>(lp));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(s->text.units().size());
    case EM_GETSEL:
        return getSelection(*s, wp, lp);
    case EM_SETSEL:
        // Both values are narrowed through int, so a -1 passed as a WPARAM stays -1 when it
        // reaches select.
        s->text.select(static_cast<long>(static_cast<int>(wp)), static_cast<long>(static_cast<int>(lp)));
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case EM_SCROLLCARET:
        scrollToCaret(h, *s);
        InvalidateRect(h, nullptr, TRUE);
        return TRUE;
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<LPCWSTR>(lp);
        s->text.replaceSelection(stored(h, text ? std::wstring_view(text) : std::wstring_view()));
        changed(h, *s);
        return 0;
    }
    case WM_CHAR:
        character(h, *s, static_cast<wchar_t>(wp));
        return 0;
    case WM_KEYDOWN:
        keyDown(h, *s, wp);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // SetFocus sends focus messages whose handlers may destroy the edit, so the state is
        // looked up again before it is used.
        if (GetFocus() != h) SetFocus(h);
        if (State* now = stateOf(h)) {
            // The coordinates are sign-extended through short, so a point left of or above the
            // client area comes out negative.
            const POINT p{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
            now->text.moveTo(positionAt(h, *now, p), (wp & MK_SHIFT) != 0);
            moved(h, *now);
        }
        return 0;
    }
    case WM_SETFOCUS:
        setFocused(h, *s, true, reinterpret_cast<HWND>(wp));
        return 0;
    case WM_KILLFOCUS:
        setFocused(h, *s, false, reinterpret_cast<HWND>(wp));
        return 0;
    case WM_ENABLE:
        InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        s->font = reinterpret_cast<HFONT>(wp);
        // The control repaints only when the low word of lParam, the redraw flag, is nonzero.
        if (LOWORD(lp)) InvalidateRect(h, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_GETDLGCODE:
        // A multi-line edit asks for all keys, so IsDialogMessageW leaves Tab, Enter and Escape to
        // it.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS | (multiLine(h) ? DLGC_WANTALLKEYS : 0);
    case WM_ERASEBKGND:
        return TRUE;  // WM_PAINT fills with the parent's brush
    case WM_PAINT:
        paint(h);
        return 0;
    default:
        return DefWindowProcW(h, m, wp, lp);
    }
}

}  // namespace win32impl
