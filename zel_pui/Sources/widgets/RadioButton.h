// The Windows radio button: a small circle with a mark for checked, unchecked or mixed,
// followed by a caption, or, when it holds picture ids as its control is made, a picture
// on a face shaded for checked. A left-button release checks it and then runs its click
// callback. In a group (RadioButtonGroup.h) setting its state adjusts the other members.
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "core/Callback.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/ImageWidget.h"
#include "zel_pui/Sources/widgets/Widget.h"

namespace zel::pui {

class RadioButtonGroup;

class RadioButton : public Widget,
                    public ClickWidget,
                    public FocusableWidget,
                    public BlurrableWidget,
                    public ImageWidget,
                    public CustomEventsWidget {
public:
    // The frame clients see is (origin, width, 22); the control sits 1 point further
    // left and 4 points higher.
    RadioButton(const zel::aip::Point& origin, double width, const std::string& caption, std::int32_t state);
    // Frame, text, pictures, state, stored flag and a clone of the client callback; the
    // copy is in no group.
    static RadioButton* RadioButtonCopy(const RadioButton& source);
    // Leaves its group first.
    ~RadioButton() override;

    Widget* clone() const override { return RadioButtonCopy(*this); }
    // "" for an image radio button, which also ignores a new caption.
    std::string text() override;
    void setText(const std::string& text) override;
    void refresh() override {}
    void attachToWindow(Window* window) override;

    // Clients see only their own callback: the click slot runs the group rule first.
    zel::core::Callback* clickCallback() const override { return client_; }
    void setClickCallback(zel::core::Callback* callback) override;
    zel::core::Callback* doubleClickCallback() const override { return nullptr; }
    void setDoubleClickCallback(zel::core::Callback*) override {}

    virtual std::int32_t state() const { return state_; }
    // Stores the state, repaints the control and applies the group rule.
    virtual void setState(std::int32_t state);
    virtual void setChecked(bool checked) { setState(checked ? 1 : 0); }
    virtual RadioButtonGroup* group() const { return group_; }
    virtual bool storedFlag() const { return storedFlag_; }

    // Only the group writes it.
    void setGroup(RadioButtonGroup* group) { group_ = group; }
    // Writes the state without the group rule, and repaints.
    void storeState(std::int32_t state);
    // Checking unchecks the other members; mixed turns a checked member mixed; unchecking
    // the last checked member checks the default button, or the one mixed member.
    void applyGroupRule();

private:
    explicit RadioButton(const zel::aip::Rect& controlFrame, const std::string& text);
    // The internal click: the group rule, then the client's callback.
    void clicked();
    void wireClick(const std::string& text, std::int32_t state);

    RadioButtonGroup* group_ = nullptr;  // not owned
    bool storedFlag_ = false;
    std::int32_t state_ = 0;
    zel::core::Callback* client_ = nullptr;  // owned
};

}  // namespace zel::pui
