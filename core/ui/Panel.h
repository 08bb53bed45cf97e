// The public handle of a docked host panel: a window of kind panel (type code 30) with a
// title, icons, a minimum and maximum size, three host event callbacks and, once given
// one, a flyout menu. Besides the window registry, the core globals map each platform
// panel to its window id, so that code holding only the platform panel can get a handle
// sharing the panel's record.
#pragma once
#include <string>

#include "core/geo/Rect.h"
#include "core/geo/Size.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/Window.h"

namespace zel::pui { class Panel; }

namespace zel::core {

class Callback;
class Flyout;

class Panel : public Window {
public:
    Panel();  // an empty panel handle
    // A hidden host panel; ids of 0 in the icons take the default pictures.
    Panel(const std::string& title, const Size& size, bool horizontallyResizable, bool verticallyResizable,
          const ImageIDs& icons);
    Panel(const Panel& other);  // shares the other's panel
    ~Panel() override;

    // A handle sharing the registered panel's record; for a platform panel no handle
    // made, one of its own without a platform window. Never adopts or deletes the panel.
    static Panel PanelFromPlatform(zel::pui::Panel* platform);

    Window* clone() const override;
    bool visible() const override;
    void show() override;
    // Also places the widget in the panel's content view.
    bool addWidget(const Widget& widget) override;
    // The platform side first, whether or not the window lists the widget.
    bool removeWidget(const Widget& widget) override;
    // Repaints every widget and builds the host flyout menu again.
    void update() override;
    virtual Panel& operator=(const Panel& other);

    // Deletes the platform panel (and the host panel) now; the handles stay, as a panel
    // without platform window.
    virtual void destroy();
    // The host's panel reference; null.
    virtual void* platformPanel() const;
    virtual void hide();
    virtual void setVisible(bool visible);
    // Origin in screen pixels, size in points; the empty rectangle.
    virtual Rect frame() const;
    virtual void setFrame(const Rect& frame);
    virtual void setSize(const Size& size);
    virtual void setHeight(double height);
    virtual Size size() const;
    virtual void setMinimumSize(const Size& size);
    virtual Size platformSize() const;
    virtual void setMaximumSize(const Size& size);
    // The flyout the panel was given (the panel's own handle of it); null.
    virtual Flyout* flyout() const;
    // The panel keeps a handle of the flyout, in place of any earlier one, and shows its
    // menu; marks set on the flyout before show in the host menu.
    virtual void setFlyout(const Flyout& flyout);
    // Run when the host shows the panel, hides it, or has resized it. The panel keeps a
    // copy; the caller keeps its own callback.
    virtual Callback* firstEventCallback() const;
    virtual void setFirstEventCallback(const Callback& callback);
    virtual Callback* secondEventCallback() const;
    virtual void setSecondEventCallback(const Callback& callback);
    virtual Callback* thirdEventCallback() const;
    virtual void setThirdEventCallback(const Callback& callback);

    // The platform panel while the handle holds one; null.
    zel::pui::Panel* platform() const;

private:
    struct KindOnly {};
    // The panel's flyout keeps a handle of the panel (Flyout::panel). Before a release
    // that leaves only that handle, it is dropped, so the two do not keep each other.
    void dropFlyoutsHandleOfPanel();
    // A registered panel record without a platform panel.
    explicit Panel(KindOnly);
};

}  // namespace zel::core
