// The side of a text field or text view that a label links to: the back link to its
// label, and the selection a click on that label makes. The label keeps both ends of the
// link consistent; the field or view only stores the back link.
#pragma once
#include <cstdint>

namespace zel::pui {

class Label;

class LinkedText {
public:
    virtual ~LinkedText() = default;

    // A length that selects from the start to the end of the text.
    static constexpr std::int32_t kToTheEnd = -1;

    // Focuses the control and selects `length` characters from `start`, in the control's
    // positions.
    virtual void setSelection(std::int32_t start, std::int32_t length) = 0;

    // The label whose link points here; written by that label only.
    Label* backLink() const { return backLink_; }
    void setBackLink(Label* label) { backLink_ = label; }

private:
    Label* backLink_ = nullptr;  // not owned
};

}  // namespace zel::pui
