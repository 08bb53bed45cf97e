// The platform window of a panel, dialog or pop-up: its content view, the MFC child
// window that holds the widget controls and paints the theme background, and the widgets
// placed in it.
#pragma once
#include <afxwin.h>

#include <cstdint>

#include "aip/geo/Rect.h"
#include "core/utils/List.h"
#include "zel_pui/Sources/ui/ContainedWindowProc.h"

namespace zel::pui {

class Widget;

// Window kinds.
enum WindowType : std::int32_t {
    kNoWindowType = 0,
    kPanelWindow = 1,
    kModalDialogWindow = 2,
    kFloatingDialogWindow = 4,
    kBorderlessPanelWindow = -1,
};

class Window;

// Whether widgets in this window take the dialog colours and font (modal and floating
// dialogs); false without a window.
bool isDialogWindow(const Window* window);
// The theme colours' context of widgets in this window: kDialogContext in a dialog, else
// kPanelContext.
int themeContextOf(const Window* window);

// The property of a content view that leads to its window class's object.
constexpr const wchar_t* kWindowIdProperty = L"ZEL_PUI_WINDOW_ID";

class Window {
public:
    explicit Window(CWnd* contentView);
    // Empties and frees the widget list, then destroys the content view's window.
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    virtual CWnd* platformWindow() const { return contentView_; }
    // The content view's window went with a window that owned it, and its object with it.
    void forgetContentView() { contentView_ = nullptr; }
    // The content view's rectangle in screen pixels; empty without a view.
    virtual zel::aip::Rect frame() const;
    // Places the widget (its control is made in the content view) and lists it once. A
    // widget placed in another window leaves that one first; one already placed here is
    // not attached again.
    virtual void addWidget(Widget* widget);
    // Destroys the widget's control window (the widget keeps its MFC object) and unlists it.
    virtual void removeWidget(Widget* widget);
    virtual utils::List<Widget*>* widgets() const { return widgets_; }
    virtual std::int32_t type() const { return type_; }
    // Each listed widget follows a change of the host's theme, in list order.
    virtual void refreshWidgets();
    virtual bool isVisible() const;
    virtual void invalidateWidgets();
    // 2.0, 1.5, 1.25 or 1.0 from the view's DPI alone (the host's scale is not used).
    virtual double scaleFactor() const;

    void setType(std::int32_t type) { type_ = type; }

private:
    utils::List<Widget*>* widgets_;  // owned list; the widgets are not owned
    CWnd* contentView_;
    std::int32_t type_ = kNoWindowType;
};

// The content view: fills the window's client area, paints the theme background and
// parents every widget control.
class WinMfcView : public ContainedWindowProc<CWnd> {
public:
    WinMfcView() = default;
    Window* window() const { return window_; }
    void setWindow(Window* window) { window_ = window; }

protected:
    // The view owns itself: its object goes with its window.
    void PostNcDestroy() override { DeleteAfterDispatch(); }
    // Fills the clip box with the panel background of the theme.
    BOOL OnEraseBkgnd(CDC* dc);
    // A click into a panel or dialog closes the open pop-up panels.
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    Window* window_ = nullptr;
};

// Makes the content view inside `parent`'s client area and its platform window of the
// given kind; `owner` (a panel or dialog object) becomes the view's window property unless
// null. The caller owns the returned window, which owns the view's window.
Window* createContentView(CWnd* parent, std::int32_t type, void* owner);

// What a dialog or pop-up does when the host's theme changes: its content view repaints
// its background (without erasing) and its widgets follow.
void repaintWithTheme(Window* window);

}  // namespace zel::pui
