// What a pop-up does with each widget class it mirrors, one row per platform type code:
// the class the code names, the forwarding callbacks its clones get and how a clone takes
// its source's state again. A type code without a row is not cloned.
#pragma once
#include <cstdint>

namespace zel::core { class Callback; }

namespace zel::pui {

class BorderlessPanel;
class Widget;

struct CloneRow {
    using Forward = void (BorderlessPanel::*)();

    std::int32_t type;
    // Whether the widget is of the class the code names.
    bool (*isOfClass)(const Widget* widget);
    // The forwarders installed on a clone's click, value-changed, value-changing and
    // expand callbacks; null where the class has no such forwarder.
    Forward click;
    Forward valueChanged;
    Forward valueChanging;
    Forward expand;
    // Gives the clone the source's state; both are of the row's class.
    void (*sync)(BorderlessPanel& popup, Widget& clone, Widget& source);
    // Installs the forwarders a class takes through setters of its own, beyond the four
    // columns above (a stepper's arrows, a custom widget's mouse and drawing); null where
    // the columns cover the class. The clone is of the row's class.
    void (*install)(BorderlessPanel& popup, Widget& clone) = nullptr;
};

// A forwarding callback record: the pop-up and one of its forwarders, owned by the
// setter it is handed to.
zel::core::Callback* makeForwarder(BorderlessPanel& popup, CloneRow::Forward forward);

// The row of a type code, or null for a code the pop-ups do not clone.
const CloneRow* cloneRowFor(std::int32_t type);

}  // namespace zel::pui
