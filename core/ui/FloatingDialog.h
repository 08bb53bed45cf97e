// The public handle of a floating (modeless) dialog.
#pragma once
#include <string>

#include "core/geo/Size.h"
#include "core/ui/Window.h"

namespace zel::pui { class Window; }

namespace zel::core {

class Callback;

class FloatingDialog : public Window {
public:
    FloatingDialog();  // an empty dialog handle
    // Built hidden and centred on the screen; the size is the content's, in points.
    FloatingDialog(const std::string& title, const Size& size);
    FloatingDialog(const FloatingDialog& other);  // shares the other's dialog
    ~FloatingDialog() override;

    Window* clone() const override;
    bool visible() const override;
    // Only when hidden.
    void show() override;
    // Also places the widget in the dialog; false for a widget already here.
    bool addWidget(const Widget& widget) override;
    bool removeWidget(const Widget& widget) override;
    // Repaints every widget.
    void update() override;
    virtual FloatingDialog& operator=(const FloatingDialog& other);

    // Deletes the platform dialog and forgets the window id; the handles stay, empty. A
    // callback of the dialog may call it: the dialog goes when the callback returns.
    virtual void destroy();
    // The platform dialog's content window; null.
    virtual zel::pui::Window* contentWindow() const;
    virtual void hide();
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    // The content size less the adjustment, whose height counts the 22-point caption.
    virtual Size size() const;
    virtual void setSize(const Size& size);
    // Runs after the close box has hidden the dialog; still owned by the dialog.
    virtual Callback* closeCallback() const;
    // The dialog keeps a copy; the caller keeps its own callback.
    virtual void setCloseCallback(const Callback& callback);
    virtual Callback* activateCallback() const;
    virtual Callback* deactivateCallback() const;
};

}  // namespace zel::core
