/*
 * The constructor lists the dialog in the UI globals and builds its MFC dialog, caption, font and
 * content view; if a host call throws, it undoes all of this. The MFC dialog forwards close and
 * activation messages to the owner's callbacks through runCallback. runCallback counts nesting so
 * that retire() can postpone deletion until the outermost callback returns. release() unhooks the
 * MFC object before destroying its window.
 */
#include "zel_pui/Sources/widgets/FloatingDialog.h"

#include <sdk/ai_user_interface_theme.h>

#include "aip/AppContextScope.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/text/HostText.h"
#include "core/Callback.h"
#include "core/utils/ScopeExit.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/DialogFrame.h"
#include "zel_pui/Sources/ui/HostAppWindow.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

namespace {

constexpr UINT kDialogTemplate = 20;

}  // namespace

BOOL WinMfcFloatingDialog::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const BOOL handled = CDialog::OnWndMsg(message, wParam, lParam, pResult);
    if (owner_ == nullptr) return handled;
    if (message == WM_CLOSE) {
        owner_->runCallback(&FloatingDialog::closeCallback_);
    } else if (message == WM_NCACTIVATE && owner_->isVisible()) {
        owner_->runCallback(wParam != 0 ? &FloatingDialog::activateCallback_ : &FloatingDialog::deactivateCallback_);
    }
    return handled;
}

FloatingDialog::FloatingDialog(const std::string& title, const zel::aip::Size& size)
    : title_(title), size_(size), widgets_(new utils::List<Widget*>) {
    // Without the plug-in globals the dialog has no window, so its methods fall back to the stored
    // title and size.
    if (!zel::aip::globalsExist()) return;
    // Listed before building, so the release() in the catch finds it and removes it.
    uiGlobals()->floatingDialogs.pushBack(this);
    // A host call that throws half-way leaves no listed or half-made dialog behind.
    try {
        build(title, size);
    } catch (...) {
        release();
        throw;
    }
}

void FloatingDialog::build(const std::string& title, const zel::aip::Size& size) {
    holdContextSuite();
    zel::aip::Suite::ensure(kAIUIThemeSuite, kAIUIThemeSuiteVersion, &sAIUITheme);

    HWND parent = hostAppWindow();
    const double scale = windowScaleFactor(parent);
    dialog_ = new WinMfcFloatingDialog(this);
    // On failure the dialog stays windowless; show, hide and setTitle then do nothing.
    if (!dialog_->Create(kDialogTemplate, CWnd::FromHandle(parent))) {
        delete dialog_;  // without a window it cannot delete itself
        dialog_ = nullptr;
        return;
    }
    dialog_->ModifyStyle(0, WS_CAPTION | WS_SYSMENU, SWP_FRAMECHANGED);
    dialog_->SetWindowText(zel::aip::utf8ToWide(title).c_str());

    applyDialogFont(*dialog_, font_);

    window_ = createContentView(dialog_, kFloatingDialogWindow, this);

    // Centring uses the scale read from the parent before creation, and the content view then
    // fills the scaled client area.
    centreOnScreen(*dialog_, size, scale);
    fitContentView(scale);
}

FloatingDialog::~FloatingDialog() { release(); }

void FloatingDialog::release() {
    if (dialog_ != nullptr) {
        // Hidden and unhooked first, so messages sent while the window is destroyed find no owner
        // and run no freed callback.
        dialog_->ShowWindow(SW_HIDE);
        dialog_->forgetOwner();
    }
    if (zel::aip::globalsExist()) uiGlobals()->floatingDialogs.removeAll(this);
    delete widgets_;
    delete closeCallback_;
    delete activateCallback_;
    delete deactivateCallback_;
    delete window_;
    // The dialog object deletes itself with its window; it is not touched afterwards.
    if (dialog_ != nullptr) dialog_->DestroyWindow();
    font_.DeleteObject();
}

HWND FloatingDialog::dialogWindow() const { return dialog_ != nullptr ? dialog_->GetSafeHwnd() : nullptr; }

void FloatingDialog::fitContentView(double scale) {
    if (window_ == nullptr || window_->platformWindow() == nullptr) return;
    window_->platformWindow()->MoveWindow(0, 0, scaledPixels(size_.width, scale), scaledPixels(size_.height, scale),
                                          TRUE);
}

void FloatingDialog::addWidget(Widget* widget) {
    if (widget == nullptr) return;
    // A widget already listed is not listed twice, but it is still handed to the content view.
    if (!widgets_->contains(widget)) widgets_->pushBack(widget);
    if (window_ != nullptr) window_->addWidget(widget);
}

void FloatingDialog::removeWidget(Widget* widget) {
    if (widget == nullptr) return;
    widgets_->removeAll(widget);
    if (window_ != nullptr) window_->removeWidget(widget);
}

void FloatingDialog::setEventCallback(zel::core::Callback* callback) {
    // The same pointer is kept, not deleted; passing null frees the old callback.
    if (closeCallback_ != nullptr && closeCallback_ != callback) delete closeCallback_;
    closeCallback_ = callback;
}

void FloatingDialog::show() {
    if (dialogWindow() != nullptr) dialog_->ShowWindow(SW_SHOW);
}

void FloatingDialog::hide() {
    if (dialogWindow() != nullptr) dialog_->ShowWindow(SW_HIDE);
}

bool FloatingDialog::isVisible() const { return dialogWindow() != nullptr && dialog_->IsWindowVisible(); }

void FloatingDialog::update() {
    if (window_ != nullptr) window_->invalidateWidgets();
}

std::string FloatingDialog::title() const {
    return dialogWindow() != nullptr ? windowTextUtf8(*dialog_) : title_;
}

void FloatingDialog::setTitle(const std::string& title) {
    title_ = title;
    if (dialogWindow() != nullptr) dialog_->SetWindowText(zel::aip::utf8ToWide(title).c_str());
}

zel::aip::Size FloatingDialog::size() const {
    if (dialogWindow() == nullptr) return size_;
    RECT client{};
    GetClientRect(dialogWindow(), &client);
    const double scale = windowScaleFactor(dialog_);
    // Example: a 300 by 200 pixel client area at scale 1.5 reports 200 by about 133.3 points.
    return zel::aip::Size((client.right - client.left) / scale, (client.bottom - client.top) / scale);
}

void FloatingDialog::setSize(const zel::aip::Size& size) {
    size_ = size;
    // Without a window only the stored size changes, and size() then returns it.
    if (dialogWindow() == nullptr) return;
    const double scale = windowScaleFactor(dialog_);
    resizeAroundContent(*dialog_, size, scale);
    fitContentView(scale);
}

void FloatingDialog::runCallback(zel::core::Callback* FloatingDialog::*which) {
    zel::core::Callback* callback = this->*which;
    if (callback == nullptr) return;
    // Example: nested callbacks raise the depth to 2. A retire inside the inner one only marks the
    // dialog; deletion happens when the outer one brings the depth back to 0.
    ++callbackDepth_;
    // A dialog retired inside the callback goes once the callback is done, however it ends.
    const utils::ScopeExit done([this] {
        if (--callbackDepth_ == 0 && retired_) delete this;
    });
    // Declared after the guard, so the host context closes before a retired dialog is deleted.
    const zel::aip::AppContextScope context;
    callback->execute();
}

void FloatingDialog::refreshAll() {
    if (!zel::aip::globalsExist()) return;
    for (FloatingDialog* dialog : uiGlobals()->floatingDialogs) repaintWithTheme(dialog->window());
}

void retire(FloatingDialog* dialog) {
    if (dialog == nullptr) return;
    if (dialog->callbackDepth_ == 0) {
        delete dialog;
        return;
    }
    // Mid-callback the dialog is hidden and unlisted at once, so refreshAll no longer reaches it;
    // runCallback's exit deletes it.
    dialog->retired_ = true;
    dialog->hide();
    if (zel::aip::globalsExist()) uiGlobals()->floatingDialogs.removeAll(dialog);
}

}  // namespace zel::pui
