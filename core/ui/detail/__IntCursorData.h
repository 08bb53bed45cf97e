// The private records behind the cursor handles: the counted container every copy
// shares, registered in the core registry under a process-wide id, and the record that
// owns the Windows cursors.
#pragma once
#include <cstdint>

#include "core/geo/Point.h"

namespace zel::pui { class Cursor; }

namespace zel::core {

struct __IntCursorData {
    __IntCursorData(zel::pui::Cursor* platformCursor, const Point& hotSpot)
        : platformCursor(platformCursor), hotSpot(hotSpot) {}
    virtual ~__IntCursorData();
    zel::pui::Cursor* platformCursor;  // owned
    Point hotSpot;                     // points from the picture's top-left corner
};

struct __IntCursorContainer {
    __IntCursorContainer();
    virtual ~__IntCursorContainer() { delete data; }
    std::uint32_t id;
    std::int32_t useCount = 1;
    __IntCursorData* data = nullptr;  // owned; null for an empty cursor
};

}  // namespace zel::core
