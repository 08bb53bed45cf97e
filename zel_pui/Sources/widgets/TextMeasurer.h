// Measuring texts in the control font at a point size on the hidden timer window, as the
// widgets size themselves to their texts. The font and device context are made once for
// all the texts one measurer measures, so a run of texts (every cell of a column) costs
// one font; every measure is 0 without that window.
#pragma once
#include <windows.h>

#include <string>

namespace zel::pui {

class TextMeasurer {
public:
    explicit TextMeasurer(double pointSize);
    ~TextMeasurer();
    TextMeasurer(const TextMeasurer&) = delete;
    TextMeasurer& operator=(const TextMeasurer&) = delete;

    // The height in pixels of the text wrapped to the width (pixels).
    double wrappedHeight(const std::string& text, double width);
    // A width in pixels that shows the text within the height (pixels): the one-line width,
    // or, when 2.5 lines or more fit, that width shared over the lines at a 1.25 line pitch.
    double width(const std::string& text, double height);

private:
    // The text's DT_CALCRECT rectangle, from (0, 0, right, bottom); false without a window.
    bool measure(const std::string& text, RECT& rect, UINT format);

    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HFONT font_ = nullptr;
    HGDIOBJ previous_ = nullptr;
};

}  // namespace zel::pui
