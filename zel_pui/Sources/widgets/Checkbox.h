// The Windows check box: a small rounded box with a mark for checked, unchecked or mixed,
// followed by a one-line caption, on an owner-drawn control. A left-button release flips
// it between checked and unchecked (a mixed box becomes checked) and then runs the click
// callback, which is how a client learns of the change.
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "core/Callback.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class Checkbox : public Widget,
                 public SharedClickWidget,
                 public FocusableWidget,
                 public BlurrableWidget,
                 public CustomEventsWidget {
public:
    // The frame clients see is (origin, width, 20); the control sits 3 points higher.
    Checkbox(const zel::aip::Point& origin, double width, const std::string& caption, std::int32_t state);
    // Frame, text, state and a clone of the click callback; the rest starts afresh.
    static Checkbox* CheckboxCopy(const Checkbox& source);

    Widget* clone() const override { return CheckboxCopy(*this); }
    void attachToWindow(Window* window) override;

    // 1 checked, 0 unchecked, -1 mixed; any other value is kept and draws no mark.
    virtual std::int32_t state() const { return state_; }
    // Repaints the control, without erasing.
    virtual void setState(std::int32_t state);
    virtual void setChecked(bool checked) { setState(checked ? 1 : 0); }

private:
    explicit Checkbox(const zel::aip::Rect& controlFrame, const std::string& text);

    std::int32_t state_ = 0;
};

}  // namespace zel::pui
