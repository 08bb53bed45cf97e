// The draw record: one line per drawing call on any device context, in call order, with
// the window (or memory context) it drew on.
#include "internal.h"
#include "internal_gdi.h"
#include "internal_draw_record.h"

#include <win32/testing_paint.h>

#include <cstdio>
#include <mutex>

namespace win32impl {

namespace {

// Each recordEntry call appends under this mutex, so entries stay in call order even when several
// threads draw.
struct Record {
    std::mutex mutex;
    std::vector<DrawEntry> entries;
};

Record& drawRecord() {
    static Record* r = new Record;  // never destroyed: usable from any static destructor
    return *r;
}

}  // namespace

// The context's label is joined to the entry with one space: label "L" and entry "x" give the line
// "L x".
void record(const Context& context, const std::string& entry) { recordEntry(context.window, context.label + " " + entry); }

void recordEntry(HWND window, std::string line) {
    std::lock_guard<std::mutex> lock(drawRecord().mutex);
    drawRecord().entries.push_back(DrawEntry{window, std::move(line)});
}

// A start past the end is clamped, so it yields an empty list rather than failing. The result is a
// copy, so callers read it without holding the lock. Taking drawEntryCount() before some drawing
// and passing it here returns only that drawing's lines.
std::vector<DrawEntry> drawEntriesSince(std::size_t start) {
    std::lock_guard<std::mutex> lock(drawRecord().mutex);
    const auto& all = drawRecord().entries;
    return std::vector<DrawEntry>(all.begin() + std::min(start, all.size()), all.end());
}

std::size_t drawEntryCount() {
    std::lock_guard<std::mutex> lock(drawRecord().mutex);
    return drawRecord().entries.size();
}

// Eight bytes hold "#", six hex digits and the NUL. RGB(255,0,16) gives "#ff0010".
std::string colorText(COLORREF color) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

std::string rectText(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// The face name is scanned only up to LF_FACESIZE, because the array need not be NUL-terminated.
// Face "Arial", height -12, weight 400, italic gives "Arial/-12/400/i1".
std::string fontText(const LOGFONTW& font) {
    std::size_t length = 0;
    while (length < LF_FACESIZE && font.lfFaceName[length] != 0) ++length;
    return utf16ToUtf8(std::wstring_view(font.lfFaceName, length)) + "/" + std::to_string(font.lfHeight) + "/" +
           std::to_string(font.lfWeight) + "/i" + std::to_string(font.lfItalic ? 1 : 0);
}

std::string quoted(std::wstring_view text) { return "\"" + utf16ToUtf8(text) + "\""; }

}  // namespace win32impl

namespace win32::testing {

std::vector<std::string> drawLog() {
    std::vector<std::string> lines;
    for (auto& entry : win32impl::drawEntriesSince(0)) lines.push_back(std::move(entry.line));
    return lines;
}

void clearDrawLog() {
    std::lock_guard<std::mutex> lock(win32impl::drawRecord().mutex);
    win32impl::drawRecord().entries.clear();
}

}  // namespace win32::testing
