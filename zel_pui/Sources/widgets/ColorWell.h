// The Windows colour well: a swatch of one colour on an owner-drawn control. A left click
// opens the host's colour picker on it; the colour drags out as its text (ColorText.h),
// and a dropped colour text sets it. Either way the value-changed callback reports it.
#pragma once
#include <string>

#include "aip/color/ArtColor.h"
#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class ColorWell : public Widget,
                  public DraggableWidget,
                  public DroppableWidget,
                  public FocusableWidget,
                  public BlurrableWidget,
                  public ValueChangedWidget,
                  public CustomEventsWidget {
public:
    // A new well as a copy starts: every flag off, no callbacks.
    ColorWell(const zel::aip::Rect& frame, const zel::aip::ArtColor& color);
    // Frame, text and colour, and clones of the value-changed, drag-over and drop
    // callbacks; focus and blur callbacks and the drag and drop flags start afresh.
    static ColorWell* ColorWellCopy(const ColorWell& source);

    Widget* clone() const override { return ColorWellCopy(*this); }
    void attachToWindow(Window* window) override;

    virtual zel::aip::ArtColor color() const { return color_; }
    // Repaints the control, without erasing; no event.
    virtual void setColor(const zel::aip::ArtColor& color);

    // A dropped colour text sets the colour and reports it; any other text changes nothing.
    // The client's drop callback never runs.
    void drop(const std::string& text, const zel::aip::Point& point) override;
    // The host's picker on the colour; the value-changed event fires whatever the user
    // answered. Nothing without the UI globals.
    virtual void pickColor();

private:
    zel::aip::ArtColor color_;
};

}  // namespace zel::pui
