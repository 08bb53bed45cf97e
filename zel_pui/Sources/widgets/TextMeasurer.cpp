/*
 * Keeps one font selected in the timer window's device context from construction to destruction.
 * Each measure draws nothing: DrawTextW only computes the rectangle. Every measure gives 0 when
 * that window handle was null.
 */
#include "zel_pui/Sources/widgets/TextMeasurer.h"

#include "aip/events/ScheduledCallbacks.h"
#include "zel_plat/Sources/text/TextConversion.h"

namespace zel::pui {

TextMeasurer::TextMeasurer(double pointSize) : window_(zel::aip::timerWindowHandle()) {
    if (window_ == nullptr) return;
    dc_ = GetDC(window_);
    LOGFONTW description{};
    // Converts whole points to 96-dpi pixels, made negative to ask for the character height: 9
    // points give -12. A fractional size is truncated first.
    description.lfHeight = -MulDiv(static_cast<int>(pointSize), 96, 72);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    wcscpy(description.lfFaceName, L"Tahoma");
    font_ = CreateFontIndirectW(&description);
    previous_ = SelectObject(dc_, font_);
}

TextMeasurer::~TextMeasurer() {
    if (window_ == nullptr) return;
    SelectObject(dc_, previous_);
    DeleteObject(font_);
    ReleaseDC(window_, dc_);
}

bool TextMeasurer::measure(const std::string& text, RECT& rect, UINT format) {
    if (window_ == nullptr) return false;
    const CStringW wide = zel::plat::utf8ToUtf16(text);
    DrawTextW(dc_, wide, -1, &rect, DT_CALCRECT | DT_NOPREFIX | format);
    return true;
}

double TextMeasurer::wrappedHeight(const std::string& text, double width) {
    // DrawTextW replaces the starting height with the computed one; only the width bounds the
    // wrap.
    RECT rect{0, 0, static_cast<LONG>(width), 7};
    if (!measure(text, rect, DT_WORDBREAK)) return 0;
    return static_cast<double>(rect.bottom - rect.top);
}

double TextMeasurer::width(const std::string& text, double height) {
    RECT rect{0, 0, 7, static_cast<LONG>(height)};
    if (!measure(text, rect, DT_SINGLELINE)) return 0;
    const long width = rect.right - rect.left;
    const long lineHeight = rect.bottom - rect.top;
    // Without a measured line the text is taken as one line.
    if (lineHeight <= 0) return static_cast<double>(width);
    const double lines = height / lineHeight;
    if (lines < 2.5) return static_cast<double>(width);
    // Example: a height of 60 and a line of 14 give 4.29 lines, which is 3.43 pitches, truncated
    // to 3, so a 300-pixel line becomes 100 pixels. Both divisions here are whole-number ones.
    return static_cast<double>(width / static_cast<long>(lines / 1.25));
}

}  // namespace zel::pui
