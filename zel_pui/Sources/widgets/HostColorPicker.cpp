#include "zel_pui/Sources/widgets/HostColorPicker.h"

#include <sdk/ai_modal_parent.h>
#include <sdk/ai_paint_style.h>

#include <cmath>

#include "aip/Suite.h"
#include "zel_pui/Sources/PluginGlobals.h"
#include "zel_pui/Sources/ui/Window.h"

namespace zel::pui {

namespace {

using zel::aip::ArtColor;

// 0.11 of one step of 255: closer channels are taken as equal.
constexpr double kNeutralRGB = 0.11 / 255;
constexpr double kNeutralLab = 0.0001;

bool near(double a, double b, double within) { return std::fabs(a - b) < within; }

// A colour the picker answered whose channels are all but equal is a gray.
bool isNeutral(const ArtColor& color) {
    switch (color.colorType()) {
        case ArtColor::RGBColorType:
        case ArtColor::CMYKColorType:
        case ArtColor::SpotRGBColorType:
        case ArtColor::SpotCMYKColorType: {
            double r = 0, g = 0, b = 0;
            color.rgb(r, g, b);
            return near(r, g, kNeutralRGB) && near(g, b, kNeutralRGB);
        }
        case ArtColor::LabColorType:
        case ArtColor::SpotLabColorType: {
            double l = 0, a = 0, b = 0;
            color.lab(l, a, b);
            return (near(a, 0, kNeutralLab) && near(b, 0, kNeutralLab)) ||
                   (near(a, -1, kNeutralLab) && near(b, -1, kNeutralLab));
        }
        default: return false;
    }
}

// The host is given gray, Lab and HSB colours as RGB: its picker reads no other model.
AIColor pickerInput(const ArtColor& color) {
    switch (color.colorType()) {
        case ArtColor::GrayColorType:
        case ArtColor::LabColorType:
        case ArtColor::HSBColorType: return color.asRGB().hostColor();
        default: return color.hostColor();
    }
}

// The window handle of the modal dialog the well sits in, or null.
HWND modalDialogOf(const Window* window) {
    if (window == nullptr || window->type() != kModalDialogWindow || window->platformWindow() == nullptr) return nullptr;
    return ::GetParent(window->platformWindow()->GetSafeHwnd());
}

// The picker's answer, raising the picker flag while it runs and giving the modal parent
// back after it.
bool callPicker(AIColor& record, HWND dialog) {
    const bool parented =
        dialog != nullptr && zel::aip::Suite::ensure(kAIModalParentSuite, kAIModalParentSuiteVersion, &sAIModalParent) &&
        sAIModalParent->SetModalParent(&dialog) == kNoErr;
    PluginGlobals* globals = uiGlobals();
    const bool wasRunning = globals != nullptr && globals->colorPickerRunning;
    if (globals != nullptr) globals->colorPickerRunning = true;
    const bool accepted = sAIPaintStyle->ColorPicker(&record) != 0;
    if (globals != nullptr) globals->colorPickerRunning = wasRunning;
    if (parented) sAIModalParent->ClearModalParent();
    return accepted;
}

}  // namespace

bool runHostColorPicker(const ArtColor& color, const Window* window, ArtColor& out) {
    if (!zel::aip::Suite::ensure(kAIPaintStyleSuite, kAIPaintStyleSuiteVersion, &sAIPaintStyle)) return false;
    AIColor record = pickerInput(color);
    if (!callPicker(record, modalDialogOf(window))) return false;
    ArtColor picked(record);
    if (isNeutral(picked)) picked = picked.asGray();
    switch (picked.colorType()) {
        case ArtColor::GrayColorType: out = picked.asGray(); break;
        case ArtColor::RGBColorType:
        case ArtColor::SpotRGBColorType: out = picked.asRGB(); break;
        case ArtColor::CMYKColorType:
        case ArtColor::SpotCMYKColorType: out = picked.asCMYK(); break;
        case ArtColor::LabColorType:
        case ArtColor::SpotLabColorType: out = picked.asLab(); break;
        default: break;
    }
    return true;
}

bool colorPickerRunning() {
    const PluginGlobals* globals = uiGlobals();
    return globals != nullptr && globals->colorPickerRunning;
}

}  // namespace zel::pui
