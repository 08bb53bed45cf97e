/*
 * Null-tolerant forwarding for the drag and drop state of platform widgets. A null widget reads as
 * not draggable, no drops accepted, empty text, no callback and the point (0, 0), and each setter
 * then does nothing. Widget handles pass their platform widget, which may be null, straight in.
 */
#include "core/ui/detail/DragDropState.h"

#include "core/Callback.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"

namespace zel::core {

bool widgetDraggable(const zel::pui::DraggableWidget* widget) { return widget != nullptr && widget->draggable(); }

void setWidgetDraggable(zel::pui::DraggableWidget* widget, bool draggable) {
    if (widget != nullptr) widget->setDraggable(draggable);
}

std::string widgetDragData(const zel::pui::DraggableWidget* widget) {
    return widget != nullptr ? widget->dragData() : std::string();
}

void setWidgetDragData(zel::pui::DraggableWidget* widget, const std::string& data) {
    if (widget != nullptr) widget->setDragData(data);
}

bool widgetAcceptsDrops(const zel::pui::DroppableWidget* widget) { return widget != nullptr && widget->acceptsDrops(); }

void setWidgetAcceptsDrops(zel::pui::DroppableWidget* widget, bool accepts) {
    if (widget != nullptr) widget->setAcceptsDrops(accepts);
}

Callback* widgetDragOverCallback(const zel::pui::DroppableWidget* widget) {
    return widget != nullptr ? widget->dragOverCallback() : nullptr;
}

void setWidgetDragOverCallback(zel::pui::DroppableWidget* widget, const Callback& callback) {
    // The widget receives its own copy of the callback, so the caller's object may go away
    // afterwards.
    if (widget != nullptr) widget->setDragOverCallback(cloneCallback(callback));
}

Point widgetDragOverPoint(const zel::pui::DroppableWidget* widget) {
    // The platform point is converted to a framework Point.
    return widget != nullptr ? Point(widget->dragOverPoint()) : Point(0, 0);
}

Callback* widgetDropCallback(const zel::pui::DroppableWidget* widget) {
    return widget != nullptr ? widget->dropCallback() : nullptr;
}

void setWidgetDropCallback(zel::pui::DroppableWidget* widget, const Callback& callback) {
    // Copied with cloneCallback, like the drag-over callback.
    if (widget != nullptr) widget->setDropCallback(cloneCallback(callback));
}

std::string widgetDroppedText(const zel::pui::DroppableWidget* widget) {
    return widget != nullptr ? widget->droppedText() : std::string();
}

Point widgetDropPoint(const zel::pui::DroppableWidget* widget) {
    return widget != nullptr ? Point(widget->dropPoint()) : Point(0, 0);
}

}  // namespace zel::core
