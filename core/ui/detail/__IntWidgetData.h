// The private records behind the widget handles: the counted container every handle of
// one widget shares, registered in the core registry under the platform widget's id,
// and the record that holds the platform widget.
#pragma once
#include <cstdint>

namespace zel::pui { class Widget; }

namespace zel::core {

class Window;

// State a handle class keeps beside its widget (a menu's entries, a radio button's
// group). It goes with the widget's last handle, whether that handle is destroyed or
// assigned another widget.
struct __IntWidgetExtra {
    virtual ~__IntWidgetExtra() = default;
};

struct __IntWidgetData {
    explicit __IntWidgetData(zel::pui::Widget* platform, bool owns = true) : owned(owns), platformWidget(platform) {}
    // Retires the platform widget when owned (a widget in one of its own events is deleted
    // when the event unwinds), then frees the extra state.
    virtual ~__IntWidgetData();
    __IntWidgetData(const __IntWidgetData&) = delete;
    __IntWidgetData& operator=(const __IntWidgetData&) = delete;

    bool owned;  // a record made around a widget nobody handed over does not delete it
    zel::pui::Widget* platformWidget;
    Window* window = nullptr;  // the window the widget was added to; not owned
    __IntWidgetExtra* extra = nullptr;  // owned
};

struct __IntWidgetContainer {
    virtual ~__IntWidgetContainer();  // deletes the record
    std::int32_t useCount = 1;
    __IntWidgetData* data = nullptr;  // owned; null for an empty handle
    std::uint32_t registeredId = 0;  // the key of its registry entry; 0 while unregistered
};

}  // namespace zel::core
