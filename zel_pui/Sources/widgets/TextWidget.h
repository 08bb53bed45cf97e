// The text style that widgets showing text in a font of their own share: labels, text
// fields, text views and combo boxes. It keeps bold, italic and the justification and
// rebuilds the control's font from them.
#pragma once
#include <afxwin.h>

#include <cstdint>

#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class TextWidget : public virtual Widget {
public:
    enum Justification : std::int32_t { kLeft = 1, kCentre = 2, kRight = 3 };

    virtual bool bold() const { return bold_; }
    // Rebuilds the font and repaints.
    virtual void setBold(bool bold);
    virtual bool italic() const { return italic_; }
    virtual void setItalic(bool italic);
    virtual std::int32_t justification() const { return justification_; }
    // A text field or text view re-creates its edit control, which takes the alignment
    // only as a style at creation; every kind repaints.
    virtual void setJustification(std::int32_t justification);

    // "Tahoma" or, for bold, "Tahoma Bold" at normal weight; only with a control in a window.
    void updateFont() override;

protected:
    // Widget is a virtual base: the most derived class builds it, never this constructor.
    TextWidget() : Widget(0, zel::aip::Rect(), std::string()) {}

    // Repaints the whole control without erasing; nothing without one.
    void repaint();

private:
    bool bold_ = false;
    bool italic_ = false;
    std::int32_t justification_ = kLeft;
    CFont textFont_;
};

// Both measure with the control font on the hidden timer window; 0 without that window.
// The height in pixels of the text wrapped to the width (pixels).
double measureWrappedTextHeight(const std::string& text, double width, double pointSize);
// A width in pixels that shows the text within the height (pixels): the one-line width,
// or, when 2.5 lines or more fit, that width shared over the lines at a 1.25 line pitch.
double measureTextWidth(const std::string& text, double height, double pointSize);

}  // namespace zel::pui
