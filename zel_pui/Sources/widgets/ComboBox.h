// The Windows combo box: an editable text field with a drop-down list of entries. The
// user picks an entry or types any text. It shares the entry list and the current-entry
// logic with the popup menu, takes its font from the text style, and reports typing as
// value-changing events and committed choices (an entry picked, Enter outside a modal
// dialog, the focus leaving) as value-changed events. The key behind the event being
// reported is readable only while its callback runs. The control's window text is its
// field's, so the widget's text is what the field shows.
#pragma once
#include <cstdint>
#include <string>

#include "aip/geo/Point.h"
#include "zel_pui/Sources/widgets/ComboChoiceWidget.h"
#include "zel_pui/Sources/widgets/CustomEventsWidget.h"
#include "zel_pui/Sources/widgets/EventWidgets.h"
#include "zel_pui/Sources/widgets/TextWidget.h"

namespace zel::pui {

class WinMfcComboBox;

// Key modifier bits of the last key.
enum KeyModifier : std::int32_t { kShiftKey = 1, kAltKey = 2, kControlKey = 4 };

class ComboBox : public ComboChoiceWidget<WinMfcComboBox>,
                 public TextWidget,
                 public FocusableWidget,
                 public BlurrableWidget,
                 public ValueChangedWidget,
                 public ValueChangingWidget,
                 public CustomEventsWidget {
public:
    // The frame clients see is (origin, width, 22), as for a popup menu. The combo box
    // lists the records from then on; an initial index outside them chooses nothing.
    ComboBox(const zel::aip::Point& origin, double width, const EntryRecords& records, std::int32_t initialIndex);
    // Cloned records, frame, text, current index and both value callbacks; the text
    // style starts at its defaults.
    ComboBox(const ComboBox& other);
    ~ComboBox() override;

    Widget* clone() const override { return new ComboBox(*this); }

    // The key that caused the value event being reported: "\t", "\n" or the typed character.
    virtual std::string lastKey() const { return lastKey_; }
    virtual std::int32_t lastKeyModifiers() const { return lastKeyModifiers_; }
    virtual bool isDroppedDown();
    virtual void showDropDown(bool show);
    // The field's selection in UTF-16 units; false without the focus.
    virtual bool selection(std::int32_t& start, std::int32_t& length);
    // Focuses the field first when it does not have the focus.
    virtual void setSelection(std::int32_t start, std::int32_t length);

    void reloadEntries() override;

    // Only with a control: selects the entry showing exactly the text (or none) and puts
    // the text in the field.
    void setText(const std::string& text) override;
    // The combo box or its field has the focus.
    bool hasFocus() const override;
    void setWindow(Window* window) override;
    void attachToWindow(Window* window) override;
    void refresh() override {}

    // Neither value event runs while the other's callback is running, so a callback that
    // edits the combo box is not told of its own change. Each empties the last key after.
    void valueChanged() override;
    void valueChanging() override;

    // Set by the field just before the event it causes.
    void setLastKey(const std::string& key, std::int32_t modifiers);

private:
    void selectNative(std::int32_t index) override;
    void forgetLastKey();

    std::string lastKey_;
    std::int32_t lastKeyModifiers_ = 0;
    bool changedRunning_ = false;
    bool changingRunning_ = false;
};

}  // namespace zel::pui
