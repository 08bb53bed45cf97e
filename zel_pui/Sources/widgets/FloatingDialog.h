// A modeless dialog of the client's widgets that floats over the host's windows.
#pragma once

namespace zel::pui {

class Window;

class FloatingDialog {
public:
    virtual ~FloatingDialog() = default;

    // The dialog's platform window, or null while it has none.
    Window* window() const { return window_; }

    // After a change of the host's theme: every open dialog repaints its background and
    // its widgets follow. Nothing without the framework's globals.
    static void refreshAll();

protected:
    Window* window_ = nullptr;
};

}  // namespace zel::pui
