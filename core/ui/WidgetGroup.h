// A client's set of widgets that move, show, hide, enable, repaint and join or leave a
// window together. Copies share one group.
#pragma once
#include <memory>
#include <vector>

#include "core/geo/Point.h"

namespace zel::core {

class Widget;
struct __IntWidgetGroupContainer;

class WidgetGroup {
public:
    // Inert when made before the UI layer has built its globals.
    WidgetGroup();
    WidgetGroup(const WidgetGroup& other);
    virtual ~WidgetGroup();
    virtual WidgetGroup& operator=(const WidgetGroup& other);
    virtual bool operator==(const WidgetGroup& other) const;
    virtual bool operator!=(const WidgetGroup& other) const;

    // Once the group's first widget is in a window, a widget in no window joins that
    // window, and one in another window is not taken.
    virtual void addWidget(const Widget& widget);
    // The widget leaves its window too.
    virtual void removeWidget(const Widget& widget);
    // Every widget leaves its window, then the group is empty.
    virtual void clear();
    virtual bool contains(const Widget& widget) const;
    virtual std::vector<std::shared_ptr<Widget>> widgets() const;
    // The top-left corner of the widgets' frames; (0, 0) for an empty group.
    virtual Point origin() const;
    // Moves every widget by the same amount, so the group keeps its layout.
    virtual void setOrigin(const Point& origin);
    virtual double width() const;
    virtual double height() const;
    virtual void setEnabled(bool enabled);
    virtual void setVisible(bool visible);
    virtual void update();

private:
    __IntWidgetGroupContainer* container_;
};

}  // namespace zel::core
