// The Windows multi-line text box: a borderless, word-wrapping edit control with a vertical
// scroll bar, editable or read-only, framed like the text field. Typing reports
// value-changing events and the loss of the focus a value-changed event. Line ends are CR
// LF inside the control and LF toward clients. Enter inserts a line break; Tab inserts
// nothing. A label can be linked to the view.
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/Rect.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/ExclusiveValueEvents.h"
#include "zel_pui/Sources/widgets/LinkedText.h"
#include "zel_pui/Sources/widgets/TextWidget.h"

namespace zel::pui {

class Label;

class TextView : public TextWidget,
                 public FocusableWidget,
                 public BlurrableWidget,
                 public ExclusiveValueEvents,
                 public LinkedText,
                 public virtual Widget {
public:
    // The control is two points wider and taller than the frame; editable 0 makes it
    // read-only, for good.
    TextView(const zel::aip::Rect& frame, const std::string& text, std::int32_t editable);
    // Frame, text, editable flag and clones of the value-changing and value-changed
    // callbacks; the text style, link and the other state start afresh.
    TextView(const TextView& source);
    // Unlinks its label.
    ~TextView() override;
    TextView& operator=(const TextView&) = delete;

    Widget* clone() const override { return new TextView(*this); }
    void refresh() override {}
    void attachToWindow(Window* window) override;
    // LF line ends.
    std::string text() override;
    // Any line end (CR LF, CR or LF) becomes CR LF in the control.
    void setText(const std::string& text) override;

    virtual std::int32_t editable() const { return editable_; }
    // The typed character whose events are running ("\n" for Enter); cleared after each.
    virtual std::string lastKey() const { return lastKey_; }
    virtual Label* linkedLabel() const { return backLink(); }
    // Links through the label, which keeps both ends; null unlinks.
    virtual void setLinkedLabel(Label* label);
    // In the control's character positions (a line end counts two); false unless focused.
    virtual bool selection(std::int32_t& start, std::int32_t& length) const;
    void setSelection(std::int32_t start, std::int32_t length) override;

    void setLastKey(const std::string& key) { lastKey_ = key; }

private:
    void forgetLastKey() override { lastKey_.clear(); }

    std::int32_t editable_;
    std::string lastKey_;
};

}  // namespace zel::pui
