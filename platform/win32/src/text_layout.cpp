// DrawTextW: lines break at LF and CR LF (and a lone CR); DT_WORDBREAK breaks a line that
// is too wide at its last space that fits, or between characters when a word alone is
// too wide; DT_END_ELLIPSIS cuts a line that is too wide and ends it with "…". Without
// DT_NOPREFIX, "&&" stands for "&" and a lone "&" is dropped (no underline is drawn).
// DT_CALCRECT measures: the widest line and lines × tmHeight. DT_VCENTER and DT_BOTTOM
// act on a DT_SINGLELINE text only, as on Windows.
#include "internal.h"
#include "internal_font_render.h"
#include "internal_gdi.h"

#include <algorithm>

using namespace win32impl;

namespace {

// The one character ellipsized appends; it is measured together with the kept text, so the
// shortened line still fits the width.
constexpr wchar_t kEllipsis = L'\x2026';

// Each "&&" pair yields one "&" and every other "&" is dropped, a trailing one included, so
// "a&&b&c" becomes "a&bc".
std::wstring withoutPrefixes(std::wstring_view text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'&') {
            if (i + 1 < text.size() && text[i + 1] == L'&') out.push_back(L'&'), ++i;
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Starts with one empty line, so empty text still gives one line. Each CR, LF or CR LF pair starts
// a new line, so "a\r\nb\n" gives "a", "b" and "", and a trailing break adds an empty last line
// that counts toward the height.
std::vector<std::wstring> splitLines(std::wstring_view text) {
    std::vector<std::wstring> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\r' || text[i] == L'\n') {
            if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
            lines.emplace_back();
        } else {
            lines.back().push_back(text[i]);
        }
    }
    return lines;
}

// Greedy wrapping at spaces; a word wider than the line breaks between characters.
std::vector<std::wstring> wrap(const RenderFont& font, const std::wstring& line, int width) {
    std::vector<std::wstring> out;
    std::wstring rest = line;
    // Stops once the rest fits or is a single character, so one character wider than the line gets
    // a line of its own instead of looping forever.
    while (textWidth(font, rest) > width && rest.size() > 1) {
        std::size_t cut = std::wstring::npos;
        // Remembers the last space whose preceding text fits and stops scanning at the first space
        // whose prefix is too wide.
        for (std::size_t space = rest.find(L' '); space != std::wstring::npos; space = rest.find(L' ', space + 1)) {
            if (textWidth(font, std::wstring_view(rest).substr(0, space)) > width) break;
            cut = space;
        }
        // A cut at 0, where the rest starts with a space, would give an empty line and no
        // progress, so that case falls through to the split between characters.
        if (cut != std::wstring::npos && cut > 0) {
            out.push_back(rest.substr(0, cut));
            // Every space after the cut is dropped, so none starts the next line; "ab  cd" cut at
            // 2 leaves "cd".
            std::size_t next = cut;
            while (next < rest.size() && rest[next] == L' ') ++next;
            rest.erase(0, next);
            continue;
        }
        // Grows the prefix one character at a time while it fits; with 4-pixel characters and
        // width 10, fit ends at 2 because 3 characters measure 12.
        std::size_t fit = 1;  // at least one character per line
        while (fit < rest.size() && textWidth(font, std::wstring_view(rest).substr(0, fit + 1)) <= width) ++fit;
        out.push_back(rest.substr(0, fit));
        rest.erase(0, fit);
    }
    // The remainder either fits or is one character, and it is always the last line; an empty line
    // yields one empty line.
    out.push_back(rest);
    return out;
}

// Drops characters from the end until the text plus "…" fits; when even "…" alone is too wide, the
// line becomes just "…".
std::wstring ellipsized(const RenderFont& font, const std::wstring& line, int width) {
    if (textWidth(font, line) <= width) return line;
    std::wstring cut = line;
    while (!cut.empty() && textWidth(font, cut + kEllipsis) > width) cut.pop_back();
    return cut + kEllipsis;
}

// Joins the names of the set flags with "|" in table order for the drawing log entry; when no
// listed flag is set, it gives "left".
std::string formatText(UINT format) {
    static const std::pair<UINT, const char*> kNames[] = {
        {DT_CENTER, "center"},       {DT_RIGHT, "right"},         {DT_VCENTER, "vcenter"},
        {DT_BOTTOM, "bottom"},       {DT_WORDBREAK, "wordbreak"}, {DT_SINGLELINE, "singleline"},
        {DT_NOCLIP, "noclip"},       {DT_NOPREFIX, "noprefix"},   {DT_END_ELLIPSIS, "ellipsis"},
    };
    std::string out;
    for (const auto& [flag, name] : kNames)
        if (format & flag) out += std::string(out.empty() ? "" : "|") + name;
    return out.empty() ? "left" : out;
}

}  // namespace

extern "C" {

// Works in stages: removes prefixes, splits into lines, wraps, ellipsizes, measures, positions the
// lines, then draws them as runs; it returns 0 on any failure.
int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    const auto selected = selectedFont(hdc);
    if (!selected) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (!lprc || !lpchText) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // A negative cchText means the text runs to its terminating zero; otherwise exactly cchText
    // characters are taken, zeros included.
    std::wstring_view source(lpchText, cchText < 0 ? wideLength(lpchText) : static_cast<std::size_t>(cchText));
    const std::wstring text = (format & DT_NOPREFIX) ? std::wstring(source) : withoutPrefixes(source);
    const RenderFont& font = renderFont(selected->logFont);
    const int width = static_cast<int>(lprc->right - lprc->left);
    const int lineHeight = font.metrics.tmHeight;

    std::vector<std::wstring> lines;
    // CR and LF are removed, not replaced, so "a\nb" draws as "ab"; DT_WORDBREAK has no effect
    // here.
    if (format & DT_SINGLELINE) {
        std::wstring one;
        for (wchar_t ch : text)
            if (ch != L'\r' && ch != L'\n') one.push_back(ch);
        lines.push_back(one);
    } else {
        for (const std::wstring& line : splitLines(text)) {
            if (format & DT_WORDBREAK) {
                for (std::wstring& part : wrap(font, line, width)) lines.push_back(std::move(part));
            } else {
                lines.push_back(line);
            }
        }
    }
    // Runs after wrapping, so with DT_WORDBREAK it only cuts what is still too wide, such as a
    // lone character.
    if (format & DT_END_ELLIPSIS)
        for (std::wstring& line : lines) line = ellipsized(font, line, width);

    int widest = 0;
    for (const std::wstring& line : lines) widest = std::max(widest, textWidth(font, line));
    // For example, three lines at tmHeight 16 give 48.
    const int total = static_cast<int>(lines.size()) * lineHeight;
    // Only right and bottom change; nothing is drawn and the height is returned.
    if (format & DT_CALCRECT) {
        lprc->right = lprc->left + widest;
        lprc->bottom = lprc->top + total;
        return total;
    }

    int top = lprc->top;
    if (format & DT_SINGLELINE) {
        if (format & DT_VCENTER) top = lprc->top + (lprc->bottom - lprc->top - lineHeight) / 2;
        else if (format & DT_BOTTOM) top = lprc->bottom - lineHeight;
    }
    std::vector<TextRun> runs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int w = textWidth(font, lines[i]);
        int x = lprc->left;
        // A line wider than the rectangle makes width - w negative, so a centred or right-aligned
        // line starts left of lprc->left.
        if (format & DT_CENTER) x = lprc->left + (width - w) / 2;
        else if (format & DT_RIGHT) x = lprc->right - w;
        runs.push_back(TextRun{x, top + static_cast<int>(i) * lineHeight, lines[i]});
    }
    // The entry quotes the source text with its prefixes, not the text as drawn.
    const std::string entry = "DrawTextW " + quoted(source) + " " + rectText(*lprc) + " " + formatText(format) + " " +
                              fontText(selected->logFont);
    // Without DT_NOCLIP the runs are clipped to lprc.
    if (!drawTextRuns(hdc, runs, (format & DT_NOCLIP) ? nullptr : lprc, entry)) return 0;
    // The offset of the first line plus the total height; vcenter's 7 plus one 16-pixel line gives
    // 23.
    return top - lprc->top + total;
}

}  // extern "C"
