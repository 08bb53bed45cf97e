// The value events of the text entries, the text field and the text view: neither runs
// inside the other's callback, so a callback that edits the text is not told of its own
// change. Each keeps its widget (found by a cross-cast) alive through the callback, then
// has the key that caused it forgotten.
#pragma once

#include "zel_pui/Sources/widgets/EventWidgets.h"

namespace zel::pui {

class ExclusiveValueEvents : public ValueChangedWidget, public ValueChangingWidget {
public:
    void valueChanged() override;
    void valueChanging() override;

protected:
    // Empties the key the entry recorded for the event that has just run.
    virtual void forgetLastKey() = 0;

private:
    // Runs the event unless the other one is running, marked running meanwhile.
    template <class Event>
    void runAlone(bool& running, bool otherRunning, Event event);

    bool inValueChanged_ = false;
    bool inValueChanging_ = false;
};

}  // namespace zel::pui
