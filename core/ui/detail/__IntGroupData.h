// The private records behind the widget group and tab order handles: counted containers
// registered in the core registry under numbers of their own counters, and the records
// that hold the widgets (each a handle of its own).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace zel::pui { class TabOrder; }

namespace zel::core {

class Widget;

struct __IntWidgetGroupData {
    std::vector<std::shared_ptr<Widget>> widgets;  // in the order added
};

struct __IntWidgetGroupContainer {
    __IntWidgetGroupContainer();  // takes the next group id
    virtual ~__IntWidgetGroupContainer();
    std::uint32_t id;
    std::int32_t useCount = 1;
    __IntWidgetGroupData* data = nullptr;  // owned; null when made without the plug-in globals
};

struct __IntTabOrderData {
    __IntTabOrderData();
    // Empties the list, then deletes the platform tab order, which unlinks its widgets.
    ~__IntTabOrderData();
    __IntTabOrderData(const __IntTabOrderData&) = delete;
    __IntTabOrderData& operator=(const __IntTabOrderData&) = delete;

    zel::pui::TabOrder* platform;  // owned
    std::vector<std::shared_ptr<Widget>> widgets;  // in tab order, in step with the platform list
};

struct __IntTabOrderContainer {
    __IntTabOrderContainer();  // takes the next tab order id
    virtual ~__IntTabOrderContainer();
    std::uint32_t id;
    std::int32_t useCount = 1;
    __IntTabOrderData* data = nullptr;  // owned; null when made without the plug-in globals
};

}  // namespace zel::core
