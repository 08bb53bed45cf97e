// A modeless dialog of the client's widgets that floats over the host's windows: a
// top-level window with a caption and a close box, owned by the host's main window,
// sized in points at the UI scale and centred on the screen when built. Every dialog
// that exists is listed in the UI globals, so a theme change can repaint it.
#pragma once
#include <afxwin.h>

#include <string>

#include "aip/geo/Size.h"
#include "core/utils/List.h"
#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::core { class Callback; }

namespace zel::pui {

class FloatingDialog;
class Widget;
class Window;

// The top-level MFC dialog, built on dialog template 20. After the default handling of
// WM_CLOSE (which hides it through OnCancel) it runs the owner's close callback; on
// WM_NCACTIVATE while visible, the activate or deactivate callback.
class WinMfcFloatingDialog : public ContainedWindowProc<CDialog> {
public:
    explicit WinMfcFloatingDialog(FloatingDialog* owner) : owner_(owner) {}
    // The owner is going away: later messages run nothing.
    void forgetOwner() { owner_ = nullptr; }

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // The dialog owns itself: its object goes with its window.
    void PostNcDestroy() override { DeleteAfterDispatch(); }

private:
    FloatingDialog* owner_;  // not owned
};

class FloatingDialog {
public:
    // Built hidden; without the plug-in globals only the fields are set.
    FloatingDialog(const std::string& title, const zel::aip::Size& size);
    virtual ~FloatingDialog();
    FloatingDialog(const FloatingDialog&) = delete;
    FloatingDialog& operator=(const FloatingDialog&) = delete;

    // The dialog's platform window, or null while it has none.
    Window* window() const { return window_; }

    // Lists the widget once and places it in the content view.
    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    // The close callback, still owned by the dialog.
    zel::core::Callback* eventCallback() const { return closeCallback_; }
    // Takes ownership; the replaced callback is deleted unless it is the same one.
    void setEventCallback(zel::core::Callback* callback);
    zel::core::Callback* activateCallback() const { return activateCallback_; }
    zel::core::Callback* deactivateCallback() const { return deactivateCallback_; }
    void show();
    void hide();
    bool isVisible() const;
    // Repaints every widget.
    void update();
    // The window's own text while the window exists, else the title last set.
    std::string title() const;
    void setTitle(const std::string& title);
    // The content size in points: the client area at the dialog's scale while the window
    // exists, else the size last set.
    zel::aip::Size size() const;
    // Keeps the top-left corner; the frame grows around the scaled content size.
    void setSize(const zel::aip::Size& size);

    // After a change of the host's theme: every open dialog repaints its background and
    // its widgets follow. Nothing without the framework's globals.
    static void refreshAll();

private:
    friend class WinMfcFloatingDialog;
    friend void retire(FloatingDialog* dialog);

    // Runs one of the dialog's callbacks from its window's messages, in a host
    // application context. A callback may destroy this dialog (retire()): it is deleted
    // when the callback returns.
    void runCallback(zel::core::Callback* FloatingDialog::*which);

    // The dialog window, its font and content view, centred on the screen.
    void build(const std::string& title, const zel::aip::Size& size);
    // Leaves the list of open dialogs and lets go of everything the dialog holds.
    void release();

    HWND dialogWindow() const;
    // The content view at (0, 0) with the scaled content size.
    void fitContentView(double scale);

    Window* window_ = nullptr;  // owned
    WinMfcFloatingDialog* dialog_ = nullptr;  // owns itself, goes with its window
    std::string title_;
    zel::aip::Size size_;
    utils::List<Widget*>* widgets_;  // owned list; the widgets are not owned
    zel::core::Callback* closeCallback_ = nullptr;
    zel::core::Callback* activateCallback_ = nullptr;
    zel::core::Callback* deactivateCallback_ = nullptr;
    CFont font_;
    int callbackDepth_ = 0;
    bool retired_ = false;
};

// Deletes the dialog now or, while one of its callbacks runs, hides it and deletes it
// when that callback returns. Nothing for null.
void retire(FloatingDialog* dialog);

}  // namespace zel::pui
