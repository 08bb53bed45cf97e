#include "zel_pui/Sources/widgets/ExclusiveValueEvents.h"

#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

template <class Event>
void ExclusiveValueEvents::runAlone(bool& running, bool otherRunning, Event event) {
    if (otherRunning) return;
    // A callback may drop the widget's last handle: it goes after the key is forgotten.
    const Widget::EventScope scope(dynamic_cast<Widget*>(this));
    running = true;
    event();
    running = false;
    forgetLastKey();
}

void ExclusiveValueEvents::valueChanged() {
    runAlone(inValueChanged_, inValueChanging_, [this] { ValueChangedWidget::valueChanged(); });
}

void ExclusiveValueEvents::valueChanging() {
    runAlone(inValueChanging_, inValueChanged_, [this] { ValueChangingWidget::valueChanging(); });
}

}  // namespace zel::pui
