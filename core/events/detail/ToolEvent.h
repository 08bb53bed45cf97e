// The ten tool events: the plug-in's before- and after-callbacks and a tool's own
// callbacks are kept per event, in this order.
#pragma once

namespace zel::core {

enum class ToolEvent { Select, Reselect, Deselect, TrackCursor, MouseDown, MouseDrag, MouseUp,
                       DecreaseDiameter, IncreaseDiameter, EditOptions };
constexpr int kToolEventCount = 10;

}  // namespace zel::core
