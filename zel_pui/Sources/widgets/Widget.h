// The Windows implementation base of every widget. It keeps the widget's state in points
// so the widget exists before and without its control: type code, frame, text, enabled
// and visible flags, tooltip text. Once the widget is placed in a platform window the
// concrete subclass creates its MFC control in the window's content view; this base then
// applies the stored state and translates every operation between points and device
// pixels with the window's UI scale. It also owns the control id, the control font and
// the pending tooltips.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"
#include "aip/geo/Size.h"
#include "core/utils/List.h"

namespace zel::pui {

class TabOrder;
class Window;

// Platform type codes of the widget classes.
enum WidgetType : std::int32_t {
    kBoxType = 10,
    kButtonType = 20,
    kCheckboxType = 30,
    kColumnViewType = 40,
    kComboBoxType = 50,
    kColorWellType = 60,
    kCustomWidgetType = 70,
    kHierColumnViewType = 75,
    kHierarchicalViewType = 80,
    kLabelType = 90,
    kListViewType = 100,
    kPopupMenuType = 110,
    kRadioButtonType = 120,
    kSliderType = 130,
    kStepperType = 140,
    kTextFieldType = 150,
    kTextViewType = 160,
    kWebViewType = 180,
};

// The window property of every control that leads back to its widget.
constexpr const wchar_t* kWidgetIdProperty = L"ZEL_PUI_WIDGET_ID";

class Widget {
public:
    // One scheduled tooltip: shown where its top-left corner goes, once its timer fires,
    // unless a later move cancelled it or its widget died.
    struct _TooltipDataWin {
        bool shown = false;
        bool cancelled = false;
        zel::aip::Point position;  // screen pixels
        Widget* widget = nullptr;  // cleared when the widget dies first
        bool scheduled = false;    // its timer callback still exists
        void show();
    };

    Widget(std::int32_t type, const zel::aip::Rect& frame, const std::string& text);
    // Frees shown tooltips and orphans pending ones, deletes the control, frees the id,
    // leaves the tab order. Objects still in an event are deleted through retire().
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    virtual Widget* clone() const = 0;
    virtual std::int32_t type() const { return type_; }
    virtual CWnd* platformWindow() const { return platformWindow_; }
    virtual Window* window() const { return window_; }
    virtual std::int16_t id() { return ensureId(); }

    // In points, without the frame adjustment; read off the control (rounded) when placed.
    virtual zel::aip::Rect frame() const;
    virtual void setFrame(const zel::aip::Rect& frame);
    virtual void setPosition(const zel::aip::Point& origin) { setOrigin(origin); }
    virtual void offset(double dx, double dy);
    // The control's text; the text last read when the host cannot convert it.
    virtual std::string text();
    virtual void setText(const std::string& text);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void setOrigin(const zel::aip::Point& origin);
    virtual void setSize(const zel::aip::Size& size);
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual bool hasFocus() const;
    virtual void focus();
    // Gives the keyboard focus to the host application's main window.
    virtual void blur();
    // With a control: its whole area is repainted, without erasing.
    virtual void invalidate();
    virtual TabOrder* tabOrder() const { return tabOrder_; }
    virtual std::string tooltip() const { return tooltip_; }
    virtual void setTooltip(const std::string& tooltip) { tooltip_ = tooltip; }
    // The control id: the lowest free even number from 2, taken on first request; 0
    // while every id is taken.
    virtual std::int16_t ensureId();
    // The frame in the given window (the own one when null), unrounded, adjustment kept.
    virtual zel::aip::Rect frameInWindow(Window* window) const;
    // The frame as last set, in points with the adjustment: what the control is sized to,
    // also while a move is under way and its window rectangle still has the old size.
    const zel::aip::Rect& storedFrame() const { return controlRect_; }
    // A Tahoma control font at the window's scaled DPI, sent to the control.
    virtual void updateFont();
    // Places the widget: stores the window and attaches; null is ignored.
    virtual void setWindow(Window* window);
    virtual void detachedFromWindow(Window* window);
    virtual void refresh() { invalidate(); }
    // Points: 9 (10 large) in dialogs, 7 (8 large) in panels.
    virtual double fontSize() const;
    // The base attach: the shared tooltip window, the owner thread, the property and the
    // stored state. Concrete widgets create their control first, then call it.
    virtual void attachToWindow(Window* window);
    virtual double uiScale(Window* window) const;

    void setTabOrder(TabOrder* order) { tabOrder_ = order; }
    bool controlCreated() const { return controlCreated_; }

    // After the mouse has rested a second, shows this widget's tooltip; every call
    // cancels the pending ones first.
    void scheduleTooltip();
    // Cancels pending tooltips and hides the shown one.
    void cancelTooltips();

    // Counts an event of this widget that is running client code; a widget retired
    // meanwhile is deleted when the outermost event ends.
    class EventScope {
    public:
        explicit EventScope(Widget* widget);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

    private:
        Widget* widget_;
    };

protected:
    // The attach of a widget whose control is a plain child window: it becomes the
    // widget's control and is created in the window's content view (MFC's default class,
    // visible, the frame rounded to pixels, the control id), then takes the font; the base
    // attach follows.
    void attachPlainControl(CWnd* control, Window* window);

    // What subclasses adjust: the control rectangle is the frame plus this.
    zel::aip::Rect frameAdjustment_;
    CWnd* platformWindow_ = nullptr;  // owned; made by the concrete attach
    bool controlCreated_ = false;

private:
    friend void retire(Widget* widget);

    bool onOwnerThread() const;
    // Frees shown and null records, cancels the rest.
    void purgeTooltips();

    std::int16_t controlId_ = 0;
    std::int32_t type_;
    Window* window_ = nullptr;
    zel::aip::Rect controlRect_;  // points: frame plus adjustment
    std::string text_;
    bool enabled_ = true;
    bool visible_ = true;
    std::string tooltip_;
    TabOrder* tabOrder_ = nullptr;
    DWORD ownerThread_ = 0;
    CFont font_;
    utils::List<_TooltipDataWin*>* tooltips_;
    int eventDepth_ = 0;
    bool retired_ = false;
};

// Frees a tooltip record whose widget lets go of it, or, while its timer callback still
// exists, leaves it to that callback without a widget.
void releaseTooltipRecord(Widget::_TooltipDataWin* record);

// Whether the large-font override is set; when it is, `large` receives its choice.
// False without the plug-in globals.
bool largeFontOverride(bool& large);

// Deletes the widget now, or, while one of its events runs, destroys its control now and
// deletes it when that event unwinds (a callback may drop the last handle of its own
// widget). Nothing for null.
void retire(Widget* widget);

}  // namespace zel::pui
