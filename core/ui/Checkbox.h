// The public handle of a check box with a caption and three states. A client learns of a
// change through the click callback, which runs after the box has flipped.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Point.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;

class Checkbox : public Widget {
public:
    enum State : std::int32_t { MixedState = -1, UncheckedState = 0, CheckedState = 1 };

    Checkbox();  // an empty handle
    // The frame is (origin, width, 20) in points; a state other than -1 and 1 is 0.
    Checkbox(const Point& origin, const std::string& caption, double width, std::int32_t state);
    Checkbox(const Checkbox& other);  // shares the other's check box
    ~Checkbox() override;

    Widget* clone() const override;
    // A new, unplaced check box copied from this one.
    Widget* duplicate() const override;
    virtual Checkbox& operator=(const Checkbox& other);

    // -1, 0 or 1; 0 for an empty handle.
    virtual std::int32_t state() const;
    // -1 and 1 as they are; any other value is 0.
    virtual void setState(std::int32_t state);
    virtual void setChecked(bool checked);
    // Runs the click callback without flipping the state.
    virtual void click();
    // Still owned by the check box.
    virtual Callback* clickCallback() const;
    // The check box keeps a copy, which double clicks run too.
    virtual void setClickCallback(const Callback& callback);
};

}  // namespace zel::core
