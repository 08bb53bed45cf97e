/*
 * Public push-button handle that forwards every call to a platform button found by dynamic_cast,
 * so an empty handle returns "", 0 or null and ignores setters. Callbacks handed in are cloned
 * before the platform button takes them. The style numbers of the public enum are translated to
 * the platform's in both directions. Image and SVG ids go through the shared image-id helpers.
 */
#include "core/ui/Button.h"

#include "core/Callback.h"
#include "core/ui/detail/ImageIDRecords.h"
#include "zel_pui/Sources/widgets/Button.h"

namespace zel::core {

namespace {

zel::pui::Button* platformButton(const Widget* handle) {
    return dynamic_cast<zel::pui::Button*>(Widget::impl(handle));
}

// Hands the platform button the result of cloneCallback rather than the caller's own object.
Callback* heapClone(const Callback& callback) { return cloneCallback(callback); }

}  // namespace

Button::Button() = default;

Button::Button(const Point& origin, const std::string& caption, double width) {
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::Button(*origin.impl(), width, caption, nullptr));
}

Button::Button(const Rect& frame, const ImageWithRolloverIDs& ids) {
    if (!pluginGlobalsExist()) return;
    adopt(zel::pui::Button::ButtonWithImages(*frame.impl(), pngRecord(ids, 0), nullptr));
}

Button::Button(const Button& other) = default;

Button::~Button() = default;

Widget* Button::clone() const { return cloneAs<Button>(); }

// Null for an empty handle. Otherwise a new heap handle, referenced by nothing else, adopts a
// platform copy of this button.
Widget* Button::duplicate() const {
    const zel::pui::Button* source = platformButton(this);
    if (source == nullptr) return nullptr;
    auto* handle = new Button;
    handle->adopt(zel::pui::Button::ButtonCopy(*source));
    return handle;
}

Button& Button::operator=(const Button& other) {
    assign(other);
    return *this;
}

std::string Button::text() const {
    zel::pui::Button* button = platformButton(this);
    return button != nullptr ? button->text() : std::string();
}

void Button::setText(const std::string& text) {
    if (zel::pui::Button* button = platformButton(this)) button->setText(text);
}

std::int32_t Button::style() const {
    const zel::pui::Button* button = platformButton(this);
    if (button == nullptr) return 0;
    // Maps platform styles to 10, 20 or 30. A platform style outside those three reads as 0, the
    // same as an empty handle.
    switch (button->style()) {
        case zel::pui::Button::CancelStyle: return CancelStyle;
        case zel::pui::Button::DefaultStyle: return DefaultStyle;
        case zel::pui::Button::NormalStyle: return NormalStyle;
        default: return 0;
    }
}

void Button::setStyle(std::int32_t style) {
    zel::pui::Button* button = platformButton(this);
    if (button == nullptr) return;
    // Only 10 and 20 pick the cancel and default styles; any other number, for example 0 or 5,
    // falls to the normal style.
    button->setStyle(style == CancelStyle    ? zel::pui::Button::CancelStyle
                     : style == DefaultStyle ? zel::pui::Button::DefaultStyle
                                             : zel::pui::Button::NormalStyle);
}

void Button::click() {
    if (zel::pui::Button* button = platformButton(this)) button->click();
}

// The pointer comes from the platform button, which keeps it; null for an empty handle.
Callback* Button::clickCallback() const {
    const zel::pui::Button* button = platformButton(this);
    return button != nullptr ? button->clickCallback() : nullptr;
}

void Button::setClickCallback(const Callback& callback) {
    if (zel::pui::Button* button = platformButton(this)) button->setClickCallback(heapClone(callback));
}

void Button::doubleClick() {
    if (zel::pui::Button* button = platformButton(this)) button->doubleClick();
}

Callback* Button::doubleClickCallback() const {
    const zel::pui::Button* button = platformButton(this);
    return button != nullptr ? button->doubleClickCallback() : nullptr;
}

void Button::setDoubleClickCallback(const Callback& callback) {
    if (zel::pui::Button* button = platformButton(this)) button->setDoubleClickCallback(heapClone(callback));
}

// The image and SVG accessors pass the platform button, or null for an empty handle, to the shared
// image-id helpers.
ImageWithRolloverIDs Button::imageIDs() const { return widgetImageIDs(platformButton(this)); }

void Button::setImageIDs(const ImageWithRolloverIDs& ids) { setWidgetImageIDs(platformButton(this), ids); }

SVGWithRolloverIDs Button::svgIDs() const { return widgetSVGIDs(platformButton(this)); }

void Button::setSVGIDs(const SVGWithRolloverIDs& ids) { setWidgetSVGIDs(platformButton(this), ids); }

bool Button::imageFlag() const { return widgetImageFlag(platformButton(this)); }

void Button::setImageFlag(bool flag) { setWidgetImageFlag(platformButton(this), flag); }

}  // namespace zel::core
