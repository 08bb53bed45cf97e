// A blank control that its client draws and whose mouse it reports: a draw callback that
// calls the drawing primitives (in points, in one drawing colour) and six mouse callbacks.
// It drags its text out and takes text drops like a label. A custom widget may also show a
// pop-up of another panel's widgets next to itself.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <string>
#include <vector>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/ui/Color.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/PopupOpener.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::aip { class Font; }

namespace zel::pui {

class Panel;

class CustomWidget : public DraggableWidget,
                     public DroppableWidget,
                     public FocusableWidget,
                     public BlurrableWidget,
                     public CustomEventsWidget,
                     public virtual Widget {
public:
    // A new custom widget in the frame (points): fills its background, takes the focus on
    // a click, tracks the mouse, draws in black, has no callbacks.
    explicit CustomWidget(const zel::aip::Rect& frame);
    // As a new one, in the source's frame with its text and clones of its seven callbacks
    // and its drag-over and drop callbacks.
    static CustomWidget* CustomWidgetCopy(const CustomWidget& source);
    // Deletes the callbacks, then empties and ends the pop-up.
    ~CustomWidget() override;

    Widget* clone() const override { return CustomWidgetCopy(*this); }
    void attachToWindow(Window* window) override;

    // Repaints the whole control (without erasing), which runs the draw callback.
    virtual void redraw() { invalidate(); }

    virtual zel::core::Callback* mouseEnterCallback() const { return mouseEnter_.get(); }
    virtual void setMouseEnterCallback(zel::core::Callback* callback) { mouseEnter_.set(callback); }
    virtual zel::core::Callback* mouseMoveCallback() const { return mouseMove_.get(); }
    virtual void setMouseMoveCallback(zel::core::Callback* callback) { mouseMove_.set(callback); }
    virtual zel::core::Callback* mouseLeaveCallback() const { return mouseLeave_.get(); }
    virtual void setMouseLeaveCallback(zel::core::Callback* callback) { mouseLeave_.set(callback); }
    virtual zel::core::Callback* mouseDownCallback() const { return mouseDown_.get(); }
    virtual void setMouseDownCallback(zel::core::Callback* callback) { mouseDown_.set(callback); }
    virtual zel::core::Callback* mouseDragCallback() const { return mouseDrag_.get(); }
    virtual void setMouseDragCallback(zel::core::Callback* callback) { mouseDrag_.set(callback); }
    virtual zel::core::Callback* mouseUpCallback() const { return mouseUp_.get(); }
    virtual void setMouseUpCallback(zel::core::Callback* callback) { mouseUp_.set(callback); }
    // The control's device context while the draw callback runs from a paint; else null.
    virtual CDC* drawContext() const { return drawing_ ? drawContext_ : nullptr; }
    virtual zel::core::Callback* drawCallback() const { return draw_.get(); }
    virtual void setDrawCallback(zel::core::Callback* callback) { draw_.set(callback); }
    virtual bool fillsBackground() const { return fillsBackground_; }
    virtual void setFillsBackground(bool fills) { fillsBackground_ = fills; }
    virtual bool focusOnClick() const { return focusOnClick_; }
    virtual void setFocusOnClick(bool focus) { focusOnClick_ = focus; }

    // The drawing primitives: in points from the control's top-left corner, in the
    // drawing colour; each draws only while the draw callback runs from a paint.
    virtual void setDrawColor(const zel::aip::Color& color);
    virtual zel::aip::Color drawColor() const { return drawColor_; }
    virtual void drawLine(const zel::aip::Point& from, const zel::aip::Point& to);
    virtual void drawRect(const zel::aip::Rect& rect, bool filled);
    virtual void drawRoundedRect(const zel::aip::Rect& rect, double radius, bool filled);
    virtual void drawEllipse(const zel::aip::Rect& rect, bool filled);
    // Not filled: a line from each point to the next, the last not joined to the first.
    virtual void drawPolygon(const std::vector<zel::aip::Point>& points, bool filled);
    // The "PNGI" resource at its own pixel size; nothing for id 0 or a missing picture.
    virtual void drawImage(const zel::aip::Point& topLeft, std::uint16_t pngId);
    // One line from the point to the control's bottom-right corner in the font's face.
    virtual void drawText(const zel::aip::Point& topLeft, const std::string& text, const zel::aip::Font* font,
                          double size);

    // The pop-up sits this many pixels below the point it is opened at.
    static constexpr double kPopupDrop = 8;

    // The source while its panel is still open: a panel that has gone is forgotten here,
    // and its pop-up ended.
    virtual Panel* popupSource();
    // Another source ends the pop-up built for the previous one.
    virtual void setPopupSource(Panel* source);
    // Closes the open pop-up; otherwise, unless the click that closed it by taking the
    // activation is this one, shows it at the point added to the control's screen position
    // (pixels), kPopupDrop lower, the clone of `focusWidget` (of the source) focused. Inside
    // a pop-up, that one stays open and becomes the new one's parent. Nothing without the
    // framework's globals or a source.
    virtual void togglePopup(const zel::aip::Point& at, Widget* focusWidget);
    // Closes the pop-up when it is visible.
    virtual void closePopup();

    // The mouse callbacks, each guarded against re-entry; false when it did not run.
    virtual bool fireMouseEnter();
    virtual bool fireMouseLeave();
    bool onMouseDown() override;
    bool onMouseUp() override;
    bool onMouseMove() override;
    bool onMouseDrag() override;
    // Fires the draw callback with the theme background as drawing colour and no context.
    bool onDraw() override;

    // The paint's steps, for the control: the context is set for the callback's run.
    bool isDrawing() const { return drawing_; }
    bool runDrawCallback(CDC* context);

private:
    // The primitives' shared start: the context when drawing may happen, else null.
    HDC drawingContext() const;
    // The window's UI scale.
    double scale() const;

    bool fillsBackground_ = true;
    bool focusOnClick_ = true;
    bool inMouseEnter_ = false;
    bool inMouseMove_ = false;
    bool inMouseLeave_ = false;
    bool inMouseDown_ = false;
    bool inMouseDrag_ = false;
    bool inMouseUp_ = false;
    bool drawing_ = false;
    Panel* popupSource_ = nullptr;        // not owned
    PopupOpener popup_;                   // made by the first toggle that can place it
    CallbackSlot mouseEnter_;
    CallbackSlot mouseMove_;
    CallbackSlot mouseLeave_;
    CallbackSlot mouseDown_;
    CallbackSlot mouseDrag_;
    CallbackSlot mouseUp_;
    CallbackSlot draw_;
    zel::aip::Color drawColor_;
    CDC* drawContext_ = nullptr;  // set while the draw callback runs from a paint
};

// The custom widget of the last event of each kind; null without the UI globals.
Widget* currentMouseEnterWidget();
Widget* currentMouseMoveWidget();
Widget* currentMouseLeaveWidget();
Widget* currentMouseDownWidget();
Widget* currentMouseDragWidget();
Widget* currentMouseUpWidget();
Widget* currentDrawnWidget();

}  // namespace zel::pui
