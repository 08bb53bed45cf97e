/*
 * Builds the single-line field on a borderless edit control. Through frameAdjustment_, the field's
 * frame is two points larger than clients ask for. attachToWindow takes that adjustment off, sets
 * the one for the window, and creates a new control that replaces any earlier one, so a field may
 * be placed again. Until controlCreated_ is set, lineText reads the text saved at placing.
 * setLastKey stores the typed key before its events, and forgetLastKey clears it.
 */
#include "zel_pui/Sources/widgets/TextField.h"

#include "aip/PluginGlobals.h"
#include "aip/text/HostText.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ControlRect.h"
#include "zel_pui/Sources/widgets/FlagRaise.h"
#include "zel_pui/Sources/widgets/Label.h"
#include "zel_pui/Sources/widgets/TextEntry.h"
#include "zel_pui/Sources/widgets/WinMfcTextField.h"

namespace zel::pui {

namespace {

constexpr double kFieldHeight = 20.0;
const zel::aip::Rect kAdjustment(0.0, 0.0, 2.0, 2.0);
// Dialogs use a larger font: their fields are this much taller.
constexpr double kDialogExtraHeight = 3.0;

bool inDialog(const Window* window) {
    return window->type() == kModalDialogWindow || window->type() == kFloatingDialogWindow;
}

// Left is the edit control's default, so only centre and right add a style. ES_AUTOHSCROLL lets
// one line scroll past the control's width as it is typed.
DWORD fieldStyle(std::int32_t justification) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
    if (justification == TextWidget::kCentre) style |= ES_CENTER;
    if (justification == TextWidget::kRight) style |= ES_RIGHT;
    return style;
}

}  // namespace

TextField::TextField(const zel::aip::Point& origin, double width, const std::string& text)
    : Widget(kTextFieldType, zel::aip::Rect(origin.x, origin.y, width + 2.0, kFieldHeight), text) {
    frameAdjustment_ = kAdjustment;
    setText(text);
}

TextField::TextField(const TextField& source)
    : Widget(kTextFieldType, source.frameInWindow(nullptr), const_cast<TextField&>(source).text()) {
    frameAdjustment_ = source.frameAdjustment_;
    setText(const_cast<TextField&>(source).text());
    if (zel::core::Callback* callback = source.valueChangingCallback()) setValueChangingCallback(callback->clone());
    if (zel::core::Callback* callback = source.valueChangedCallback()) setValueChangedCallback(callback->clone());
    if (zel::core::Callback* callback = source.dragOverCallback()) setDragOverCallback(callback->clone());
    if (zel::core::Callback* callback = source.dropCallback()) setDropCallback(callback->clone());
}

TextField::~TextField() {
    if (Label* label = backLink()) label->setLinkedTextField(nullptr);
}

void TextField::attachToWindow(Window* window) {
    // Without the globals or a window nothing changes: no control is made and controlCreated_
    // keeps its value.
    if (!zel::aip::globalsExist() || uiGlobals() == nullptr || window == nullptr) return;
    // Read before the new control exists: from then on text() reads the control.
    placedText_ = text();
    // The dialog's extra height belongs to the control alone, so placing the field again
    // (a new justification does) never makes it grow.
    const zel::aip::Rect clientFrame = frameInWindow(nullptr) - frameAdjustment_;
    frameAdjustment_ = kAdjustment;
    if (inDialog(window)) frameAdjustment_.size.height += kDialogExtraHeight;
    setFrame(clientFrame);

    auto* control = new WinMfcTextField(this);
    // A field placed again replaces its control; the old one is deleted only after the new one is
    // allocated.
    delete platformWindow_;
    platformWindow_ = control;
    const RECT rect = roundedControlRect(*this, window);
    control->Create(fieldStyle(justification()), rect, window->platformWindow(), static_cast<UINT>(id()));
    updateFont();
    Widget::attachToWindow(window);

    {
        // The control's text is written while suppressTextChange is raised, so this write is not
        // reported as a change.
        const FlagRaise quiet(uiGlobals()->suppressTextChange);
        control->SetWindowText(zel::aip::utf8ToWide(text()).c_str());
    }
    // Set last: until here lineText still reads placedText_.
    controlCreated_ = true;
}

void TextField::setLinkedLabel(Label* label) {
    if (label != nullptr) {
        label->setLinkedTextField(this);
    } else if (Label* linked = backLink()) {
        linked->setLinkedTextField(nullptr);
    }
}

bool TextField::selection(std::int32_t& start, std::int32_t& length) const {
    return editSelection(*this, start, length);
}

void TextField::setSelection(std::int32_t start, std::int32_t length) { setEditSelection(*this, start, length); }

void TextField::selectAllText() { setEditSelection(*this, 0, kToTheEnd); }

std::string TextField::lineText() { return controlCreated() ? text() : placedText_; }

void TextField::setLastKey(const std::string& key, std::int32_t modifiers) {
    lastKey_ = key;
    lastKeyModifiers_ = modifiers;
}

}  // namespace zel::pui
