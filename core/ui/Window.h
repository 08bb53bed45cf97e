// The public handle of a window that holds widgets (host panel, modal dialog, floating
// dialog). Handles are small values: every handle of one window shares one counted
// container, registered in the core globals under the window's id, whose record owns
// the platform window.
#pragma once

namespace zel::core {

struct __IntWindowContainer;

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
