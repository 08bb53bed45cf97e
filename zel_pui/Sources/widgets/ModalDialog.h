// An application-modal dialog of the client's widgets. Its window is made once, hidden,
// centred on the screen, with a caption, the dialog font and a content view; optional
// default and cancel buttons sit at the bottom right in a 60-point band below the client's
// content. Each run disables the owner windows, runs the modal loop on the existing
// window and hides it again, so one dialog can be run any number of times. Every dialog
// is listed in the UI globals, so a theme change can repaint it.
#pragma once
#include <afxwin.h>

#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "aip/geo/Size.h"
#include "core/utils/List.h"
#include "zel_pui/Sources/widgets/WinMfcResidentDialog.h"

namespace zel::core {
class Callback;
}

namespace zel::pui {

class Button;
class ModalDialog;
class Widget;
class Window;

// The MFC dialog on template 20, made modeless and run modally on its existing window.
// The IDOK and IDCANCEL commands (Enter and Escape, or a text field's own Enter and
// Escape) run the dialog's default or cancel action and then always end the run.
class WinMfcModalDialog : public WinMfcResidentDialog {
public:
    WinMfcModalDialog(ModalDialog* owner, CWnd* parent);
    // The owner is going away: later commands run nothing of it.
    void forgetOwner() { owner_ = nullptr; }

protected:
    void OnOK() override;
    void OnCancel() override;
    // Focuses the first enabled text field or combo box and selects all its text.
    void beforeModalLoop() override;
    // The dialog owns itself: its object goes with its window.
    void PostNcDestroy() override { DeleteAfterDispatch(); }

private:
    ModalDialog* owner_;  // not owned
};

class ModalDialog {
public:
    // One button of the band. The dialog clones the callback; the caller keeps its own.
    struct ButtonOptions {
        ButtonOptions() = default;
        virtual ~ButtonOptions();
        ButtonOptions(const ButtonOptions&) = delete;
        ButtonOptions& operator=(const ButtonOptions&) = delete;
        bool shown = false;
        bool endsDialog = true;                   // whether a click ends the dialog after the callback
        std::string caption;                      // empty: the localized "OK" or "Cancel"
        zel::core::Callback* callback = nullptr;  // owned
    };

    // A dialog without buttons; without the plug-in globals only the fields are set.
    ModalDialog(const std::string& title, const zel::aip::Size& size);
    // A dialog with the band of buttons below `size`.
    ModalDialog(const std::string& title, const zel::aip::Size& size, const ButtonOptions& defaultButton,
                const ButtonOptions& cancelButton);
    // Ends a running dialog first. Use retire() from code that may run inside the dialog.
    virtual ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // The dialog's platform window, or null while it has none.
    Window* window() const { return window_; }
    WinMfcModalDialog* mfcDialog() const { return dialog_; }

    // The listed widgets in order, the buttons among them.
    const utils::List<Widget*>& widgets() const { return *widgets_; }
    // Lists the widget once and places it in the content view.
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    // Runs the dialog modally; returns when it has ended. The result starts at 0.
    void runModal();
    // Ends the running dialog with result unchanged; nothing when it is not shown.
    void end();
    // 0 none, 1 the default action, 2 the cancel action.
    std::int32_t result() const { return result_; }
    bool isVisible() const;
    Button* defaultButton() const { return defaultButton_; }
    Button* cancelButton() const { return cancelButton_; }
    // The window's own text while the window exists, else the title last set.
    std::string title() const;
    void setTitle(const std::string& title);
    // The content size in points, the band of buttons left out.
    zel::aip::Size size() const;
    // Keeps the top-left corner; the buttons keep their distance from the bottom right.
    void setSize(const zel::aip::Size& size);

    // The default and cancel actions: set the result, run the client's callback and end
    // the run when the button's description says so.
    void onDefault();
    void onCancel();

    // After a change of the host's theme: every dialog repaints its background and its
    // widgets follow. Nothing without the framework's globals.
    static void refreshAll();

    // Keeps the dialog alive while its run or one of its actions is on the stack: a
    // dialog retired meanwhile is deleted when the outermost one ends.
    class Activity {
    public:
        explicit Activity(ModalDialog* dialog);
        ~Activity();
        Activity(const Activity&) = delete;
        Activity& operator=(const Activity&) = delete;

    private:
        ModalDialog* dialog_;
    };

private:
    friend void retire(ModalDialog* dialog);

    // Makes the window and the buttons; what a failure left made goes again (release).
    void build(const std::string& title, const zel::aip::Size& size, const ButtonOptions& defaultButton,
               const ButtonOptions& cancelButton);
    // What the destructor frees: the run ended, unlisted, the window and what it holds.
    void release();
    void createWindow(const std::string& title, const zel::aip::Size& size);
    void createButtons(const std::string& title, const zel::aip::Size& size, const ButtonOptions& defaultButton,
                       const ButtonOptions& cancelButton);
    // Makes one button of the band into `button`, listed and placed. The dialog owns it from
    // the moment it exists, so that a host failure while it is placed leaks nothing.
    void makeButton(Button*& button, const ButtonOptions& options, const zel::aip::Point& origin, std::int32_t style,
                    void (ModalDialog::*action)(), const char* captionKey);
    void act(std::int32_t result, zel::core::Callback* callback, bool ends);
    bool hasButtons() const { return defaultButton_ != nullptr || cancelButton_ != nullptr; }
    HWND dialogWindow() const { return dialog_ != nullptr ? dialog_->GetSafeHwnd() : nullptr; }
    // The content view at (0, 0) with the scaled stored size.
    void fitContentView(double scale);

    Window* window_ = nullptr;             // owned
    WinMfcModalDialog* dialog_ = nullptr;  // owns itself, goes with its window
    bool endsOnDefault_ = true;
    bool endsOnCancel_ = true;
    zel::core::Callback* defaultCallback_ = nullptr;  // owned
    zel::core::Callback* cancelCallback_ = nullptr;   // owned
    Button* defaultButton_ = nullptr;                 // owned
    Button* cancelButton_ = nullptr;                  // owned
    std::int32_t result_ = 0;
    std::string title_;
    zel::aip::Size size_;                      // the content view's, band included
    utils::List<Widget*>* widgets_ = nullptr;  // owned list; the widgets are not owned
    CFont font_;
    int activity_ = 0;
    bool retired_ = false;
};

// Deletes the dialog now or, while its run or one of its actions is on the stack, ends
// the run and deletes it when that unwinds (a button's callback may destroy its own
// dialog). Nothing for null.
void retire(ModalDialog* dialog);

}  // namespace zel::pui
