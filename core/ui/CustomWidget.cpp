/*
 * Implements the owner-drawn widget handle as thin forwarding to the platform custom widget behind
 * it. Each method first recovers that platform widget with platformCustom and does nothing, or
 * returns false, 0, null or an empty value, when there is none. Callback setters hand the platform
 * widget a copy made with cloneCallback. The drag-and-drop members go through the shared helpers
 * in DragDropState, which apply the same null checks.
 */
#include "core/ui/CustomWidget.h"

#include "core/Callback.h"
#include "core/fonts/Font.h"
#include "core/ui/Color.h"
#include "core/ui/Panel.h"
#include "core/ui/detail/DragDropState.h"
#include "zel_pui/Sources/widgets/CustomWidget.h"

namespace zel::core {

namespace {

zel::pui::CustomWidget* platformCustom(const Widget* handle) {
    // dynamic_cast gives null when the underlying platform widget is not a custom widget or when
    // there is none. Every caller below tests that null.
    return dynamic_cast<zel::pui::CustomWidget*>(Widget::impl(handle));
}

// A stored callback of the platform widget, or null for an empty handle.
Callback* stored(const Widget* handle, zel::core::Callback* (zel::pui::CustomWidget::*get)() const) {
    // get is a pointer to one of the platform widget's getters, so a single helper serves every
    // callback getter. The returned callback is not copied.
    const zel::pui::CustomWidget* widget = platformCustom(handle);
    return widget != nullptr ? (widget->*get)() : nullptr;
}

// Gives the platform widget a copy of the callback.
void store(const Widget* handle, void (zel::pui::CustomWidget::*set)(zel::core::Callback*), const Callback& callback) {
    // set is a pointer to a platform setter. No copy is made when the handle is empty.
    if (zel::pui::CustomWidget* widget = platformCustom(handle)) (widget->*set)(cloneCallback(callback));
}

}  // namespace

CustomWidget::CustomWidget() = default;

CustomWidget::CustomWidget(const Rect& frame) {
    // Without the plugin globals no platform widget is made, and the handle stays empty.
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::CustomWidget(*frame.impl()));
}

CustomWidget::CustomWidget(const CustomWidget& other) = default;

CustomWidget::~CustomWidget() = default;

Widget* CustomWidget::clone() const { return cloneAs<CustomWidget>(); }

Widget* CustomWidget::duplicate() const {
    const zel::pui::CustomWidget* source = platformCustom(this);
    // An empty handle yields null, not an empty new handle.
    if (source == nullptr) return nullptr;
    auto* handle = new CustomWidget;
    // The copy comes from the platform type's copy function and is adopted by a fresh handle, so
    // it shares nothing with this one.
    handle->adopt(zel::pui::CustomWidget::CustomWidgetCopy(*source));
    return handle;
}

CustomWidget& CustomWidget::operator=(const CustomWidget& other) {
    // The sharing of the other handle's widget is left to Widget::assign.
    assign(other);
    return *this;
}

void CustomWidget::redraw() {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->redraw();
}

std::int32_t CustomWidget::mouseModifiers() const {
    const zel::pui::CustomWidget* widget = platformCustom(this);
    // Keeps only the four public bits of the platform modifiers. For example, platform bits 1, 4
    // and 16 give 5.
    return widget != nullptr ? widget->modifiers() & (ShiftModifier | AltModifier | ControlModifier | OtherModifier) : 0;
}

bool CustomWidget::mouseLocations(Point& down, Point& current) const {
    const zel::pui::CustomWidget* widget = platformCustom(this);
    if (widget == nullptr) return false;
    zel::aip::Point downPoint, currentPoint;
    zel::aip::Rect frame;
    // The platform call also fills a frame, which is thrown away here.
    widget->mouseInfo(downPoint, currentPoint, frame);
    down = Point(downPoint);
    // The outputs are written only on success; an empty handle leaves them unchanged.
    current = Point(currentPoint);
    return true;
}

bool CustomWidget::mouseInside() const {
    const zel::pui::CustomWidget* widget = platformCustom(this);
    return widget != nullptr && widget->mouseInside();
}

Callback* CustomWidget::mouseEnterCallback() const { return stored(this, &zel::pui::CustomWidget::mouseEnterCallback); }
void CustomWidget::setMouseEnterCallback(const Callback& callback) {
    store(this, &zel::pui::CustomWidget::setMouseEnterCallback, callback);
}
Callback* CustomWidget::mouseMoveCallback() const { return stored(this, &zel::pui::CustomWidget::mouseMoveCallback); }
void CustomWidget::setMouseMoveCallback(const Callback& callback) {
    store(this, &zel::pui::CustomWidget::setMouseMoveCallback, callback);
}
Callback* CustomWidget::mouseExitCallback() const { return stored(this, &zel::pui::CustomWidget::mouseLeaveCallback); }
void CustomWidget::setMouseExitCallback(const Callback& callback) {
    store(this, &zel::pui::CustomWidget::setMouseLeaveCallback, callback);
}
Callback* CustomWidget::mouseDownCallback() const { return stored(this, &zel::pui::CustomWidget::mouseDownCallback); }
void CustomWidget::setMouseDownCallback(const Callback& callback) {
    store(this, &zel::pui::CustomWidget::setMouseDownCallback, callback);
}
Callback* CustomWidget::mouseDragCallback() const { return stored(this, &zel::pui::CustomWidget::mouseDragCallback); }
void CustomWidget::setMouseDragCallback(const Callback& callback) {
    store(this, &zel::pui::CustomWidget::setMouseDragCallback, callback);
}
Callback* CustomWidget::mouseUpCallback() const { return stored(this, &zel::pui::CustomWidget::mouseUpCallback); }
void CustomWidget::setMouseUpCallback(const Callback& callback) {
    store(this, &zel::pui::CustomWidget::setMouseUpCallback, callback);
}
Callback* CustomWidget::drawCallback() const { return stored(this, &zel::pui::CustomWidget::drawCallback); }
void CustomWidget::setDrawCallback(const Callback& callback) {
    store(this, &zel::pui::CustomWidget::setDrawCallback, callback);
}

bool CustomWidget::focusOnClick() const {
    const zel::pui::CustomWidget* widget = platformCustom(this);
    return widget != nullptr && widget->focusOnClick();
}

void CustomWidget::setFocusOnClick(bool focus) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->setFocusOnClick(focus);
}

// Passing platformCustom's result straight on lets the helpers' null checks cover empty handles.
bool CustomWidget::draggable() const { return widgetDraggable(platformCustom(this)); }

void CustomWidget::setDraggable(bool draggable) { setWidgetDraggable(platformCustom(this), draggable); }

std::string CustomWidget::dragData() const { return widgetDragData(platformCustom(this)); }

void CustomWidget::setDragData(const std::string& data) { setWidgetDragData(platformCustom(this), data); }

bool CustomWidget::acceptsDrops() const { return widgetAcceptsDrops(platformCustom(this)); }

void CustomWidget::setAcceptsDrops(bool accepts) { setWidgetAcceptsDrops(platformCustom(this), accepts); }

Callback* CustomWidget::dragOverCallback() const { return widgetDragOverCallback(platformCustom(this)); }

void CustomWidget::setDragOverCallback(const Callback& callback) {
    setWidgetDragOverCallback(platformCustom(this), callback);
}

Point CustomWidget::dragOverPoint() const { return widgetDragOverPoint(platformCustom(this)); }

Callback* CustomWidget::dropCallback() const { return widgetDropCallback(platformCustom(this)); }

void CustomWidget::setDropCallback(const Callback& callback) { setWidgetDropCallback(platformCustom(this), callback); }

std::string CustomWidget::droppedText() const { return widgetDroppedText(platformCustom(this)); }

Point CustomWidget::dropPoint() const { return widgetDropPoint(platformCustom(this)); }

Panel* CustomWidget::popupPanel() const {
    zel::pui::CustomWidget* widget = platformCustom(this);
    zel::pui::Panel* panel = widget != nullptr ? widget->popupSource() : nullptr;
    // The platform panel is wrapped in a new heap handle that the caller must delete.
    return panel != nullptr ? new Panel(Panel::PanelFromPlatform(panel)) : nullptr;
}

void CustomWidget::setPopupPanel(const Window& panel) {
    zel::pui::CustomWidget* widget = platformCustom(this);
    // When implIfFlagged gives null, the current source stays as it was. Only clearPopupPanel
    // removes it.
    zel::pui::Panel* platform = Window::implIfFlagged(&panel);
    if (widget != nullptr && platform != nullptr) widget->setPopupSource(platform);
}

void CustomWidget::clearPopupPanel() {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->setPopupSource(nullptr);
}

void CustomWidget::showPopup(const Point& at, const Widget* focusWidget) {
    // One platform call toggles the pop-up: it opens at the point, or closes when already open.
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->togglePopup(*at.impl(), Widget::impl(focusWidget));
}

void CustomWidget::closePopup() {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->closePopup();
}

void* CustomWidget::drawContext() const {
    const zel::pui::CustomWidget* widget = platformCustom(this);
    return widget != nullptr ? widget->drawContext() : nullptr;
}

bool CustomWidget::fillsBackground() const {
    const zel::pui::CustomWidget* widget = platformCustom(this);
    return widget != nullptr && widget->fillsBackground();
}

void CustomWidget::setFillsBackground(bool fills) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->setFillsBackground(fills);
}

void CustomWidget::setDrawColor(const Color& color) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->setDrawColor(*color.impl());
}

void CustomWidget::drawLine(const Point& from, const Point& to) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->drawLine(*from.impl(), *to.impl());
}

void CustomWidget::drawRect(const Rect& rect, bool fill) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->drawRect(*rect.impl(), fill);
}

void CustomWidget::drawRoundedRect(const Rect& rect, double radius, bool fill) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->drawRoundedRect(*rect.impl(), radius, fill);
}

void CustomWidget::drawEllipse(const Rect& rect, bool fill) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->drawEllipse(*rect.impl(), fill);
}

void CustomWidget::drawPolygon(const std::vector<Point>& points, bool fill) {
    zel::pui::CustomWidget* widget = platformCustom(this);
    if (widget == nullptr) return;
    // The points are converted in order into platform points, with the capacity reserved up front.
    // The order sets the edges of the outline.
    std::vector<zel::aip::Point> converted;
    converted.reserve(points.size());
    for (const Point& point : points) converted.push_back(*point.impl());
    widget->drawPolygon(converted, fill);
}

// The scale argument is unnamed and never passed on, so the picture is drawn at its own pixel
// size.
void CustomWidget::drawImage(const Point& topLeft, std::uint16_t pngId, double) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->drawImage(*topLeft.impl(), pngId);
}

void CustomWidget::drawText(const Point& topLeft, const std::string& text, const Font& font, double size) {
    if (zel::pui::CustomWidget* widget = platformCustom(this)) widget->drawText(*topLeft.impl(), text, font.impl(), size);
}

}  // namespace zel::core
