// The host's colour picker as colour wells run it: on a copy of the well's colour, owned
// by the well's modal dialog when it sits in one, with the UI globals' picker flag raised
// while it runs.
#pragma once
#include "aip/color/ArtColor.h"

namespace zel::pui {

class Window;

// True when the user accepted: `out` then holds the picked colour in the model the host
// answered (a neutral one as gray). False, `out` untouched, when the user cancelled or the
// host has no picker.
bool runHostColorPicker(const zel::aip::ArtColor& color, const Window* window, zel::aip::ArtColor& out);

// Whether the picker runs now; false without the UI globals.
bool colorPickerRunning();

}  // namespace zel::pui
