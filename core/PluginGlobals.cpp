/*
 * Gives PluginGlobals a defaulted constructor and destructor and explicitly instantiates the
 * utils::Map specializations the framework uses. The maps' keys are JSON nodes, numeric ids, host
 * handles, string pairs and strings, and their values are internal data or container pointers and
 * message or notifier types. Defining these in one unit keeps each specialization's code together
 * here.
 */
#include "core/detail/PluginGlobals.h"

namespace zel::core {

PluginGlobals::PluginGlobals() = default;
PluginGlobals::~PluginGlobals() = default;

}  // namespace zel::core

namespace zel::utils {
// Explicit instantiation compiles every member of each Map specialization in this unit, even
// members nothing calls, so each key and value type named below must be complete once the included
// header is read.
template class Map<json::Node*, core::__IntPrefsData*>;
template class Map<json::Node*, core::__IntPrefData*>;
template class Map<std::uint32_t, core::__IntWidgetGroupContainer*>;
template class Map<std::uint32_t, core::__IntRadioGroupContainer*>;
template class Map<std::uint32_t, core::__IntTabOrderContainer*>;
template class Map<std::uint32_t, core::__IntCursorContainer*>;
template class Map<std::uint32_t, core::__IntWidgetContainer*>;
template class Map<std::uint32_t, core::__IntWindowContainer*>;
template class Map<std::uint32_t, core::__IntListEntryContainer*>;
template class Map<std::uint32_t, core::__IntColumnEntryContainer*>;
template class Map<std::uint32_t, core::__IntTreeEntryContainer*>;
template class Map<std::uint32_t, core::__IntTreeColumnEntryContainer*>;
template class Map<AIMenuItemHandle, core::__IntMenuItemContainer*>;
template class Map<AITimerHandle, core::__IntTimerData*>;
template class Map<AILayerHandle, core::__IntLayerData*>;
template class Map<std::uint32_t, core::__IntNotifierContainer*>;
template class Map<AIAnnotatorHandle, core::__IntAnnotatorData*>;
template class Map<AIArtHandle, core::__IntArtData*>;
template class Map<std::int32_t, core::__IntArtboardData*>;
template class Map<AIArtStyleHandle, core::__IntArtStyleData*>;
template class Map<AIDocumentViewHandle, core::__IntDocViewData*>;
template class Map<AIGradientHandle, core::__IntGradientData*>;
template class Map<AIPatternHandle, core::__IntPatternData*>;
template class Map<AIToolHandle, core::__IntToolData*>;
template class Map<AIMenuGroup, core::__IntMenuGroupContainer*>;
// Keyed by a pair of strings to a MessageType, which matches the caller and selector pair the
// entry point turns into a message code.
template class Map<std::pair<std::string, std::string>, core::MessageType>;
template class Map<std::string, core::NotifierType>;
}  // namespace zel::utils
