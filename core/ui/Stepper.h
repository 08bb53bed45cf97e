// The public handle of a stepper: two arrow buttons in one control; a press on the upper
// half runs the up callback, a press on the lower half the down callback.
#pragma once
#include "core/geo/Rect.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;

class Stepper : public Widget {
public:
    Stepper();  // an empty handle
    // A new stepper in the frame (points), without callbacks.
    explicit Stepper(const Rect& frame);
    Stepper(const Stepper& other);  // shares the other's stepper
    ~Stepper() override;

    Widget* clone() const override;
    // A new, unplaced stepper with the frame, text and callbacks of this one.
    Widget* duplicate() const override;
    virtual Stepper& operator=(const Stepper& other);

    // Still owned by the stepper; null for an empty handle.
    virtual Callback* upCallback() const;
    // The stepper keeps a copy.
    virtual void setUpCallback(const Callback& callback);
    virtual Callback* downCallback() const;
    virtual void setDownCallback(const Callback& callback);
};

}  // namespace zel::core
