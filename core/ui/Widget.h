// The public handle every client-visible widget class derives from. Handles are small
// values: every handle of one widget shares one counted container, registered in the
// core globals under the platform widget's id, whose record holds the platform widget.
// Operations forward to the platform widget; an empty handle answers every getter with
// its empty value and ignores every setter.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Point.h"
#include "core/geo/Rect.h"
#include "core/geo/Size.h"

class CWnd;
namespace zel::pui { class Widget; }

namespace zel::core {

class Callback;
class Window;
struct __IntWidgetContainer;
struct __IntWidgetData;

// Public type codes of the widget classes.
enum WidgetTypeCode : std::int32_t {
    kBoxWidget = 10,
    kButtonWidget = 20,
    kCheckboxWidget = 30,
    kColumnViewWidget = 40,
    kComboBoxWidget = 50,
    kColorWellWidget = 60,
    kCustomWidgetWidget = 70,
    kDividerWidget = 80,
    kHierarchicalColumnViewWidget = 85,
    kHierarchicalViewWidget = 90,
    kLabelWidget = 100,
    kListViewWidget = 110,
    kPopupMenuWidget = 120,
    kRadioButtonWidget = 130,
    kSliderWidget = 140,
    kStepperWidget = 150,
    kTextFieldWidget = 160,
    kTextViewWidget = 170,
    kWebViewWidget = 180,
};

// The public code of a platform type code; 0 for a code no handle class has.
std::int32_t publicWidgetType(std::int32_t platformType);

class Widget {
public:
    virtual ~Widget();  // the last handle of a widget releases it

    // A new handle of the same class sharing this widget; the caller owns it.
    virtual Widget* clone() const = 0;
    // A new handle of a second, independent widget copied from this one (not placed in
    // any window); null when the platform widget is not of the class's kind.
    virtual Widget* duplicate() const = 0;

    virtual CWnd* platformWidget() const;
    virtual bool isEmpty() const;
    // Same widget; two empty handles are equal.
    virtual bool operator==(const Widget& other) const;
    virtual bool operator!=(const Widget& other) const;
    virtual std::int32_t type() const;
    virtual Window* window() const;
    // In points.
    virtual Rect frame() const;
    virtual void setFrame(const Rect& frame);
    virtual void offsetBy(double dx, double dy);
    virtual std::string text() const;
    virtual void setText(const std::string& text);
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool visible() const;
    virtual void setVisible(bool visible);
    virtual void setOrigin(const Point& origin);
    virtual void setSize(const Size& size);
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    virtual bool hasFocus() const;
    virtual void focus();
    // Still owned by the widget; null for boxes, dividers, labels and web views.
    virtual Callback* focusCallback() const;
    // The widget keeps a copy; the caller keeps its own callback.
    virtual void setFocusCallback(const Callback& callback);
    virtual void blur();
    virtual Callback* blurCallback() const;
    virtual void setBlurCallback(const Callback& callback);
    virtual std::string tooltip() const;
    virtual void setTooltip(const std::string& tooltip);
    // Repaints the control.
    virtual void update();
    virtual Widget* self() { return this; }

    // The platform widget behind a handle; null for an empty or null handle.
    static zel::pui::Widget* impl(const Widget* widget);

    // The record of a live handle, for the window and group handles; null when empty.
    __IntWidgetData* record() const;

protected:
    Widget();  // an empty handle, with a container of its own
    Widget(const Widget& other);  // shares the other's widget

    // The creating constructors' last step: the record holds the platform widget and the
    // container is registered under its id. Only while the plug-in globals exist.
    void adopt(zel::pui::Widget* platform);
    // The assignment every subclass offers: this handle lets go of its widget and shares
    // the other's. Nothing once the UI layer has gone or when either side has no container.
    Widget& assign(const Widget& other);
    // `clone` and `duplicate` of a handle class: the same widget, or a new widget made by
    // copying the platform widget.
    template <class Handle>
    Handle* cloneAs() const {
        return new Handle(static_cast<const Handle&>(*this));
    }
    template <class Handle, class Platform>
    Handle* duplicateAs() const {
        auto* source = dynamic_cast<Platform*>(impl(this));
        if (source == nullptr) return nullptr;
        auto* handle = new Handle;
        handle->adopt(new Platform(*source));
        return handle;
    }

    // Whether creating constructors make platform widgets: the implementation, UI and core
    // globals all exist.
    static bool pluginGlobalsExist();

    __IntWidgetContainer* container_;

private:
    friend void attachContainer(Widget&, __IntWidgetContainer*);
};

}  // namespace zel::core
