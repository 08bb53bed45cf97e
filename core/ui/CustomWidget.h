// The public handle of an owner-drawn widget: the client draws it in a draw callback with
// a few drawing operations (points from the widget's top-left corner, in one drawing
// colour), hears its mouse through callbacks, drags text out of it, drops text on it, and
// may open a pop-up of another panel's widgets next to it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;
class Color;
class Font;
class Panel;

class CustomWidget : public Widget {
public:
    // Modifier bits of mouseModifiers.
    enum MouseModifier : std::int32_t { ShiftModifier = 1, AltModifier = 2, ControlModifier = 4, OtherModifier = 8 };

    CustomWidget();  // an empty handle
    // A new custom widget in the frame (points): it fills its background, takes the focus
    // when clicked and has no callbacks.
    explicit CustomWidget(const Rect& frame);
    CustomWidget(const CustomWidget& other);  // shares the other's widget
    ~CustomWidget() override;

    Widget* clone() const override;
    // A new, unplaced custom widget with the frame, text and callbacks of this one.
    Widget* duplicate() const override;
    virtual CustomWidget& operator=(const CustomWidget& other);

    // Repaints the whole widget, which runs the draw callback.
    virtual void redraw();
    // The modifier keys of the last mouse event (bits 1, 2, 4, 8); 0 for an empty handle.
    virtual std::int32_t mouseModifiers() const;
    // The last press and the last mouse position; false for an empty handle.
    virtual bool mouseLocations(Point& down, Point& current) const;
    // True from the first move over the widget until the pointer leaves it.
    virtual bool mouseInside() const;

    // The getters' callbacks stay owned by the widget; each setter keeps a copy.
    virtual Callback* mouseEnterCallback() const;
    virtual void setMouseEnterCallback(const Callback& callback);
    virtual Callback* mouseMoveCallback() const;
    virtual void setMouseMoveCallback(const Callback& callback);
    virtual Callback* mouseExitCallback() const;
    virtual void setMouseExitCallback(const Callback& callback);
    virtual bool focusOnClick() const;
    virtual void setFocusOnClick(bool focus);
    virtual Callback* mouseDownCallback() const;
    virtual void setMouseDownCallback(const Callback& callback);
    virtual Callback* mouseDragCallback() const;
    virtual void setMouseDragCallback(const Callback& callback);
    virtual Callback* mouseUpCallback() const;
    virtual void setMouseUpCallback(const Callback& callback);

    // A drag started from the widget carries the drag data, or its text when that is empty.
    virtual bool draggable() const;
    virtual void setDraggable(bool draggable);
    virtual std::string dragData() const;
    virtual void setDragData(const std::string& data);
    virtual bool acceptsDrops() const;
    virtual void setAcceptsDrops(bool accepts);
    virtual Callback* dragOverCallback() const;
    virtual void setDragOverCallback(const Callback& callback);
    // Set only while the drag-over callback runs.
    virtual Point dragOverPoint() const;
    virtual Callback* dropCallback() const;
    virtual void setDropCallback(const Callback& callback);
    // Set only while the drop callback runs.
    virtual std::string droppedText() const;
    virtual Point dropPoint() const;

    // A new handle of the pop-up's source panel, owned by the caller; null without one.
    virtual Panel* popupPanel() const;
    // Only a panel can be the source; any other window is ignored.
    virtual void setPopupPanel(const Window& panel);
    virtual void clearPopupPanel();
    // Opens the pop-up at the point of the widget, or closes it when it is open.
    virtual void showPopup(const Point& at, const Widget* focusWidget);
    virtual void closePopup();

    // The platform drawing context while the draw callback runs; null at any other time.
    virtual void* drawContext() const;
    virtual Callback* drawCallback() const;
    virtual void setDrawCallback(const Callback& callback);
    virtual bool fillsBackground() const;
    virtual void setFillsBackground(bool fills);

    // Drawing: only while the draw callback runs, which starts each run in black.
    virtual void setDrawColor(const Color& color);
    virtual void drawLine(const Point& from, const Point& to);
    virtual void drawRect(const Rect& rect, bool fill);
    // The radius is at most half the width and half the height.
    virtual void drawRoundedRect(const Rect& rect, double radius, bool fill);
    virtual void drawEllipse(const Rect& rect, bool fill);
    // Without fill the open line through the points, the last not joined to the first.
    virtual void drawPolygon(const std::vector<Point>& points, bool fill);
    // The "PNGI" picture at its own pixel size; the last argument is not used.
    virtual void drawImage(const Point& topLeft, std::uint16_t pngId, double unused);
    virtual void drawText(const Point& topLeft, const std::string& text, const Font& font, double size);
};

}  // namespace zel::core
