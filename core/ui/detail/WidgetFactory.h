// The widget factory: the public handle of a platform widget that the framework reached
// without one (a label's linked field, a field's linked label).
#pragma once

namespace zel::pui { class Widget; }

namespace zel::core {

class Widget;
struct PluginGlobals;
struct __IntWidgetContainer;

// Makes an empty handle of the platform widget's class (the caller owns it, also when
// the call fails later) and finds the widget's container: the registered one, or a new
// one with no use that is not registered and does not own the widget. False without the
// plug-in globals, for null, and for a type no handle class has.
bool widgetImplByType(zel::pui::Widget* platform, Widget** handle, __IntWidgetContainer** container);

// The factory's second half: the registered container of the widget, or a new one with
// no use, unregistered, that does not own the widget.
__IntWidgetContainer* widgetContainerFor(PluginGlobals& globals, zel::pui::Widget& platform);

// Points the fresh handle at the container in place of its own and takes a use of it.
void attachContainer(Widget& handle, __IntWidgetContainer* container);

}  // namespace zel::core
