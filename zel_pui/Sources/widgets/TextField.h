// The Windows single-line text entry: a borderless edit control that draws its own frame
// in the host theme. Typing reports value-changing events; Enter, Tab and the loss of the
// focus commit with a value-changed event. The key that caused an event is readable while
// it runs. Tab moves the focus through the tab order, Enter and Escape run a modal dialog's
// OK and Cancel actions, dropped text arrives through the drop mix-in, and a label can be
// linked to the field.
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/ExclusiveValueEvents.h"
#include "zel_pui/Sources/widgets/LinkedText.h"
#include "zel_pui/Sources/widgets/TabOrder.h"
#include "zel_pui/Sources/widgets/TextWidget.h"

namespace zel::pui {

class Label;

class TextField : public TextWidget,
                  public DroppableWidget,
                  public FocusableWidget,
                  public BlurrableWidget,
                  public ExclusiveValueEvents,
                  public LinkedText,
                  public SelectsAllText,
                  public virtual Widget {
public:
    // The control is (origin, width + 2, 20): two points wider and taller than the frame
    // clients see, and three points taller again in modal and floating dialogs.
    TextField(const zel::aip::Point& origin, double width, const std::string& text);
    // Frame, text and clones of the value-changing, value-changed, drag-over and drop
    // callbacks; the text style, link, drops flag and the other state start afresh.
    TextField(const TextField& source);
    // Unlinks its label.
    ~TextField() override;
    TextField& operator=(const TextField&) = delete;

    Widget* clone() const override { return new TextField(*this); }
    void refresh() override {}
    void attachToWindow(Window* window) override;

    // The key whose events are running ("\t" Tab, "\n" Enter, else the typed character)
    // and its modifiers (1 Shift, 2 Alt, 4 Control); cleared after each event.
    virtual std::string lastKey() const { return lastKey_; }
    virtual std::int32_t lastKeyModifiers() const { return lastKeyModifiers_; }
    virtual Label* linkedLabel() const { return backLink(); }
    // Links through the label, which keeps both ends; null unlinks.
    virtual void setLinkedLabel(Label* label);
    // In the control's character positions; false unless the control has the focus.
    virtual bool selection(std::int32_t& start, std::int32_t& length) const;
    // Focuses the field and selects.
    void setSelection(std::int32_t start, std::int32_t length) override;
    void selectAllText() override;

    // Records the key before the events it causes.
    void setLastKey(const std::string& key, std::int32_t modifiers);
    // The text whose line height sizes the control: the control's once it is created,
    // else the text stored before it was placed.
    std::string lineText();

private:
    void forgetLastKey() override { setLastKey(std::string(), 0); }

    std::string placedText_;  // the text as it was when the field was last placed
    std::string lastKey_;
    std::int32_t lastKeyModifiers_ = 0;
};

}  // namespace zel::pui
