// The drag and drop state of a platform widget as the public handles read and set it:
// each function answers the empty value (false, "", null, (0, 0)) for a null widget and
// ignores a setter then.
#pragma once
#include <string>

#include "core/geo/Point.h"

namespace zel::pui {
class DraggableWidget;
class DroppableWidget;
}  // namespace zel::pui

namespace zel::core {

class Callback;

bool widgetDraggable(const zel::pui::DraggableWidget* widget);
void setWidgetDraggable(zel::pui::DraggableWidget* widget, bool draggable);
std::string widgetDragData(const zel::pui::DraggableWidget* widget);
void setWidgetDragData(zel::pui::DraggableWidget* widget, const std::string& data);

bool widgetAcceptsDrops(const zel::pui::DroppableWidget* widget);
void setWidgetAcceptsDrops(zel::pui::DroppableWidget* widget, bool accepts);
Callback* widgetDragOverCallback(const zel::pui::DroppableWidget* widget);
// The widget keeps a copy.
void setWidgetDragOverCallback(zel::pui::DroppableWidget* widget, const Callback& callback);
Point widgetDragOverPoint(const zel::pui::DroppableWidget* widget);
Callback* widgetDropCallback(const zel::pui::DroppableWidget* widget);
void setWidgetDropCallback(zel::pui::DroppableWidget* widget, const Callback& callback);
std::string widgetDroppedText(const zel::pui::DroppableWidget* widget);
Point widgetDropPoint(const zel::pui::DroppableWidget* widget);

}  // namespace zel::core
