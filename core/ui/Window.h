// The public handle of a window that holds widgets (host panel, modal dialog, floating
// dialog). Handles are small values: every handle of one window shares one counted
// container, registered in the core globals under the window's id, whose record owns
// the platform window, the window's tab order and a handle of each widget added to it.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

namespace zel::pui { class Panel; }

namespace zel::core {

class TabOrder;
class Widget;
class WidgetGroup;
enum class WindowKind : std::int32_t;
struct __IntWindowContainer;
struct __IntWindowData;

// Public type codes of the window classes.
enum WindowTypeCode : std::int32_t {
    kControlBarWindow = 10,
    kModalDialogWindowType = 20,
    kPanelWindowType = 30,
    kFloatingDialogWindowType = 40,
};

class Window {
public:
    virtual ~Window();  // the last handle of a window releases it

    // A new handle of the same class sharing this window; the caller owns it.
    virtual Window* clone() const = 0;
    virtual bool isEmpty() const;
    virtual std::int32_t type() const;
    // Same window; two empty handles are equal.
    virtual bool operator==(const Window& other) const;
    virtual bool operator!=(const Window& other) const;
    virtual bool visible() const = 0;
    virtual void show() = 0;
    virtual std::vector<std::shared_ptr<Widget>> widgets() const;
    // Lists a handle of the widget; false for a widget already here or an empty handle.
    virtual bool addWidget(const Widget& widget);
    // Unlists the widget, keeping the order of the others; false when it is not here.
    virtual bool removeWidget(const Widget& widget);
    // The group's widgets in order; stops at the first failure (earlier ones stay).
    virtual bool addWidgets(const WidgetGroup& group);
    virtual bool removeWidgets(const WidgetGroup& group);
    virtual TabOrder* tabOrder() const;
    virtual void update() = 0;
    // 1, 1.25, 1.5 or 2 from the screen's DPI alone; 1 without a platform window.
    virtual double scaleFactor() const;
    virtual Window* self() { return this; }

    // The window's platform object; null for an empty or null handle.
    static void* impl(const Window* window);
    // The platform panel behind a panel handle; null for any other window.
    static zel::pui::Panel* implIfFlagged(const Window* window);

protected:
    Window();                       // an empty handle, with a container of its own
    explicit Window(std::int32_t type);  // a registered record of the type's kind, while the plug-in globals exist
    Window(const Window& other);    // shares the other's container
    Window& operator=(const Window&) = delete;

    // The assignment every subclass offers: this handle lets go of its window and shares
    // the other's. Nothing once the UI layer has gone or when either side has no container.
    Window& assign(const Window& other);
    // The record when it holds a platform window of the kind; else null.
    __IntWindowData* live(WindowKind kind) const;
    // Forgets the window's id; the platform window is deleted; the handles stay, empty.
    void destroyPlatform();

    __IntWindowContainer* container_;
};

}  // namespace zel::core
