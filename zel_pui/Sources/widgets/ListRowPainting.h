// What the row painting of the tree views and the column views shares: whether the plug-in
// is winding down (from the pre-shutdown on, the host's theme and resources may be gone),
// the colour of a selected row, and a PNG picture of the plug-in drawn at its own size.
#pragma once
#include <windows.h>

#include <cstdint>

namespace zel::pui {

bool pluginWindingDown();
// The highlight colour while the list has the keyboard focus, else a light grey.
COLORREF selectedRowColor(bool focused);
// Nothing when the picture cannot be loaded.
void drawPNGResource(HDC dc, std::uint16_t id, int left, int top);

}  // namespace zel::pui
