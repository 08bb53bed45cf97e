// The public handle of a multi-line text box, editable or read-only: text with LF line
// ends, a font style and justification, value-changing callbacks while the user types and
// value-changed callbacks when the view loses the focus, the key that caused the event, a
// link to a label, and the selection in the control's positions or in UTF-8 bytes.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Rect.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;
class Label;

class TextView : public Widget {
public:
    enum Justification : std::int32_t { LeftJustify = 10, CenterJustify = 20, RightJustify = 30 };

    TextView();  // an empty handle
    // The frame is in points; editable 0 makes the view read-only for good.
    TextView(const Rect& frame, const std::string& text, std::int32_t editable);
    TextView(const TextView& other);  // shares the other's view
    ~TextView() override;

    Widget* clone() const override;
    // A new, unplaced view copied from this one.
    Widget* duplicate() const override;
    virtual TextView& operator=(const TextView& other);

    // The flag given at construction; 0 for an empty handle.
    virtual std::int32_t editable() const;
    // 10, 20 or 30; 0 for an empty handle.
    virtual std::int32_t justification() const;
    // 20 centre, 30 right, anything else left; the control is made anew.
    virtual void setJustification(std::int32_t justification);
    virtual bool bold() const;
    virtual void setBold(bool bold);
    virtual bool italic() const;
    virtual void setItalic(bool italic);

    // A new handle of the linked label, owned by the caller; null without one.
    virtual Label* linkedLabel() const;
    // Links the label to this view; a handle that is not a label is ignored.
    virtual void setLinkedLabel(const Widget& label);
    virtual void unlinkLabel();

    // In bytes of the UTF-8 text with LF line ends; false unless the view has the focus
    // and a selection longer than the caret.
    virtual bool selection(std::int32_t& start, std::int32_t& length) const;
    // Focuses the view and selects `length` bytes from `start`.
    virtual void setSelection(std::int32_t start, std::int32_t length);
    // In the control's positions (UTF-16 units, a line end two); false unless focused.
    virtual bool platformSelection(std::int32_t& start, std::int32_t& length) const;
    virtual void setPlatformSelection(std::int32_t start, std::int32_t length);

    // The typed character whose events are running ("\n" for Enter); empty outside them.
    virtual std::string lastKey() const;

    virtual void valueChanging();
    // Still owned by the view.
    virtual Callback* valueChangingCallback() const;
    // The view keeps a copy; the caller keeps its own callback.
    virtual void setValueChangingCallback(const Callback& callback);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);
};

}  // namespace zel::core
