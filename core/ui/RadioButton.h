// The public handle of a radio button: a caption (or a picture) with three states. A
// client places it in a window, adds it to a RadioButtonGroup to make it exclusive, and
// learns of a choice through its click callback, after which it reads the states.
#pragma once
#include <cstdint>
#include <string>

#include "core/geo/Point.h"
#include "core/ui/ImageIDs.h"
#include "core/ui/SVGIDs.h"
#include "core/ui/Widget.h"

namespace zel::core {

class Callback;
class RadioButtonGroup;

class RadioButton : public Widget {
public:
    enum State : std::int32_t { MixedState = -1, UncheckedState = 0, CheckedState = 1 };

    RadioButton();  // an empty handle
    // The frame is (origin, width, 22) in points; a state other than -1 and 1 is 0.
    RadioButton(const Point& origin, const std::string& caption, double width, std::int32_t state);
    RadioButton(const RadioButton& other);  // shares the other's radio button
    ~RadioButton() override;

    Widget* clone() const override;
    // A new, unplaced radio button copied from this one, in no group.
    Widget* duplicate() const override;
    virtual RadioButton& operator=(const RadioButton& other);

    // "" for an image radio button, which also ignores a new caption.
    std::string text() const override;
    void setText(const std::string& text) override;
    // -1, 0 or 1; 0 for an empty handle.
    virtual std::int32_t state() const;
    // -1 and 1 as they are, any other value 0; the group adjusts its other members.
    virtual void setState(std::int32_t state);
    virtual void setChecked(bool checked);
    virtual bool storedFlag() const;
    // The group it was last added to and not removed from; still owned by the radio
    // button's record. Null when none.
    virtual RadioButtonGroup* radioButtonGroup() const;
    // Runs the group rule for the current state and the click callback, without checking.
    virtual void click();
    // Still owned by the radio button.
    virtual Callback* clickCallback() const;
    // The radio button keeps a copy; the caller keeps its own callback.
    virtual void setClickCallback(const Callback& callback);
    // Ids set before the radio button is placed make it an image radio button.
    virtual ImageWithRolloverIDs imageIDs() const;
    virtual void setImageIDs(const ImageWithRolloverIDs& ids);
    virtual SVGWithRolloverIDs svgIDs() const;
    virtual void setSVGIDs(const SVGWithRolloverIDs& ids);
    virtual bool imageFlag() const;
    virtual void setImageFlag(bool flag);

private:
    friend class RadioButtonGroup;
    // The group handle its record keeps: replaced (the old one deleted) or cleared.
    void keepGroup(RadioButtonGroup* group);
};

}  // namespace zel::core
