/*
 * Compile-time checks that each framework handle alias is exactly the SDK's own type, so a wrong
 * forward declaration fails the build.
 */
#include "core/HostHandles.h"

#include <sdk/ai_handles.h>
#include <sdk/sp_basic.h>

#include <type_traits>

namespace zel::core {

static_assert(std::is_same_v<PluginRef, SPPluginRef>);
static_assert(std::is_same_v<ArtHandle, AIArtHandle>);
static_assert(std::is_same_v<ToolHandle, AIToolHandle>);
static_assert(std::is_same_v<AnnotatorHandle, AIAnnotatorHandle>);
static_assert(std::is_same_v<TimerHandle, AITimerHandle>);
static_assert(std::is_same_v<MenuGroupHandle, AIMenuGroup>);
static_assert(std::is_same_v<MenuItemHandle, AIMenuItemHandle>);

}  // namespace zel::core
