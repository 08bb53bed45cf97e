// What the two combo-box widgets share, the popup menu and the editable combo box: the
// frame they are built at and how the current choice is read from the control.
#pragma once
#include <afxwin.h>

#include <cstdint>

#include "aip/geo/Point.h"
#include "aip/geo/Rect.h"

namespace zel::pui {

// The frame clients see is (origin, width, 22); the control sits one point right of and
// below it.
zel::aip::Rect choiceControlRect(const zel::aip::Point& origin, double width);
zel::aip::Rect choiceFrameAdjustment();

// The control's selection, read on the thread that owns it; the stored index without a
// control or on any other thread.
std::int32_t choiceSelection(const CComboBox* control, std::int32_t storedIndex);

}  // namespace zel::pui
