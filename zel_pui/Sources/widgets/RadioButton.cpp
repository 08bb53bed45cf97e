/*
 * Keeps the radio button's state, its group rule and its native control. One internal callback
 * serves click and double click; it runs applyGroupRule and then the client's own callback.
 * setState stores, repaints and applies the rule, while storeState only stores and repaints, which
 * is what the rule uses on the other members. The control is made in attachToWindow.
 */
#include "zel_pui/Sources/widgets/RadioButton.h"

#include "zel_plat/Sources/text/TextConversion.h"
#include "zel_pui/Sources/ui/Window.h"
#include "zel_pui/Sources/widgets/ChoiceControls.h"
#include "zel_pui/Sources/widgets/RadioButtonGroup.h"

namespace zel::pui {

namespace {

constexpr double kRadioHeight = 22.0;
// The control sits 1 point further left and 4 points higher than the frame clients see.
const zel::aip::Rect kAdjustment(-1.0, -4.0, 0.0, 0.0);

void repaint(RadioButton& radio) {
    CWnd* control = radio.platformWindow();
    // Invalidates the whole client area without erasing, and only once the control's window
    // exists.
    if (control != nullptr && control->GetSafeHwnd() != nullptr) InvalidateRgn(control->GetSafeHwnd(), nullptr, FALSE);
}

}  // namespace

RadioButton::RadioButton(const zel::aip::Rect& controlFrame, const std::string& text)
    : Widget(kRadioButtonType, controlFrame, text), CustomEventsWidget(kRadioButtonType) {
    frameAdjustment_ = kAdjustment;
}

RadioButton::RadioButton(const zel::aip::Point& origin, double width, const std::string& caption, std::int32_t state)
    : RadioButton(zel::aip::Rect(origin.x - 1.0, origin.y - 4.0, width, kRadioHeight), caption) {
    wireClick(caption, state);
}

void RadioButton::wireClick(const std::string& text, std::int32_t state) {
    setText(text);
    setState(state);
    // One internal callback serves click and double click; the click slot deletes it.
    auto* internal = new zel::core::__Callback<RadioButton>(this, &RadioButton::clicked);
    ClickWidget::setClickCallback(internal);
    // Lets go of any earlier callback without deleting it, then shares the internal one that the
    // click slot deletes.
    doubleClick_.release();
    doubleClick_.set(internal);
}

RadioButton* RadioButton::RadioButtonCopy(const RadioButton& source) {
    auto& from = const_cast<RadioButton&>(source);
    auto* copy = new RadioButton(source.frameInWindow(nullptr), from.text());
    copy->frameAdjustment_ = source.frameAdjustment_;
    copy->setImageSize(source.imageSize());
    copy->storedFlag_ = source.storedFlag_;
    // The pictures are copied before wireClick, so its setText is ignored for an image button.
    if (source.hasSVGImages()) {
        copy->ImageWidget::setSVGIDs(source.svgIDs());
    } else if (source.hasPNGImages()) {
        copy->ImageWidget::setImageIDs(source.imageIDs());
    }
    copy->wireClick(from.text(), source.state());
    // A clone, so each button deletes only its own callback.
    if (source.client_ != nullptr) copy->client_ = source.client_->clone();
    return copy;
}

RadioButton::~RadioButton() {
    doubleClick_.release();
    delete client_;
    client_ = nullptr;
    if (group_ != nullptr) group_->remove(this);
    group_ = nullptr;
}

std::string RadioButton::text() { return hasImage() ? std::string() : Widget::text(); }

void RadioButton::setText(const std::string& text) {
    if (!hasImage()) Widget::setText(text);
}

void RadioButton::setClickCallback(zel::core::Callback* callback) {
    // Setting the same callback again keeps it instead of deleting it.
    if (callback != client_) delete client_;
    client_ = callback;
}

void RadioButton::storeState(std::int32_t state) {
    state_ = state;
    repaint(*this);
}

void RadioButton::setState(std::int32_t state) {
    storeState(state);
    applyGroupRule();
}

void RadioButton::applyGroupRule() {
    if (group_ == nullptr) return;
    // The loop may store states on this button too, so the requested state is kept here and stored
    // again at the end.
    const std::int32_t s = state_;
    int checked = 0;
    int mixed = 0;
    RadioButton* lastMixed = nullptr;
    for (RadioButton* member : group_->members()) {
        if (member == nullptr) continue;
        if (s == 1) {
            member->storeState(0);
        } else if (s == -1) {
            if (member->state() == 1) member->storeState(-1);
        } else if (s == 0) {
            if (member->state() == 1) ++checked;
            if (member->state() == -1) {
                ++mixed;
                lastMixed = member;
            }
        }
    }
    RadioButton* fallback = group_->defaultButton();
    // Example: A is checked and D is the default. Unchecking A counts no checked or mixed member,
    // because setState has already stored A's 0, so D becomes checked. With exactly one mixed
    // member M instead, M goes through setState(1), which unchecks the rest.
    if (fallback != nullptr && s == 0) {
        if (checked == 0 && mixed == 0) {
            fallback->storeState(1);
        } else if (mixed == 1) {
            lastMixed->setState(1);
        }
    }
    // Last, so a default button that is itself set to 0 ends unchecked.
    storeState(s);
}

void RadioButton::clicked() {
    applyGroupRule();
    if (client_ != nullptr) client_->execute();
}

void RadioButton::attachToWindow(Window* window) {
    if (window == nullptr) return;
    const bool image = hasImage();
    CButton* control =
        image ? static_cast<CButton*>(new WinMfcImageRadioButton(this)) : new WinMfcTextRadioButton(this);
    createChoiceControl(*this, *control, image ? CStringW() : zel::plat::utf8ToUtf16(text()), window);
    // Any earlier control is deleted and replaced.
    delete platformWindow_;
    platformWindow_ = control;
    if (!image) updateFont();
    Widget::attachToWindow(window);
    controlCreated_ = true;
}

}  // namespace zel::pui
