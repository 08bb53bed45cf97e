// The private records behind the window handles: the counted container every handle of
// one window shares, registered in the core registry under the window's id, and the
// record that owns the platform window, the window's tab order and its widget handles.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace zel::core {

class TabOrder;
class Widget;

// The platform window a record owns, by its kind.
enum class WindowKind : std::int32_t { None = 0, Panel = 1, ModalDialog = 2, ControlBar = 3, FloatingDialog = 4 };

// State a window handle class keeps beside its window (a floating dialog's size
// adjustment). It goes with the window's last handle, destroyed or assigned.
struct __IntWindowExtra {
    virtual ~__IntWindowExtra() = default;
};

struct __IntWindowData {
    __IntWindowData();  // makes the tab order
    // Frees the tab order, releases the widget handles (their widgets forget this window),
    // deletes the platform window of its kind and the extra state.
    virtual ~__IntWindowData();
    __IntWindowData(const __IntWindowData&) = delete;
    __IntWindowData& operator=(const __IntWindowData&) = delete;

    // Deletes the platform window of its kind now; the pointer is null afterwards.
    void deletePlatformWindow();

    WindowKind kind = WindowKind::None;
    void* platformWindow = nullptr;  // owned; its class follows from `kind`
    std::vector<std::shared_ptr<Widget>> widgets;  // each a handle of its own
    TabOrder* tabOrder = nullptr;  // owned
    __IntWindowExtra* extra = nullptr;  // owned
};

struct __IntWindowContainer {
    __IntWindowContainer();  // takes the next window id
    virtual ~__IntWindowContainer();
    std::uint32_t id;
    std::int32_t useCount = 1;
    __IntWindowData* data = nullptr;  // owned; null for an empty handle
};

}  // namespace zel::core
