// The pop-up a widget opens next to itself (a label's linked panel, a custom widget's
// source). The opener owns it, yet the UI layer deletes every pop-up at pre-shutdown, and
// the opener may drop it from inside one of the pop-up's own events: the registry says
// whether it is still there, and dropping retires it.
#pragma once
#include "aip/geo/Point.h"

namespace zel::pui {

class BorderlessPanel;
class Panel;
class Widget;
class Window;

class PopupOpener {
public:
    // The pop-up is this much wider and taller than its source panel, in points.
    static constexpr double kMargins = 6;

    PopupOpener() = default;
    ~PopupOpener() { drop(); }
    PopupOpener(const PopupOpener&) = delete;
    PopupOpener& operator=(const PopupOpener&) = delete;

    // The pop-up while it is still registered; else null, and forgotten.
    BorderlessPanel* live();
    // Empties and retires the pop-up, if any.
    void drop();
    // A visible pop-up, or one that closed on losing the activation within the re-open
    // guard (the click that took the activation away), is closed: true. Else false.
    bool closeIfOpen();
    // Makes the pop-up (modal when the opener sits in a modal dialog) or resizes it to the
    // source panel plus the margins, and puts it at `origin` (screen pixels).
    void place(const Window& placed, const Panel& source, const zel::aip::Point& origin);
    // Fills the pop-up from the source, makes `parent` its parent and shows it, the clone
    // of `focus` taking the focus; nothing without a pop-up.
    void open(Panel* source, BorderlessPanel* parent, Widget* focus);

    // The pop-up an opener placed in `placed` sits in, when it is one: it stays open
    // through the activation of the nested pop-up. Null otherwise.
    static BorderlessPanel* parentFor(const Window* placed);

private:
    BorderlessPanel* popup_ = nullptr;
};

}  // namespace zel::pui
