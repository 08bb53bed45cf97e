// How an EDIT control lays out, scrolls and paints its text. The parent chooses the
// colours and the background brush (WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC for a read-only
// or disabled edit); the selection is shown in the highlight colours while the edit has
// the focus.
#include "internal.h"
#include "internal_edit.h"

#include <algorithm>

namespace win32impl::edit {

namespace {

constexpr int kMargin = 1;  // pixels between the client edge and the text

// Measures the run [start, end) in one call with the font selected into `dc`, so kerning between
// characters counts; an empty or reversed range costs no GDI call and measures 0.
int textWidth(HDC dc, const std::wstring& text, std::size_t start, std::size_t end) {
    SIZE extent{};
    if (end > start) GetTextExtentPoint32W(dc, text.c_str() + start, static_cast<int>(end - start), &extent);
    return extent.cx;
}

// Shrinks the client rectangle by kMargin on every side, e.g. a 100 by 20 client gives {1, 1, 99,
// 19}; a client narrower than two margins gives an inverted rectangle, which layoutLines answers
// with a width of at least 1.
RECT textArea(HWND h) {
    RECT r{};
    GetClientRect(h, &r);
    return RECT{r.left + kMargin, r.top + kMargin, r.right - kMargin, r.bottom - kMargin};
}

// Only a multiline edit without ES_AUTOHSCROLL wraps; a multiline edit with it keeps each hard
// line whole and lets it run past the right edge.
bool wraps(HWND h) {
    const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    return (style & ES_MULTILINE) && !(style & ES_AUTOHSCROLL);
}

// Splits one hard line [start, end) into lines no wider than `width`: after the last
// space that fits, else after the last character that fits (at least one character).
void wrapLine(HDC dc, const Text& t, std::size_t start, std::size_t end, int width, std::vector<VisualLine>& out) {
    const std::wstring& text = t.units();
    while (start < end) {
        std::size_t fit = start;
        std::size_t lastSpace = 0;
        // Stepping with next() keeps surrogate pairs and CR LF whole, and each candidate is
        // measured from `start` so the width is that of the whole run.
        for (std::size_t p = t.next(start); p <= end; p = t.next(p)) {
            if (textWidth(dc, text, start, p) > width) break;
            fit = p;
            // lastSpace is the position just after a space, so a break there leaves the space at
            // the end of the upper line.
            if (text[p - 1] == L' ') lastSpace = p;
            // Needed to stop the loop: when `end` is the text's size, next(end) returns `end`
            // again and `p <= end` would never fail.
            if (p == end) break;
        }
        std::size_t stop = fit;
        // The space break is preferred only when the rest of the line does not fit. For example,
        // with room for four units, "ab cd" gives fit 4 and lastSpace 3, so the lines are "ab "
        // and "cd".
        if (fit < end && lastSpace > start) stop = lastSpace;
        // Even the first character is wider than `width`, so it gets a line to itself; this
        // guarantees progress.
        if (stop == start) stop = t.next(start);
        out.push_back({start, stop});
        start = stop;
    }
}

// The left edge of a line's text, by the edit's alignment.
int lineLeft(HWND h, HDC dc, const State& s, const VisualLine& line, const RECT& area) {
    // Multiline edits ignore the alignment styles and scrollX here. Right and centred text is
    // never placed left of area.left, e.g. area 0..100 and a 40-pixel line centres at 30.
    // Left-aligned text is shifted left by the horizontal scroll.
    const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    if (style & ES_MULTILINE) return area.left;
    const int width = textWidth(dc, s.text.units(), line.start, line.end);
    if (style & ES_RIGHT) return std::max(area.left, static_cast<int>(area.right) - width);
    if (style & ES_CENTER) return std::max(area.left, area.left + (area.right - area.left - width) / 2);
    return area.left - s.scrollX;
}

std::size_t lineOf(const std::vector<VisualLine>& lines, std::size_t pos) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (pos <= lines[i].end && (i + 1 == lines.size() || pos < lines[i + 1].start)) return i;
    return lines.empty() ? 0 : lines.size() - 1;
}

// A DC of the edit with its font selected, for measuring.
class MeasuringDC {
public:
    // Selects the edit's font only when one is set, else the DC keeps its default font; the
    // displaced object is remembered and put back before the DC is released.
    MeasuringDC(HWND h, const State& s) : window_(h), dc_(GetDC(h)) {
        if (s.font) old_ = SelectObject(dc_, s.font);
    }
    ~MeasuringDC() {
        if (old_) SelectObject(dc_, old_);
        ReleaseDC(window_, dc_);
    }
    // Copying is deleted so each DC is released exactly once.
    MeasuringDC(const MeasuringDC&) = delete;
    MeasuringDC& operator=(const MeasuringDC&) = delete;
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
    HGDIOBJ old_ = nullptr;
};

void drawLine(HDC dc, const State& s, const VisualLine& line, int x, int y, int height, const RECT& area) {
    const std::wstring& text = s.text.units();
    // The selection is clamped to this line, so a selection that covers several lines paints only
    // its part here, and one outside the line becomes empty.
    const std::size_t selStart = std::clamp(s.text.selectionStart(), line.start, line.end);
    const std::size_t selEnd = std::clamp(s.text.selectionEnd(), line.start, line.end);
    // The highlight is shown only while the edit has the focus; otherwise the selected text is
    // drawn in the normal colour.
    const bool selected = s.focused && selEnd > selStart;
    const COLORREF normal = GetTextColor(dc);
    // Unselected text before and after the selection, then the selection on its highlight.
    for (auto [from, to] : {std::pair{line.start, selected ? selStart : line.end}, std::pair{selEnd, line.end}}) {
        // Empty runs are skipped; without a selection, only the run that begins at the line start
        // is drawn.
        if (to <= from || (!selected && from != line.start)) continue;
        // Each run starts at the width of the text before it, measured from the line start, so
        // runs land where they would in the unbroken line; DrawTextW clips at area.right.
        RECT r{x + textWidth(dc, text, line.start, from), y, area.right, y + height};
        DrawTextW(dc, text.c_str() + from, static_cast<int>(to - from), &r, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (!selected) return;
    // The band spans from the width of the text before selStart to the width before selEnd, in the
    // line's coordinates.
    RECT band{x + textWidth(dc, text, line.start, selStart), y, x + textWidth(dc, text, line.start, selEnd), y + height};
    FillRect(dc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    DrawTextW(dc, text.c_str() + selStart, static_cast<int>(selEnd - selStart), &band,
              DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    // Restores the normal colour so later runs and lines are not drawn in the highlight text
    // colour.
    SetTextColor(dc, normal);
}

}  // namespace

// The result is at least 1, so callers that divide by it never divide by zero.
int lineHeight(HDC dc) {
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    return std::max<int>(1, tm.tmHeight);
}

std::vector<VisualLine> layoutLines(HWND h, HDC dc, const State& s) {
    std::vector<VisualLine> lines;
    const Text& t = s.text;
    const std::size_t size = t.units().size();
    // A single-line edit is one visual line over the whole text, line ends included.
    if (!multiLine(h)) {
        lines.push_back({0, size});
        return lines;
    }
    const RECT area = textArea(h);
    const int width = std::max<int>(1, area.right - area.left);
    for (std::size_t start = 0;;) {
        // lineEnd gives the index of the next CR of a CR LF, or the size when none follows.
        const std::size_t end = t.lineEnd(start);
        // Empty hard lines go around wrapLine, which would emit no line for them, so they still
        // get a row.
        if (wraps(h) && end > start)
            wrapLine(dc, t, start, end, width, lines);
        else
            lines.push_back({start, end});
        if (end >= size) break;
        // Skips the two units of CR LF to the next hard line.
        start = end + 2;
        if (start >= size) {
            // For example, "ab\r\n" (size 4) yields {0,2} and then {4,4}.
            lines.push_back({size, size});  // the empty line after a final line end
            break;
        }
    }
    return lines;
}

void scrollToCaret(HWND h, State& s) {
    const MeasuringDC dc(h, s);
    const RECT area = textArea(h);
    const std::vector<VisualLine> lines = layoutLines(h, dc.get(), s);
    const std::size_t caret = s.text.caret();
    const int line = static_cast<int>(lineOf(lines, caret));
    if (multiLine(h)) {
        const int visible = std::max(1, static_cast<int>(area.bottom - area.top) / lineHeight(dc.get()));
        if (line < s.firstLine) s.firstLine = line;
        if (line >= s.firstLine + visible) s.firstLine = line - visible + 1;
        return;
    }
    const LONG_PTR style = GetWindowLongPtrW(h, GWL_STYLE);
    // Centred, right-aligned and non-scrolling single-line edits never scroll horizontally.
    if (!(style & ES_AUTOHSCROLL) || (style & (ES_CENTER | ES_RIGHT))) {
        s.scrollX = 0;
        return;
    }
    const int x = textWidth(dc.get(), s.text.units(), 0, caret);
    const int width = area.right - area.left;
    // The caret stays within [scrollX, scrollX + width]; for example, a width of 100, scrollX 0
    // and a caret at x 130 give scrollX 30.
    if (x < s.scrollX) s.scrollX = x;
    if (x > s.scrollX + width) s.scrollX = x - width;
}

std::size_t positionAt(HWND h, State& s, POINT p) {
    const MeasuringDC dc(h, s);
    const RECT area = textArea(h);
    const std::vector<VisualLine> lines = layoutLines(h, dc.get(), s);
    // The row counts from firstLine and is clamped to the lines there are, so a click below the
    // last line picks the last line; layoutLines always yields at least one line.
    const int row = multiLine(h) ? s.firstLine + (p.y - area.top) / lineHeight(dc.get()) : 0;
    const VisualLine& line = lines[static_cast<std::size_t>(std::clamp(row, 0, static_cast<int>(lines.size()) - 1))];
    const int left = lineLeft(h, dc.get(), s, line, area);
    // The character boundary nearest the point.
    std::size_t best = line.start;
    int bestDistance = std::abs(p.x - left);
    // Candidates advance by whole characters, so the result is never inside a surrogate pair or a
    // CR LF.
    for (std::size_t q = line.start; q < line.end;) {
        q = s.text.next(q);
        const int distance = std::abs(p.x - (left + textWidth(dc.get(), s.text.units(), line.start, q)));
        // The comparison is strict, so a tie between two boundaries goes to the earlier one.
        if (distance < bestDistance) {
            best = q;
            bestDistance = distance;
        }
    }
    return best;
}

void paint(HWND h) {
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(h, &ps);
    if (!dc) return;
    const State* s = stateOf(h);
    if (!s) {
        EndPaint(h, &ps);
        return;
    }
    // Read-only or disabled edits get the static colour message and the 3D face background, but
    // only a disabled one greys its text.
    const bool grey = (GetWindowLongPtrW(h, GWL_STYLE) & ES_READONLY) || !IsWindowEnabled(h);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(h) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    SetBkColor(dc, GetSysColor(grey ? COLOR_3DFACE : COLOR_WINDOW));
    auto brush = HBRUSH{};
    // The parent's reply to the colour message is the brush; without a parent, or on a zero reply,
    // the system brush for the background is used.
    if (const HWND parent = GetParent(h))
        brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, grey ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                                      reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)));
    s = stateOf(h);  // the parent may have destroyed the edit
    if (!s) {
        EndPaint(h, &ps);
        return;
    }
    if (!brush) brush = GetSysColorBrush(grey ? COLOR_3DFACE : COLOR_WINDOW);
    RECT client{};
    GetClientRect(h, &client);
    // The whole client area is filled, margins included, before any text is drawn.
    FillRect(dc, &client, brush);
    const HGDIOBJ oldFont = s->font ? SelectObject(dc, s->font) : nullptr;
    // Text is drawn without its own background, so it lies on the brush or on the highlight band.
    SetBkMode(dc, TRANSPARENT);
    const RECT area = textArea(h);
    const int height = lineHeight(dc);
    const std::vector<VisualLine> lines = layoutLines(h, dc, *s);
    for (std::size_t i = static_cast<std::size_t>(std::max(0, s->firstLine)); i < lines.size(); ++i) {
        const int y = area.top + (static_cast<int>(i) - s->firstLine) * height;
        if (y >= area.bottom) break;
        drawLine(dc, *s, lines[i], lineLeft(h, dc, *s, lines[i], area), y, height, area);
    }
    if (oldFont) SelectObject(dc, oldFont);
    EndPaint(h, &ps);
}

}  // namespace win32impl::edit
