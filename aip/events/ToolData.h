// The event registry's copy of the last host tool message: the tool handlers read the
// tool, the cursor point and the event from it after the host's record is gone.
#pragma once
#include <sdk/ai_tool.h>

#include <string>

namespace zel::aip {

// A record as if the host had sent an event-less tool message: no tool, cursor (0, 0),
// no pressure reported, and its own event stamped with the current time.
void initToolData(AIToolMessage& toolData, SPPluginRef self, SPBasicSuite* basic);
// Takes the fields of a host tool message; the event comes along only when the host sent
// one with a selector that carries an event.
void recordToolMessage(AIToolMessage& toolData, const std::string& selector, const AIToolMessage& message);
// Frees the event the record owns.
void releaseToolData(AIToolMessage& toolData);

}  // namespace zel::aip
