// An application-modal dialog of the client's widgets.
#pragma once

namespace zel::pui {

class Window;

class ModalDialog {
public:
    virtual ~ModalDialog() = default;

    // The dialog's platform window, or null while it has none.
    Window* window() const { return window_; }

    // After a change of the host's theme: every open dialog repaints its background and
    // its widgets follow. Nothing without the framework's globals.
    static void refreshAll();

protected:
    Window* window_ = nullptr;
};

}  // namespace zel::pui
