/*
 * Implements the Label handle by forwarding each call to the platform label behind the widget.
 * That label is found by a dynamic_cast, so an empty handle, or one over another kind of widget,
 * makes getters return defaults and setters do nothing. Image ids, hover flag, drag and drop go
 * through helpers shared with other widgets. Links to a text field, text view or panel hand the
 * platform label the platform object behind the given handle.
 */
#include "core/ui/Label.h"

#include "core/Callback.h"
#include "core/ui/Panel.h"
#include "core/ui/TextField.h"
#include "core/ui/TextView.h"
#include "core/ui/detail/DragDropState.h"
#include "core/ui/detail/ImageIDRecords.h"
#include "core/ui/detail/TextEntryHandle.h"
#include "core/ui/detail/TextJustification.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/TextField.h"
#include "zel_pui/Sources/widgets/TextView.h"

namespace zel::core {

namespace {

// Null when the widget is missing or is not a platform Label.
zel::pui::Label* platformLabel(const Widget* handle) { return dynamic_cast<zel::pui::Label*>(Widget::impl(handle)); }

}  // namespace

Label::Label() = default;

Label::Label(const Point& origin, const std::string& text, double width) {
    // Without plugin globals the handle stays empty.
    if (!pluginGlobalsExist()) return;
    adopt(new zel::pui::Label(*origin.impl(), width, text));
}

Label::Label(const Rect& frame, const ImageWithRolloverIDs& ids) {
    if (!pluginGlobalsExist()) return;
    // A picture label starts with hover highlight 0.
    adopt(new zel::pui::Label(*frame.impl(), pngRecord(ids, 0)));
}

Label::Label(const Label& other) = default;

Label::~Label() = default;

Widget* Label::clone() const { return cloneAs<Label>(); }

Widget* Label::duplicate() const { return duplicateAs<Label, zel::pui::Label>(); }

Label& Label::operator=(const Label& other) {
    assign(other);
    return *this;
}

std::string Label::text() const {
    zel::pui::Label* label = platformLabel(this);
    return label != nullptr ? label->text() : std::string();
}

void Label::setText(const std::string& text) {
    if (zel::pui::Label* label = platformLabel(this)) label->setText(text);
}

std::int32_t Label::justification() const {
    const zel::pui::Label* label = platformLabel(this);
    // Converts the platform code to the public one; 0 when there is no label.
    return label != nullptr ? publicJustification(label->justification()) : 0;
}

void Label::setJustification(std::int32_t justification) {
    if (zel::pui::Label* label = platformLabel(this)) label->setJustification(platformJustification(justification));
}

bool Label::bold() const {
    const zel::pui::Label* label = platformLabel(this);
    return label != nullptr && label->bold();
}

void Label::setBold(bool bold) {
    if (zel::pui::Label* label = platformLabel(this)) label->setBold(bold);
}

bool Label::italic() const {
    const zel::pui::Label* label = platformLabel(this);
    return label != nullptr && label->italic();
}

void Label::setItalic(bool italic) {
    if (zel::pui::Label* label = platformLabel(this)) label->setItalic(italic);
}

namespace {

// Any style outside these three is treated as no style.
bool knownStyle(std::int32_t style) {
    return style == Label::RectangleStyle || style == Label::RoundedRectangleStyle || style == Label::PillStyle;
}

}  // namespace

std::int32_t Label::style() const {
    const zel::pui::Label* label = platformLabel(this);
    if (label == nullptr || !knownStyle(label->style())) return NoStyle;
    return label->style();
}

void Label::setStyle(std::int32_t style) {
    // An unknown style is stored as NoStyle. For example, setStyle(99) leaves the label with
    // NoStyle.
    if (zel::pui::Label* label = platformLabel(this)) label->setStyle(knownStyle(style) ? style : NoStyle);
}

void Label::styleColors(Color& light, Color& dark) const {
    const zel::pui::Label* label = platformLabel(this);
    // Both colors are left untouched when there is no label.
    if (label == nullptr) return;
    zel::aip::Color lightImpl, darkImpl;
    label->styleColors(lightImpl, darkImpl);
    light = Color(lightImpl);
    dark = Color(darkImpl);
}

void Label::setStyleColors(const Color& light, const Color& dark) {
    if (zel::pui::Label* label = platformLabel(this)) label->setStyleColors(*light.impl(), *dark.impl());
}

bool Label::textColors(Color& light, Color& dark) const {
    const zel::pui::Label* label = platformLabel(this);
    // Both colors are left untouched when there is no label.
    if (label == nullptr) return false;
    zel::aip::Color lightImpl, darkImpl;  // opaque black when none are set
    const bool set = label->textColors(lightImpl, darkImpl);
    light = Color(lightImpl);
    dark = Color(darkImpl);
    return set;
}

void Label::setTextColors(const Color& light, const Color& dark) {
    if (zel::pui::Label* label = platformLabel(this)) label->setTextColors(*light.impl(), *dark.impl());
}

TextField* Label::linkedTextField() const {
    const zel::pui::Label* label = platformLabel(this);
    // Null when no field is linked or no handle is found for it.
    return label != nullptr ? handleOf<TextField>(dynamic_cast<zel::pui::Widget*>(label->linkedTextField())) : nullptr;
}

void Label::setLinkedTextField(const TextField& field) {
    zel::pui::Label* label = platformLabel(this);
    auto* platform = dynamic_cast<zel::pui::TextField*>(Widget::impl(&field));
    // A handle that is not over a platform text field is ignored, and any existing link stays.
    if (label != nullptr && platform != nullptr) label->setLinkedTextField(platform);
}

void Label::unlinkTextField() {
    if (zel::pui::Label* label = platformLabel(this)) label->setLinkedTextField(nullptr);
}

TextView* Label::linkedTextView() const {
    const zel::pui::Label* label = platformLabel(this);
    return label != nullptr ? handleOf<TextView>(dynamic_cast<zel::pui::Widget*>(label->linkedTextView())) : nullptr;
}

void Label::setLinkedTextView(const TextView& view) {
    zel::pui::Label* label = platformLabel(this);
    auto* platform = dynamic_cast<zel::pui::TextView*>(Widget::impl(&view));
    if (label != nullptr && platform != nullptr) label->setLinkedTextView(platform);
}

void Label::unlinkTextView() {
    if (zel::pui::Label* label = platformLabel(this)) label->setLinkedTextView(nullptr);
}

Panel* Label::linkedPanel() const {
    zel::pui::Label* label = platformLabel(this);
    zel::pui::Panel* panel = label != nullptr ? label->linkedPanel() : nullptr;
    // Each call allocates a new Panel handle over the same platform panel.
    return panel != nullptr ? new Panel(Panel::PanelFromPlatform(panel)) : nullptr;
}

void Label::setLinkedPanel(const Window& panel) {
    zel::pui::Label* label = platformLabel(this);
    // The link is made only when implIfFlagged yields a platform panel; otherwise any existing
    // link stays.
    zel::pui::Panel* platform = Window::implIfFlagged(&panel);
    if (label != nullptr && platform != nullptr) label->setLinkedPanel(platform);
}

void Label::unlinkPanel() {
    if (zel::pui::Label* label = platformLabel(this)) label->setLinkedPanel(nullptr);
}

void Label::click() {
    if (zel::pui::Label* label = platformLabel(this)) label->click();
}

Callback* Label::clickCallback() const {
    const zel::pui::Label* label = platformLabel(this);
    return label != nullptr ? label->clickCallback() : nullptr;
}

void Label::setClickCallback(const Callback& callback) {
    // The label is given the result of cloneCallback rather than the caller's object.
    if (zel::pui::Label* label = platformLabel(this)) label->setClickCallback(cloneCallback(callback));
}

void Label::doubleClick() {
    if (zel::pui::Label* label = platformLabel(this)) label->doubleClick();
}

Callback* Label::doubleClickCallback() const {
    const zel::pui::Label* label = platformLabel(this);
    return label != nullptr ? label->doubleClickCallback() : nullptr;
}

void Label::setDoubleClickCallback(const Callback& callback) {
    if (zel::pui::Label* label = platformLabel(this)) label->setDoubleClickCallback(cloneCallback(callback));
}

ImageWithRolloverIDs Label::imageIDs() const { return widgetImageIDs(platformLabel(this)); }

void Label::setImageIDs(const ImageWithRolloverIDs& ids) { setWidgetImageIDs(platformLabel(this), ids); }

SVGWithRolloverIDs Label::svgIDs() const { return widgetSVGIDs(platformLabel(this)); }

void Label::setSVGIDs(const SVGWithRolloverIDs& ids) { setWidgetSVGIDs(platformLabel(this), ids); }

bool Label::imageFlag() const { return widgetImageFlag(platformLabel(this)); }

// Sets the hover highlight on both the PNG and the SVG ids.
void Label::setImageFlag(bool flag) { setWidgetImageFlag(platformLabel(this), flag); }

bool Label::draggable() const { return widgetDraggable(platformLabel(this)); }

void Label::setDraggable(bool draggable) { setWidgetDraggable(platformLabel(this), draggable); }

std::string Label::dragData() const { return widgetDragData(platformLabel(this)); }

void Label::setDragData(const std::string& data) { setWidgetDragData(platformLabel(this), data); }

bool Label::acceptsDrops() const { return widgetAcceptsDrops(platformLabel(this)); }

void Label::setAcceptsDrops(bool accepts) { setWidgetAcceptsDrops(platformLabel(this), accepts); }

Callback* Label::dropCallback() const { return widgetDropCallback(platformLabel(this)); }

void Label::setDropCallback(const Callback& callback) { setWidgetDropCallback(platformLabel(this), callback); }

std::string Label::droppedText() const { return widgetDroppedText(platformLabel(this)); }

Point Label::dropPoint() const { return widgetDropPoint(platformLabel(this)); }

}  // namespace zel::core
