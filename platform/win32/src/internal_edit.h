// The text and selection of an EDIT control, in UTF-16 units, and the state its window
// procedure (edit_class.cpp) and painting (edit_paint.cpp) share.
//
// A character is one unit, a surrogate pair or a CR LF line end: caret moves and deletions
// step over whole characters, so they never split a pair or a line end.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win32impl::edit {

class Text {
public:
    const std::wstring& units() const { return units_; }
    std::size_t anchor() const { return anchor_; }
    std::size_t caret() const { return caret_; }
    std::size_t selectionStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
    std::size_t selectionEnd() const { return anchor_ < caret_ ? caret_ : anchor_; }
    bool hasSelection() const { return anchor_ != caret_; }

    // New text; the caret goes to the start.
    void assign(std::wstring_view text);
    // EM_SETSEL: a start of -1 removes the selection (the caret stays); an end of -1 (or
    // past the end) is the end of the text. The caret goes to `end`.
    void select(long start, long end);
    // Puts the caret at `pos`; with `extend` the anchor stays, else the selection collapses.
    void moveTo(std::size_t pos, bool extend);
    // Replaces the selection; the caret ends after the new text.
    void replaceSelection(std::wstring_view with);
    // Backspace and Delete: the selection, or one character before or after the caret.
    // False when nothing was deleted.
    bool deleteBackward();
    bool deleteForward();

    // Character steps and lines (between CR LF ends) around a position.
    std::size_t previous(std::size_t pos) const;
    std::size_t next(std::size_t pos) const;
    std::size_t lineStart(std::size_t pos) const;
    std::size_t lineEnd(std::size_t pos) const;
    // The position in the line above or below, at the same column (clamped to that line).
    std::size_t lineAbove(std::size_t pos) const;
    std::size_t lineBelow(std::size_t pos) const;

private:
    // A position inside a surrogate pair or a CR LF moves back to the character's start.
    std::size_t characterStart(std::size_t pos) const;

    std::wstring units_;
    std::size_t anchor_ = 0;
    std::size_t caret_ = 0;
};

// Multi-line text: CR and LF alone become CR LF, as the edit keeps its lines.
std::wstring withCrLf(std::wstring_view text);

// One line on screen: the units [start, end) of the text, without its line end.
struct VisualLine {
    std::size_t start;
    std::size_t end;
};

struct State {
    Text text;
    HFONT font = nullptr;
    bool focused = false;
    int scrollX = 0;    // pixels a single-line edit has scrolled left
    int firstLine = 0;  // the first visual line a multi-line edit shows
    bool settingText = false;     // while WM_SETTEXT reports its change: set by code, not typed
    HWND focusTakenBy = nullptr;  // while EN_KILLFOCUS is sent: the window taking the focus
};

// The state of a live edit, or null. Only the edit's own thread uses it.
State* stateOf(HWND edit);
State& addState(HWND edit);
void eraseState(HWND edit);

bool multiLine(HWND edit);

// ---- edit_paint.cpp ----
// The lines the edit shows: hard lines, wrapped at spaces (else anywhere) to the client
// width in a multi-line edit without ES_AUTOHSCROLL.
std::vector<VisualLine> layoutLines(HWND edit, HDC dc, const State& s);
int lineHeight(HDC dc);
// Scrolls so the caret is shown (EM_SCROLLCARET and after every edit).
void scrollToCaret(HWND edit, State& s);
// The text position nearest a client point.
std::size_t positionAt(HWND edit, State& s, POINT p);
void paint(HWND edit);

}  // namespace win32impl::edit
