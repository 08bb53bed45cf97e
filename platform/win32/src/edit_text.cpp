// The text and selection of an EDIT control (internal_edit.h).
#include "internal_edit.h"

#include <algorithm>

namespace win32impl::edit {

namespace {

// UTF-16 high (leading) surrogate range.
bool isHigh(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
// UTF-16 low (trailing) surrogate range.
bool isLow(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

// Turns every lone CR, lone LF and CR LF into one CR LF, e.g. "a\nb\r" becomes "a\r\nb\r\n".
std::wstring withCrLf(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\r' || c == L'\n') {
            out += L"\r\n";
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void Text::assign(std::wstring_view text) {
    units_.assign(text);
    // New text starts with the caret at 0 and no selection.
    anchor_ = caret_ = 0;
}

// Clamps to the size, then steps back one unit when `pos` sits between the two halves of a
// surrogate pair or between CR and LF, so no position splits them.
std::size_t Text::characterStart(std::size_t pos) const {
    pos = std::min(pos, units_.size());
    if (pos > 0 && pos < units_.size()) {
        if (isLow(units_[pos]) && isHigh(units_[pos - 1])) return pos - 1;
        if (units_[pos] == L'\n' && units_[pos - 1] == L'\r') return pos - 1;
    }
    return pos;
}

void Text::select(long start, long end) {
    const auto size = static_cast<long>(units_.size());
    // A start of -1 collapses the selection onto the caret and ignores `end`.
    if (start == -1) {
        anchor_ = caret_;
        return;
    }
    // An end that is negative or past the size selects up to the end. The anchor may come out
    // after the caret, for a backward selection, and neither is moved to a character start.
    if (end < 0 || end > size) end = size;
    start = std::clamp(start, 0L, size);
    anchor_ = static_cast<std::size_t>(start);
    caret_ = static_cast<std::size_t>(end);
}

void Text::moveTo(std::size_t pos, bool extend) {
    caret_ = std::min(pos, units_.size());
    // With `extend`, the anchor stays put and the selection grows or shrinks to the new caret.
    if (!extend) anchor_ = caret_;
}

void Text::replaceSelection(std::wstring_view with) {
    const std::size_t start = selectionStart();
    units_.replace(start, selectionEnd() - start, with);
    // The caret ends just after the inserted text, with nothing selected.
    anchor_ = caret_ = start + with.size();
}

bool Text::deleteBackward() {
    if (!hasSelection()) {
        if (caret_ == 0) return false;
        // With no selection, the anchor is set one character back, so a surrogate pair or CR LF is
        // deleted as a unit; at position 0 nothing changes and the result is false.
        anchor_ = previous(caret_);
    }
    replaceSelection({});
    return true;
}

bool Text::deleteForward() {
    if (!hasSelection()) {
        if (caret_ >= units_.size()) return false;
        anchor_ = next(caret_);
    }
    replaceSelection({});
    return true;
}

std::size_t Text::previous(std::size_t pos) const {
    pos = characterStart(pos);
    if (pos == 0) return 0;
    return characterStart(pos - 1);
}

std::size_t Text::next(std::size_t pos) const {
    pos = characterStart(pos);
    if (pos >= units_.size()) return units_.size();
    const wchar_t c = units_[pos];
    const bool pair = pos + 1 < units_.size() &&
                      ((isHigh(c) && isLow(units_[pos + 1])) || (c == L'\r' && units_[pos + 1] == L'\n'));
    return pos + (pair ? 2 : 1);
}

std::size_t Text::lineStart(std::size_t pos) const {
    pos = characterStart(pos);
    // The search starts at pos - 2 so that only a CR LF ending at or before `pos` counts. For
    // example, in "ab\r\ncd", position 4 finds the CR LF at 2 and gives 4.
    const std::size_t crlf = pos < 2 ? std::wstring::npos : units_.rfind(L"\r\n", pos - 2);
    return crlf == std::wstring::npos ? 0 : crlf + 2;
}

std::size_t Text::lineEnd(std::size_t pos) const {
    const std::size_t crlf = units_.find(L"\r\n", characterStart(pos));
    return crlf == std::wstring::npos ? units_.size() : crlf;
}

std::size_t Text::lineAbove(std::size_t pos) const {
    const std::size_t start = lineStart(pos);
    if (start == 0) return 0;
    const std::size_t aboveStart = lineStart(start - 2);
    // Keeps the column as a unit offset, capped at the CR ending the line above. For example, in
    // "abcd\r\nxy", position 7 (column 1) gives 1.
    return characterStart(std::min(aboveStart + (characterStart(pos) - start), start - 2));
}

std::size_t Text::lineBelow(std::size_t pos) const {
    const std::size_t end = lineEnd(pos);
    // On the last line, the result is the end of the text.
    if (end >= units_.size()) return units_.size();
    const std::size_t belowStart = end + 2;
    return characterStart(std::min(belowStart + (characterStart(pos) - lineStart(pos)), lineEnd(belowStart)));
}

}  // namespace win32impl::edit
