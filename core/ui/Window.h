// The public handle of a window that holds widgets (host panel, modal dialog, floating
// dialog). Handles are small values: every handle of one window shares one counted
// container, registered in the core globals under the window's id, whose record owns
// the platform window.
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

class Window {
public:
    virtual ~Window();  // the last handle of a window releases it

protected:
    Window();                       // an empty handle, with a container of its own
    Window(const Window& other);    // shares the other's container
    Window& operator=(const Window&) = delete;

    __IntWindowContainer* container_;
};

}  // namespace zel::core
