// What the text field and text view handles do alike over their platform widgets: the
// public justification codes, selections in UTF-8 bytes, and handles of linked widgets.
#pragma once
#include <cstdint>

#include "core/ui/Widget.h"
#include "core/ui/detail/TextJustification.h"
#include "core/ui/detail/TextOffsets.h"
#include "core/ui/detail/WidgetFactory.h"
#include "core/ui/detail/__IntWidgetData.h"
#include "zel_pui/Sources/widgets/TextWidget.h"

namespace zel::core {

// The selection in bytes of the text the client sees; false without the focus and for
// a caret alone.
template <class Platform>
bool utf8Selection(Platform& platform, bool lineEndsAsOne, std::int32_t& start, std::int32_t& length) {
    std::int32_t units = 0, unitLength = 0;
    if (!platform.selection(units, unitLength) || unitLength == 0) return false;
    const std::string control = platform.zel::pui::Widget::text();
    start = unitsToBytes(control, lineEndsAsOne, units);
    length = unitsToBytes(control, lineEndsAsOne, units + unitLength) - start;
    return true;
}

// Focuses the widget and selects `length` bytes from `start` of the text the client sees.
template <class Platform>
void setUtf8Selection(Platform& platform, bool lineEndsAsOne, std::int32_t start, std::int32_t length) {
    const std::string control = platform.zel::pui::Widget::text();
    const std::int32_t first = bytesToUnits(control, lineEndsAsOne, start);
    platform.setSelection(first, bytesToUnits(control, lineEndsAsOne, start + length) - first);
}

// A new handle of the platform widget, sharing its registered container, when the widget
// is of the handle's class; null otherwise.
template <class Handle>
Handle* handleOf(zel::pui::Widget* platform) {
    Widget* made = nullptr;
    __IntWidgetContainer* container = nullptr;
    if (platform == nullptr || !widgetImplByType(platform, &made, &container) || container == nullptr) {
        delete made;
        return nullptr;
    }
    auto* handle = dynamic_cast<Handle*>(made);
    if (handle == nullptr) {
        delete made;
        if (container->useCount == 0 && container->registeredId == 0) delete container;
        return nullptr;
    }
    attachContainer(*handle, container);
    return handle;
}

}  // namespace zel::core
