// The public handle of a colour well: a swatch of one document colour. The user changes it
// through the host's colour picker or by dropping a colour text on it; the value-changed
// callback reports either, and runs also when the user cancelled the picker.
#pragma once
#include "core/color/ArtColor.h"
#include "core/geo/Rect.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;

class ColorWell : public Widget {
public:
    ColorWell();  // an empty handle
    // A new, unplaced well of the colour in the frame (points).
    ColorWell(const Rect& frame, const ArtColor& color);
    ColorWell(const ColorWell& other);  // shares the other's well
    ~ColorWell() override;

    Widget* clone() const override;
    // A new, unplaced well copied from this one.
    Widget* duplicate() const override;
    virtual ColorWell& operator=(const ColorWell& other);

    // A copy of the well's colour; black (gray 1.0) for an empty handle.
    virtual ArtColor color() const;
    // No event. A pattern, or a colour of no known kind, changes nothing; a gradient sets
    // the colour of its first stop, or changes nothing when it has none.
    virtual void setColor(const ArtColor& color);
    virtual void valueChanged();
    // Still owned by the well.
    virtual Callback* valueChangedCallback() const;
    // The well keeps a copy.
    virtual void setValueChangedCallback(const Callback& callback);
};

}  // namespace zel::core
