/*
 * Widget keeps every property in its own fields first: controlRect_ in points with the adjustment,
 * text_, enabled_, visible_ and tooltip_. Each setter stores the value and forwards it only when
 * the control has an HWND, and the getters read the live control when there is one. Points become
 * pixels by multiplying by the window's UI scale and rounding half away from zero, and pixels
 * become points by dividing. attachToWindow replays the stored state after a subclass has created
 * its control. EventScope and retire defer deleting a widget while one of its events is still
 * running.
 */
#include "zel_pui/Sources/widgets/Widget.h"

#include <sdk/ai_error.h>

#include <vector>

#include "aip/Illustrator.h"
#include "aip/PluginGlobals.h"
#include "aip/Suite.h"
#include "aip/text/HostText.h"
#include "core/geo/math/Numeric.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/HostAppWindow.h"
#include "zel_pui/Sources/ui/WindowScale.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/FlagRaise.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/WidgetIds.h"
#include "zel_pui/Sources/widgets/WinMfcTooltip.h"

namespace zel::pui {

namespace {

// Example: 10.25 points at scale 1.5 is 15.375, which rounds to 15 pixels.
std::int64_t pixels(double points, double scale) { return zel::geo::roundHalfAwayFromZero(points * scale); }

// The control's rectangle in its parent's client pixels.
RECT controlRectInParent(CWnd* control) {
    RECT rect{};
    control->GetWindowRect(&rect);
    // GetWindowRect gives screen coordinates; a RECT's two corners are mapped as two POINTs into
    // the parent's client area.
    MapWindowPoints(nullptr, GetParent(control->GetSafeHwnd()), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

Widget::Widget(std::int32_t type, const zel::aip::Rect& frame, const std::string& text)
    : type_(type), controlRect_(frame), text_(text), tooltips_(new utils::List<_TooltipDataWin*>) {
    holdContextSuite();
}

Widget::~Widget() {
    // Each record is freed or, while its timer callback exists, left to that callback.
    for (_TooltipDataWin* record : *tooltips_) releaseTooltipRecord(record);
    delete tooltips_;
    if (platformWindow_ != nullptr) {
        // The control may be inside one of its own messages: its object goes when that returns.
        platformWindow_->DestroyWindow();
        platformWindow_->DeleteAfterDispatch();
        platformWindow_ = nullptr;
    }
    // The id goes back so a later widget can take it.
    releaseWidgetId(controlId_);
    if (tabOrder_ != nullptr) {
        // The tab order drops this widget so it keeps no pointer to a deleted object.
        tabOrder_->forget(this);
        tabOrder_ = nullptr;
    }
    // The shared tooltip window stops referring to this widget.
    if (WinMfcTooltip* shared = WinMfcTooltip::shared(); shared != nullptr && shared->widget() == this)
        shared->setWidget(nullptr);
}

std::int16_t Widget::ensureId() {
    // Zero means no id yet; a zero returned while every id is taken is retried on the next call.
    if (controlId_ == 0) controlId_ = takeWidgetId();
    return controlId_;
}

double Widget::uiScale(Window* window) const {
    if (window == nullptr) return 1.0;
    // A null argument gives 1.0 even when the widget has its own window; otherwise the own window
    // is used before the argument.
    return windowScaleFactor((window_ != nullptr ? window_ : window)->platformWindow());
}

zel::aip::Rect Widget::frame() const {
    if (window_ == nullptr || platformWindow_ == nullptr || platformWindow_->GetSafeHwnd() == nullptr)
        return zel::aip::Rect(controlRect_ - frameAdjustment_);
    const double scale = uiScale(window_);
    const zel::aip::Rect pixelsRect(controlRectInParent(platformWindow_));
    // Each pixel value is divided by the scale and rounded: 23 pixels at scale 1.5 is 15.33,
    // giving 15 points.
    const zel::aip::Rect points(double(zel::geo::roundHalfAwayFromZero(pixelsRect.origin.x / scale)),
                                double(zel::geo::roundHalfAwayFromZero(pixelsRect.origin.y / scale)),
                                double(zel::geo::roundHalfAwayFromZero(pixelsRect.size.width / scale)),
                                double(zel::geo::roundHalfAwayFromZero(pixelsRect.size.height / scale)));
    return zel::aip::Rect(points - frameAdjustment_);
}

zel::aip::Rect Widget::frameInWindow(Window* window) const {
    Window* target = window != nullptr ? window : window_;
    if (target == nullptr || platformWindow_ == nullptr || platformWindow_->GetSafeHwnd() == nullptr)
        return controlRect_;
    const double scale = uiScale(target);
    const zel::aip::Rect pixelsRect(controlRectInParent(platformWindow_));
    // Unrounded: 23 pixels at scale 1.5 gives 15.333 points.
    return zel::aip::Rect(pixelsRect.origin.x / scale, pixelsRect.origin.y / scale, pixelsRect.size.width / scale,
                          pixelsRect.size.height / scale);
}

void Widget::setFrame(const zel::aip::Rect& frame) {
    // Stored first, so the frame survives without a control and attach can replay it.
    controlRect_ = frame + frameAdjustment_;
    if (window_ == nullptr || platformWindow_ == nullptr || platformWindow_->GetSafeHwnd() == nullptr) return;
    const double scale = uiScale(window_);
    // Origin and size are each rounded on their own: a 10.25-point width at scale 1.5 moves to 15
    // pixels.
    platformWindow_->MoveWindow(int(pixels(controlRect_.origin.x, scale)), int(pixels(controlRect_.origin.y, scale)),
                                int(pixels(controlRect_.size.width, scale)),
                                int(pixels(controlRect_.size.height, scale)), TRUE);
}

void Widget::offset(double dx, double dy) {
    // When placed, frame() is rounded from pixels, so the offset starts from the rounded position.
    zel::aip::Rect moved = frame();
    moved.origin.x += dx;
    moved.origin.y += dy;
    setFrame(moved);
}

void Widget::setOrigin(const zel::aip::Point& origin) {
    zel::aip::Rect moved = frame();
    moved.origin = origin;
    setFrame(moved);
}

void Widget::setSize(const zel::aip::Size& size) {
    zel::aip::Rect resized = frame();
    resized.size = size;
    setFrame(resized);
}

void Widget::setWidth(double width) {
    zel::aip::Rect resized = frame();
    resized.size.width = width;
    setFrame(resized);
}

void Widget::setHeight(double height) {
    zel::aip::Rect resized = frame();
    resized.size.height = height;
    setFrame(resized);
}

// ownerThread_ is set by the base attach; before that it is 0.
bool Widget::onOwnerThread() const { return ownerThread_ == GetCurrentThreadId(); }

std::string Widget::text() {
    // Without a control, or on another thread, the text last stored or read is returned.
    if (platformWindow_ == nullptr || platformWindow_->GetSafeHwnd() == nullptr || !onOwnerThread()) return text_;
    const int length = platformWindow_->GetWindowTextLength();
    // One extra element for the terminator; the buffer starts zero-filled.
    std::vector<wchar_t> buffer(std::size_t(length) + 1, L'\0');
    platformWindow_->GetWindowText(buffer.data(), length + 1);
    // Painting reads the text, and nothing may leave a window procedure: a conversion the
    // host refuses keeps the text last read.
    try {
        text_ = zel::aip::wideToUtf8(std::wstring(buffer.data()));
    } catch (const ai::Error&) {
    }
    return text_;
}

void Widget::setText(const std::string& text) {
    text_ = text;
    // Without plug-in globals, only text_ changes; attach replays it later.
    PluginGlobals* globals = zel::aip::globalsExist() ? uiGlobals() : nullptr;
    if (globals == nullptr || platformWindow_ == nullptr || platformWindow_->GetSafeHwnd() == nullptr ||
        window_ == nullptr)
        return;
    // The notifications of a text set by code reach no client callback.
    const FlagRaise quietText(globals->suppressTextChange);
    const FlagRaise quietValue(globals->suppressValueChange);
    platformWindow_->SetWindowText(zel::aip::utf8ToWide(text).c_str());
}

bool Widget::enabled() const {
    // A live control's state takes precedence over enabled_.
    if (platformWindow_ != nullptr && platformWindow_->GetSafeHwnd() != nullptr)
        return platformWindow_->IsWindowEnabled() != FALSE;
    return enabled_;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (platformWindow_ == nullptr || platformWindow_->GetSafeHwnd() == nullptr) return;
    platformWindow_->EnableWindow(enabled ? TRUE : FALSE);
    // The whole control is repainted without erasing, so it can draw its enabled state.
    platformWindow_->Invalidate(FALSE);
}

bool Widget::visible() const {
    if (platformWindow_ != nullptr && platformWindow_->GetSafeHwnd() != nullptr)
        return (platformWindow_->GetStyle() & WS_VISIBLE) != 0;
    return visible_;
}

void Widget::setVisible(bool visible) {
    visible_ = visible;
    if (platformWindow_ == nullptr || platformWindow_->GetSafeHwnd() == nullptr) return;
    // SW_SHOWNOACTIVATE shows the control without activating it.
    platformWindow_->ShowWindow(visible ? SW_SHOWNOACTIVATE : SW_HIDE);
}

bool Widget::hasFocus() const {
    // True only when the control's own HWND holds the focus.
    return platformWindow_ != nullptr && platformWindow_->GetSafeHwnd() != nullptr &&
           GetFocus() == platformWindow_->GetSafeHwnd();
}

void Widget::focus() {
    if (platformWindow_ != nullptr && platformWindow_->GetSafeHwnd() != nullptr) platformWindow_->SetFocus();
}

void Widget::blur() {
    HWND app = hostAppWindow();
    if (app == nullptr) return;
    if (CWnd* window = CWnd::FromHandle(app)) window->SetFocus();
}

void Widget::attachPlainControl(CWnd* control, Window* window) {
    // Any earlier control object is replaced.
    delete platformWindow_;
    platformWindow_ = control;
    // The new control has no HWND yet, so this is the stored rectangle in points; the base attach
    // then moves it to scaled pixels.
    const AIRect edges = frameInWindow(window).asAIRect();
    const RECT rect{edges.left, edges.top, edges.right, edges.bottom};
    control->CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, window->platformWindow(),
                      static_cast<UINT>(ensureId()));
    // updateFont returns at once unless window_ is set, which setWindow does before attaching.
    updateFont();
    Widget::attachToWindow(window);
    // Set only after the base attach has replayed the stored state.
    controlCreated_ = true;
}

void Widget::invalidate() {
    if (platformWindow_ != nullptr && platformWindow_->GetSafeHwnd() != nullptr) platformWindow_->Invalidate(FALSE);
}

bool largeFontOverride(bool& large) {
    if (!zel::aip::globalsExist()) return false;
    const PluginGlobals* globals = uiGlobals();
    large = globals->largeFont;
    return globals->largeFontOverride;
}

double Widget::fontSize() const {
    const bool dialog = isDialogWindow(window_);
    bool large = false;
    if (!largeFontOverride(large)) {
        zel::aip::Illustrator* app = zel::aip::Illustrator::instance();
        const std::int32_t language = app != nullptr ? app->uiLanguage() : 0;
        // Without the override, UI language codes 8, 9 and 10 pick the large font; no application
        // gives code 0 and the small font.
        large = language == 8 || language == 9 || language == 10;
    }
    // Example: a dialog with the large font gets 10 points.
    if (dialog) return large ? 10 : 9;
    return large ? 8 : 7;
}

// A control DC, not BeginPaint: outside WM_PAINT that would validate the control and
// lose its pending repaint.
void Widget::updateFont() {
    if (window_ == nullptr || platformWindow_ == nullptr || platformWindow_->GetSafeHwnd() == nullptr) return;
    HWND control = platformWindow_->GetSafeHwnd();
    // Only the DPI is needed, so the DC is released at once.
    HDC dc = GetDC(control);
    const int dpi = scaledDpi(dc);
    ReleaseDC(control, dc);
    LOGFONTW face{};
    // A negative height selects by character height: 9 points at 144 DPI is MulDiv(9, 144, 72) =
    // 18, so -18. fontSize is cut to an int.
    face.lfHeight = -MulDiv(int(fontSize()), dpi, 72);
    face.lfWeight = FW_NORMAL;
    face.lfCharSet = DEFAULT_CHARSET;
    wcscpy(face.lfFaceName, L"Tahoma");
    // font_ lives as long as the widget, so the control's font handle stays valid; the previous
    // font is dropped first.
    font_.DeleteObject();
    font_.CreateFontIndirect(&face);
    platformWindow_->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(HFONT(font_)), TRUE);
}

void Widget::setWindow(Window* window) {
    if (window == nullptr) return;
    // window_ is set before attaching so the attach and updateFont see it.
    window_ = window;
    attachToWindow(window);
}

void Widget::detachedFromWindow(Window* window) {
    controlCreated_ = false;
    // window_ is cleared only when the detaching window is its own.
    if (window == window_) window_ = nullptr;
}

void Widget::attachToWindow(Window* window) {
    // One shared tooltip window, made on the first attach of any widget.
    if (WinMfcTooltip::shared() == nullptr) WinMfcTooltip::createShared(hostAppWindow());
    ownerThread_ = GetCurrentThreadId();
    // The owner thread is recorded even for a null window.
    if (window == nullptr) return;
    if (platformWindow_ != nullptr && platformWindow_->GetSafeHwnd() != nullptr)
        SetPropW(platformWindow_->GetSafeHwnd(), kWidgetIdProperty, this);
    setText(text_);
    // The adjustment is removed because setFrame adds it back.
    setFrame(controlRect_ - frameAdjustment_);
    setEnabled(enabled_);
    setVisible(visible_);
    setTooltip(tooltip_);
}

Widget::EventScope::EventScope(Widget* widget) : widget_(widget) {
    // Nested events on one widget each add one.
    if (widget_ != nullptr) ++widget_->eventDepth_;
}

Widget::EventScope::~EventScope() {
    // Only the outermost scope deletes a retired widget; the widget must not be used after that.
    if (widget_ != nullptr && --widget_->eventDepth_ == 0 && widget_->retired_) delete widget_;
}

void retire(Widget* widget) {
    if (widget == nullptr) return;
    // With no event running, it is deleted at once.
    if (widget->eventDepth_ == 0) {
        delete widget;
        return;
    }
    // Marked and removed from its window; the outermost EventScope deletes it.
    widget->retired_ = true;
    if (widget->window_ != nullptr) widget->window_->removeWidget(widget);
}

}  // namespace zel::pui
