// A host panel: a window the host shows and docks, holding the client's widgets.
#pragma once

namespace zel::pui {

class Window;

class Panel {
public:
    virtual ~Panel() = default;

    // The panel's platform window, or null while it has none.
    Window* window() const { return window_; }

    // After a change of the host's theme: the widgets of every open panel follow it.
    static void refreshAll();

protected:
    Window* window_ = nullptr;
};

}  // namespace zel::pui
