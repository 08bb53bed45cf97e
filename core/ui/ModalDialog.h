// The public handle of an application-modal dialog: a captioned window centred on the
// screen, holding widgets like any window, with an optional default button and an
// optional cancel button along its bottom edge. `show` returns when the dialog has ended;
// `dismissalButton` then tells which button ended it.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Size.h"
#include "core/ui/Window.h"

namespace zel::core {

class Callback;

class ModalDialog : public Window {
public:
    // One button of the dialog. The dialog copies these; the caller may drop them at once.
    class ButtonOptions {
    public:
        // Keeps a clone of the callback; a button that should do nothing still needs one.
        ButtonOptions(bool shown, const Callback& callback, bool endsDialog, const std::string& caption);
        virtual ~ButtonOptions();
        ButtonOptions(const ButtonOptions&) = delete;
        ButtonOptions& operator=(const ButtonOptions&) = delete;

        bool shown;
        bool endsDialog;      // a click ends the dialog after the callback (Enter and Escape always do)
        std::string caption;  // empty: the localized "OK" or "Cancel"
        Callback* callback;   // owned
    };

    ModalDialog();  // an empty dialog handle
    // A dialog without buttons; the size is the content's, in points.
    ModalDialog(const std::string& title, const Size& size);
    // A dialog with a band of buttons below the content.
    ModalDialog(const std::string& title, const Size& size, const ButtonOptions& defaultButton,
                const ButtonOptions& cancelButton);
    ModalDialog(const ModalDialog& other);  // shares the other's dialog
    ~ModalDialog() override;

    Window* clone() const override;
    bool visible() const override;
    // Runs the dialog; returns when it has ended.
    void show() override;
    // Also places the widget in the dialog; false for a widget already here.
    bool addWidget(const Widget& widget) override;
    bool removeWidget(const Widget& widget) override;
    // Repaints every widget.
    void update() override;
    virtual ModalDialog& operator=(const ModalDialog& other);

    // Deletes the platform dialog and forgets its window id; the handles stay, empty. A
    // button's callback may call it: the dialog goes when the callback returns.
    virtual void destroy();
    // The MFC dialog; null.
    virtual void* platformWindow() const;
    // Ends the running dialog with no button: dismissalButton() is then 0.
    virtual void dismiss();
    // 1 the default button, 2 the cancel button, 0 none (also before the first run).
    virtual std::int32_t dismissalButton() const;
    virtual std::string title() const;
    virtual void setTitle(const std::string& title);
    // The content size, the band of buttons left out.
    virtual Size size() const;
    virtual void setSize(const Size& size);
};

}  // namespace zel::core
