// The Windows slider: a value from 0 to 1 picked by dragging a round thumb along a
// horizontal track, on a trackbar that paints itself in the theme colours. Each scroll
// notification of the trackbar (every thumb move, key and page step) raises the
// value-changing event; releasing the left button raises the click event.
#pragma once
#include "aip/geo/Rect.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class WinMfcSlider;

class Slider : public Widget,
               public SharedClickWidget,
               public FocusableWidget,
               public BlurrableWidget,
               public ValueChangingWidget,
               public CustomEventsWidget {
public:
    // A new slider of that frame (points) at the value brought into 0 to 1; no callbacks.
    Slider(const zel::aip::Rect& frame, double value);
    // Frame, text and value, and clones of the value-changing and click callbacks; no control.
    Slider(const Slider& source);

    Widget* clone() const override { return new Slider(*this); }
    // Sets the trackbar's range again with redrawing.
    void refresh() override;
    // Makes the trackbar: its range 0 to 64, a 28-pixel thumb, at the stored value.
    void attachToWindow(Window* window) override;

    // From the trackbar's position while it exists, else the stored value.
    virtual double value() const;
    // Brought into 0 to 1 (NaN is 0); moves the thumb with redrawing. No event fires.
    virtual void setValue(double value);

private:
    WinMfcSlider* control() const;

    double value_ = 0.0;
};

}  // namespace zel::pui
