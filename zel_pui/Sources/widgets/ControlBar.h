// A control bar: a strip of the client's widgets in the host's control bar.
#pragma once

namespace zel::pui {

class Window;

class ControlBar {
public:
    virtual ~ControlBar() = default;

    // The control bar's platform window, or null while it has none.
    Window* window() const { return window_; }

protected:
    Window* window_ = nullptr;
};

}  // namespace zel::pui
