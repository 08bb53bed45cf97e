// Key monitors: callbacks run when a key goes down or up while the plug-in's windows have
// the keyboard. The table of monitors is made when the module is loaded.
#pragma once
#include <cstdint>
#include <utility>

#include "core/utils/Callback.h"
#include "core/utils/Map.h"

namespace zel::pui {

enum VirtualKey : std::int32_t {};
enum KeyMonitorDirection : std::int32_t {};

struct KeyMonitorMetadata {
    utils::Callback* callback = nullptr;  // owned
};

using KeyMonitorTable = utils::Map<std::pair<VirtualKey, KeyMonitorDirection>, KeyMonitorMetadata>;

// The table of monitors, or null once released.
KeyMonitorTable* keyMonitors();
// Deletes every monitor's callback and the table; nothing once the table is gone.
void releaseKeyMonitors();

}  // namespace zel::pui
