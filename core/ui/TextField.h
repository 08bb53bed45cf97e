// The public handle of a single-line text field: text with a font style and justification,
// value-changing callbacks while the user types and value-changed callbacks when the value
// is committed (Enter, Tab, loss of focus), the key that caused the event, text drops, a
// link to a label, and the selection in the control's positions or in UTF-8 bytes.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Point.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;
class Label;

class TextField : public Widget {
public:
    enum Justification : std::int32_t { LeftJustify = 10, CenterJustify = 20, RightJustify = 30 };
    enum Modifier : std::int32_t { ShiftModifier = 1, AltModifier = 2, ControlModifier = 4, CommandModifier = 8 };

    TextField();  // an empty handle
    // The field's frame is (origin, width) by the field's height, in points.
    TextField(const Point& origin, const std::string& text, double width);
    TextField(const TextField& other);  // shares the other's field
    ~TextField() override;

    Widget* clone() const override;
    // A new, unplaced field copied from this one.
    Widget* duplicate() const override;
    virtual TextField& operator=(const TextField& other);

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
    // Links the label to this field; a handle that is not a label is ignored.
    virtual void setLinkedLabel(const Widget& label);
    virtual void unlinkLabel();

    // In bytes of the UTF-8 text; false unless the field has the focus and a selection
    // longer than the caret.
    virtual bool selection(std::int32_t& start, std::int32_t& length) const;
    // Focuses the field and selects `length` bytes from `start`.
    virtual void setSelection(std::int32_t start, std::int32_t length);
    // In the control's positions (UTF-16 units); false unless the field has the focus.
    virtual bool platformSelection(std::int32_t& start, std::int32_t& length) const;
    virtual void setPlatformSelection(std::int32_t start, std::int32_t length);

    // The key whose events are running ("\t" Tab, "\n" Enter, else the typed character)
    // and its modifier bits; empty and 0 outside them.
    virtual std::string lastKey() const;
    virtual std::int32_t lastKeyModifiers() const;

    virtual void valueChanging();
    // Still owned by the field.
    virtual Callback* valueChangingCallback() const;
    // The field keeps a copy; the caller keeps its own callback.
    virtual void setValueChangingCallback(const Callback& callback);
    virtual void valueChanged();
    virtual Callback* valueChangedCallback() const;
    virtual void setValueChangedCallback(const Callback& callback);

    virtual bool acceptsDrops() const;
    virtual void setAcceptsDrops(bool accepts);
    virtual Callback* dropCallback() const;
    virtual void setDropCallback(const Callback& callback);
    // The text and point (points) of the drop being handled.
    virtual std::string droppedText() const;
    virtual Point dropPoint() const;
};

}  // namespace zel::core
