/*
 * Links the shared entry logic to the control: the setters store through EntriesWidget and then
 * push the stored result to the control, and currentIndex prefers the control's own selection.
 */
#include "zel_pui/Sources/widgets/ComboChoiceWidget.h"

#include "zel_pui/Sources/widgets/ComboChoice.h"
#include "zel_pui/Sources/widgets/WinMfcComboBox.h"
#include "zel_pui/Sources/widgets/WinMfcPopupMenu.h"

namespace zel::pui {

template <class Control>
std::int32_t ComboChoiceWidget<Control>::currentIndex() {
    return choiceSelection(control(), storedIndex());
}

template <class Control>
bool ComboChoiceWidget<Control>::setCurrentIndex(std::int32_t index) {
    const bool done = EntriesWidget::setCurrentIndex(index);
    if (done) selectNative(index);
    return done;
}

template <class Control>
bool ComboChoiceWidget<Control>::setCurrentValue(const std::string& value) {
    const bool done = EntriesWidget::setCurrentValue(value);
    if (done) setText(value);
    return done;
}

template <class Control>
Control* ComboChoiceWidget<Control>::control() const {
    auto* combo = dynamic_cast<Control*>(platformWindow_);
    // A control object whose window was never created, or was destroyed, counts as none.
    return combo != nullptr && combo->GetSafeHwnd() != nullptr ? combo : nullptr;
}

// Explicit instantiations; only these two controls can be linked against.
template class ComboChoiceWidget<WinMfcComboBox>;
template class ComboChoiceWidget<WinMfcPopupMenu>;

}  // namespace zel::pui
