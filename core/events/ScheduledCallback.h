// One-shot callbacks for clients: a copy of the callback runs once on the main thread after
// a delay, inside a host application context, through the plug-in's dispatcher; a run not
// yet started can be cancelled.
#pragma once
#include <cstdint>

#include "core/Callback.h"

namespace zel::core {

// The id of the scheduled run; 0 when nothing was scheduled (no plug-in, or its dispatcher
// is gone).
std::uint64_t scheduleCallback(const Callback& callback, double seconds);
// Drops a scheduled run that has not started, so that it never reaches an object that is
// gone; nothing for 0 or an id that has run.
void cancelScheduledCallback(std::uint64_t id);

}  // namespace zel::core
