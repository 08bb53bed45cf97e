// What text fields and text views do alike on their edit controls: the selection in the
// control's character positions (UTF-16 units) and the modifier keys of a typed key.
#pragma once
#include <cstdint>
#include <string>

namespace zel::pui {

class Widget;

// False unless the widget's control exists and has the keyboard focus.
bool editSelection(const Widget& widget, std::int32_t& start, std::int32_t& length);
// Focuses the widget, then selects and scrolls the caret into view when it has a control.
void setEditSelection(Widget& widget, std::int32_t start, std::int32_t length);
// Bit 1 Shift, 2 Alt, 4 Control, as held now.
std::int32_t heldModifiers();

// Turns the UTF-16 units of typed characters into UTF-8, holding a high surrogate until
// its low half arrives.
class TypedCharacter {
public:
    // The character the unit completes, or "" while half a pair is pending.
    std::string take(wchar_t unit);

private:
    wchar_t pendingHigh_ = 0;
};

}  // namespace zel::pui
