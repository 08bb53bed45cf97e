// The public handle of a static label: a line of text at a point, or a picture in a
// rectangle, with an optional background shape and theme-dependent colours, click and
// double-click callbacks, dragging of its text, text drops, and a link to a text field,
// a text view or a panel.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/ui/Color.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/SVGIDs.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;
class Panel;
class TextField;
class TextView;
class Window;

class Label : public Widget {
public:
    enum Justification : std::int32_t { LeftJustify = 10, CenterJustify = 20, RightJustify = 30 };
    enum Style : std::int32_t { NoStyle = 0, RectangleStyle = 10, RoundedRectangleStyle = 20, PillStyle = 30 };

    Label();  // an empty handle
    // A text label whose frame is (origin, width, 14) in points.
    Label(const Point& origin, const std::string& text, double width);
    // An image label in the frame (points); the hover highlight starts off.
    Label(const Rect& frame, const ImageWithRolloverIDs& ids);
    Label(const Label& other);  // shares the other's label
    ~Label() override;

    Widget* clone() const override;
    // A new, unplaced label with the same pictures, shape and colours; no links, and the
    // regular left-aligned text style.
    Widget* duplicate() const override;
    virtual Label& operator=(const Label& other);

    // "" for an image label, which also ignores a new text.
    std::string text() const override;
    void setText(const std::string& text) override;

    // 10, 20 or 30; 0 for an image label and an empty handle.
    virtual std::int32_t justification() const;
    // 20 centre, 30 right, anything else left.
    virtual void setJustification(std::int32_t justification);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);
    // 0, 10, 20 or 30; any other code is stored as 0.
    virtual std::int32_t style() const;
    virtual void setStyle(std::int32_t style);
    virtual void styleColors(Color& light, Color& dark) const;
    virtual void setStyleColors(const Color& light, const Color& dark);
    // Whether text colours are set; both values are written (opaque black without).
    virtual bool textColors(Color& light, Color& dark) const;
    virtual void setTextColors(const Color& light, const Color& dark);

    // A new handle of the linked field, owned by the caller; null without one.
    virtual TextField* linkedTextField() const;
    // A click then focuses the field and selects all its text; links to a view or panel go.
    virtual void setLinkedTextField(const TextField& field);
    virtual void unlinkTextField();
    // A new handle of the linked view, owned by the caller; null without one.
    virtual TextView* linkedTextView() const;
    virtual void setLinkedTextView(const TextView& view);
    virtual void unlinkTextView();
    // A new handle of the linked panel, owned by the caller; null without one.
    virtual Panel* linkedPanel() const;
    // Only a panel can be linked; any other window is ignored.
    virtual void setLinkedPanel(const Window& panel);
    virtual void unlinkPanel();

    // Fires as if clicked: the callback, then the link.
    virtual void click();
    // Still owned by the label.
    virtual Callback* clickCallback() const;
    // The label keeps a copy; the caller keeps its own callback.
    virtual void setClickCallback(const Callback& callback);
    virtual void doubleClick();
    virtual Callback* doubleClickCallback() const;
    virtual void setDoubleClickCallback(const Callback& callback);
    virtual ImageWithRolloverIDs imageIDs() const;
    // Keeps the hover highlight; a text label stays a text label.
    virtual void setImageIDs(const ImageWithRolloverIDs& ids);
    virtual SVGWithRolloverIDs svgIDs() const;
    virtual void setSVGIDs(const SVGWithRolloverIDs& ids);
    // Whether hovering highlights the label: the PNG or the SVG record's flag.
    virtual bool imageFlag() const;
    virtual void setImageFlag(bool flag);
    virtual bool draggable() const;
    virtual void setDraggable(bool draggable);
    virtual std::string dragData() const;
    virtual void setDragData(const std::string& data);
    virtual bool acceptsDrops() const;
    virtual void setAcceptsDrops(bool accepts);
    virtual Callback* dropCallback() const;
    virtual void setDropCallback(const Callback& callback);
    // The text and point (points) of the drop being handled.
    virtual std::string droppedText() const;
    virtual Point dropPoint() const;
};

}  // namespace zel::core
