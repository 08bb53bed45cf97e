// The built-in captions of the alert buttons, in every language the host can run in.
#pragma once

namespace zel::aip {

class Localizer;

// Enters "YesBtnTextKey", "NoBtnTextKey", "OKBtnTextKey", "CancelBtnTextKey" and
// "DontShowAgainBtnTextKey" for each of the 36 locales that have captions.
void addAlertCaptions(Localizer& localizer);

}  // namespace zel::aip
