// The private records behind the window handles: the counted container every handle of
// one window shares, registered in the core registry under the window's id, and the
// record that owns the platform window.
#pragma once
#include <cstdint>

namespace zel::core {

// The platform window a record owns, by its kind.
enum class WindowKind : std::int32_t { None = 0, Panel = 1, ModalDialog = 2, ControlBar = 3, FloatingDialog = 4 };

struct __IntWindowData {
    virtual ~__IntWindowData();  // deletes the platform window of its kind
    WindowKind kind = WindowKind::None;
    void* platformWindow = nullptr;  // owned; its class follows from `kind`
};

struct __IntWindowContainer {
    __IntWindowContainer();  // takes the next window id
    virtual ~__IntWindowContainer();
    std::uint32_t id;
    std::int32_t useCount = 1;
    __IntWindowData* data = nullptr;  // owned; null for an empty handle
};

}  // namespace zel::core
