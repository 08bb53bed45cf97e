// What the popup menu and the combo box do alike over their combo-box control, Control:
// finding the control once it exists, and reading and setting the current choice through
// it. Defined for the two controls only (ComboChoiceWidget.cpp).
#pragma once
#include <cstdint>
#include <string>

#include "zel_pui/Sources/widgets/EntriesWidget.h"

namespace zel::pui {

template <class Control>
class ComboChoiceWidget : public EntriesWidget {
public:
    // The most-derived class constructs the widget base; these arguments are not used.
    ComboChoiceWidget(const zel::aip::Rect& frame, const std::string& text) : EntriesWidget(frame, text) {}

    // The control's selection on the owner thread; the stored index without a control.
    std::int32_t currentIndex() override;
    // An index that is stored is selected in the control too.
    bool setCurrentIndex(std::int32_t index) override;
    // A value that is stored becomes the text.
    bool setCurrentValue(const std::string& value) override;

protected:
    // The control while its window exists; null before and without one.
    Control* control() const;
    // The control's selection follows a stored index.
    virtual void selectNative(std::int32_t index) = 0;
};

}  // namespace zel::pui
