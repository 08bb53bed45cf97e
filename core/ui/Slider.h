// The public handle of a horizontal slider whose value is a real number from 0 to 1. The
// value-changing callback runs at each move of its thumb, by mouse or keyboard.
#pragma once
#include "core/geo/Rect.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;

class Slider : public Widget {
public:
    Slider();  // an empty handle
    // The frame is in points; the value is brought into 0 to 1.
    Slider(const Rect& frame, double value);
    Slider(const Slider& other);  // shares the other's slider
    ~Slider() override;

    Widget* clone() const override;
    // A new, unplaced slider copied from this one.
    Widget* duplicate() const override;
    virtual Slider& operator=(const Slider& other);

    // From 0 to 1; 0 for an empty handle.
    virtual double value() const;
    // Brought into 0 to 1 (NaN is 0); no event fires.
    virtual void setValue(double value);
    virtual void valueChanging();
    // Still owned by the slider.
    virtual Callback* valueChangingCallback() const;
    // The slider keeps a copy; the caller keeps its own callback.
    virtual void setValueChangingCallback(const Callback& callback);
};

}  // namespace zel::core
