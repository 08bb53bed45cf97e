// The Windows push button: a caption (text button) or a picture (image button) on an
// owner-drawn control that paints a three-ring frame in the host theme's colours. Which
// control a button gets is fixed when it is placed: any PNG or SVG id makes it an image
// button.
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "core/Callback.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/ImageWidget.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class Button : public Widget,
               public ClickWidget,
               public FocusableWidget,
               public BlurrableWidget,
               public ImageWidget,
               public CustomEventsWidget {
public:
    enum Style : std::int32_t { CancelStyle = 1, DefaultStyle = 2, NormalStyle = 3 };

    // A text button; the frame clients see is (origin, width, 21). Takes the callback.
    Button(const zel::aip::Point& origin, double width, const std::string& caption, zel::core::Callback* click);
    // An image button in the frame. Takes the callback.
    static Button* ButtonWithImages(const zel::aip::Rect& frame, const PNGImageIDs& ids, zel::core::Callback* click);
    // Frame, text, pictures and a clone of the click callback; style, the other callbacks,
    // tooltip and flags start afresh.
    static Button* ButtonCopy(const Button& source);

    Widget* clone() const override { return ButtonCopy(*this); }
    // "" for an image button.
    std::string text() override;
    // Ignored by an image button.
    void setText(const std::string& text) override;
    void refresh() override {}
    void attachToWindow(Window* window) override;

    virtual std::int32_t style() const { return style_; }
    // Repaints the control, without erasing.
    virtual void setStyle(std::int32_t style);

private:
    struct ImageTag {};
    Button(ImageTag, const zel::aip::Rect& frame, const PNGImageIDs& ids, zel::core::Callback* click);
    Button(const zel::aip::Rect& controlFrame, const std::string& text);

    std::int32_t style_ = NormalStyle;
};

// The width a caption needs on a button of height h with a font of the size (points);
// 0 when there is no window to measure in.
double measureButtonWidth(const std::string& caption, double height, double fontSize);

}  // namespace zel::pui
