// The public handle of a push button: a text button at a point, or an image button in a
// rectangle from PNG (or SVG) resource ids with rollover pictures, with click and
// double-click callbacks.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/SVGIDs.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;

class Button : public Widget {
public:
    enum Style : std::int32_t { CancelStyle = 10, DefaultStyle = 20, NormalStyle = 30 };

    Button();  // an empty handle
    // A text button whose frame is (origin, width, 21) in points.
    Button(const Point& origin, const std::string& caption, double width);
    // An image button in the frame (points); the hover highlight starts off.
    Button(const Rect& frame, const ImageWithRolloverIDs& ids);
    Button(const Button& other);  // shares the other's button
    ~Button() override;

    Widget* clone() const override;
    // A new, unplaced button copied from this one: style 30, no double-click callback.
    Widget* duplicate() const override;
    virtual Button& operator=(const Button& other);

    // "" for an image button, which also ignores a new caption.
    std::string text() const override;
    void setText(const std::string& text) override;
    // 10, 20 or 30; 0 for an empty handle.
    virtual std::int32_t style() const;
    // 10 and 20 as they are; any other value is 30.
    virtual void setStyle(std::int32_t style);
    // Fires as if clicked.
    virtual void click();
    // Still owned by the button.
    virtual Callback* clickCallback() const;
    // The button keeps a copy; the caller keeps its own callback.
    virtual void setClickCallback(const Callback& callback);
    virtual void doubleClick();
    virtual Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(const Callback& callback);
    virtual ImageWithRolloverIDs imageIDs() const;
    // Keeps the hover highlight.
    virtual void setImageIDs(const ImageWithRolloverIDs& ids);
    virtual SVGWithRolloverIDs svgIDs() const;
    virtual void setSVGIDs(const SVGWithRolloverIDs& ids);
    // Whether hovering highlights the face: the PNG or the SVG record's flag.
    virtual bool imageFlag() const;
    virtual void setImageFlag(bool flag);
};

}  // namespace zel::core
