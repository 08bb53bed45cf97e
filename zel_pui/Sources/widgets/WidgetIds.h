// The control ids of the widgets: even numbers from 2 to 32764, one table for the module.
#pragma once
#include <cstdint>

namespace zel::pui {

// The lowest free id, now taken; 0 when every id is taken.
std::int16_t takeWidgetId();
// Frees an id taken by takeWidgetId; nothing for 0.
void releaseWidgetId(std::int16_t id);

}  // namespace zel::pui
