// The core globals block: the registry of the shared private records behind the public
// handles (one record per key, shared by every handle of it), the vocabulary tables,
// the dispatch state and the platform font list. The registry maps do not own the
// records: the handle that drops a record's use count to zero erases and deletes it.
// The block is never deleted; it becomes unreachable when the UI layer goes.
#pragma once
#include <windows.h>
#include <sdk/ai_handles.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/Map.h"

struct tagLOGFONTW;
namespace zel::json { class Node; }
namespace zel::pui { class Panel; }

namespace zel::core {

enum MessageType : std::int32_t;
enum NotifierType : std::int32_t;
class Message;

struct __IntPrefsData;
struct __IntPrefData;
struct __IntWidgetGroupContainer;
struct __IntRadioGroupContainer;
struct __IntTabOrderContainer;
struct __IntCursorContainer;
struct __IntWidgetContainer;
struct __IntWindowContainer;
struct __IntListEntryContainer;
struct __IntColumnEntryContainer;
struct __IntTreeEntryContainer;
struct __IntTreeColumnEntryContainer;
struct __IntMenuItemContainer;
struct __IntTimerData;
struct __IntLayerData;
struct __IntNotifierContainer;
struct __IntAnnotatorData;
struct __IntArtData;
struct __IntArtboardData;
struct __IntArtStyleData;
struct __IntDocViewData;
struct __IntGradientData;
struct __IntPatternData;
struct __IntToolData;
struct __IntMenuGroupContainer;
class __IntDispatcherData;

struct PluginGlobals {
    PluginGlobals();
    ~PluginGlobals();
    PluginGlobals(const PluginGlobals&) = delete;
    PluginGlobals& operator=(const PluginGlobals&) = delete;

    // The registry, one map per public handle class.
    utils::Map<zel::json::Node*, __IntPrefsData*> prefsRecords;
    utils::Map<zel::json::Node*, __IntPrefData*> prefRecords;
    utils::Map<std::uint32_t, __IntWidgetGroupContainer*> widgetGroups;
    utils::Map<std::uint32_t, __IntRadioGroupContainer*> radioGroups;
    utils::Map<std::uint32_t, __IntTabOrderContainer*> tabOrders;
    utils::Map<std::uint32_t, __IntCursorContainer*> cursors;
    utils::Map<std::uint32_t, __IntWidgetContainer*> widgets;
    utils::Map<std::uint32_t, __IntWindowContainer*> windows;
    utils::Map<std::uint32_t, __IntListEntryContainer*> listEntries;
    utils::Map<std::uint32_t, __IntColumnEntryContainer*> columnEntries;
    utils::Map<std::uint32_t, __IntTreeEntryContainer*> treeEntries;
    utils::Map<std::uint32_t, __IntTreeColumnEntryContainer*> treeColumnEntries;
    utils::Map<AIMenuItemHandle, __IntMenuItemContainer*> menuItems;
    utils::Map<AITimerHandle, __IntTimerData*> timers;
    utils::Map<AILayerHandle, __IntLayerData*> layers;
    utils::Map<std::uint32_t, __IntNotifierContainer*> notifiers;
    utils::Map<AIAnnotatorHandle, __IntAnnotatorData*> annotators;
    utils::Map<AIArtHandle, __IntArtData*> arts;
    utils::Map<std::int32_t, __IntArtboardData*> artboards;
    utils::Map<AIArtStyleHandle, __IntArtStyleData*> artStyles;
    utils::Map<AIDocumentViewHandle, __IntDocViewData*> documentViews;
    utils::Map<AIGradientHandle, __IntGradientData*> gradients;
    utils::Map<AIPatternHandle, __IntPatternData*> patterns;
    utils::Map<AIToolHandle, __IntToolData*> tools;
    utils::Map<AIMenuGroup, __IntMenuGroupContainer*> menuGroups;

    bool getConstructAsync = false;
    bool postConstructAsync = false;
    std::map<zel::pui::Panel*, std::uint32_t> panelWindows;
    bool dispatching = false;
    std::int32_t artboardTicks = 0;
    __IntDispatcherData* fanOutDispatcher = nullptr;  // not owned
    bool messageTableBuilt = false;
    utils::Map<std::pair<std::string, std::string>, MessageType> messageTable;
    std::map<std::string, tagLOGFONTW*> platformFonts;  // owned copies
    AIPluginGroupHandle customArtGroup = nullptr;
    std::vector<std::pair<std::int32_t, std::int32_t>> dispatchStack;
    bool notifierTableBuilt = false;
    utils::Map<std::string, NotifierType> notifierTable;
    std::map<AIDocumentHandle, HWND> documentWindows;
};

}  // namespace zel::core

// The containers the record holds are instantiated once, in PluginGlobals.cpp, so the
// files that reach the record do not each compile their virtual members again.
namespace zel::utils {
extern template class Map<json::Node*, core::__IntPrefsData*>;
extern template class Map<json::Node*, core::__IntPrefData*>;
extern template class Map<std::uint32_t, core::__IntWidgetGroupContainer*>;
extern template class Map<std::uint32_t, core::__IntRadioGroupContainer*>;
extern template class Map<std::uint32_t, core::__IntTabOrderContainer*>;
extern template class Map<std::uint32_t, core::__IntCursorContainer*>;
extern template class Map<std::uint32_t, core::__IntWidgetContainer*>;
extern template class Map<std::uint32_t, core::__IntWindowContainer*>;
extern template class Map<std::uint32_t, core::__IntListEntryContainer*>;
extern template class Map<std::uint32_t, core::__IntColumnEntryContainer*>;
extern template class Map<std::uint32_t, core::__IntTreeEntryContainer*>;
extern template class Map<std::uint32_t, core::__IntTreeColumnEntryContainer*>;
extern template class Map<AIMenuItemHandle, core::__IntMenuItemContainer*>;
extern template class Map<AITimerHandle, core::__IntTimerData*>;
extern template class Map<AILayerHandle, core::__IntLayerData*>;
extern template class Map<std::uint32_t, core::__IntNotifierContainer*>;
extern template class Map<AIAnnotatorHandle, core::__IntAnnotatorData*>;
extern template class Map<AIArtHandle, core::__IntArtData*>;
extern template class Map<std::int32_t, core::__IntArtboardData*>;
extern template class Map<AIArtStyleHandle, core::__IntArtStyleData*>;
extern template class Map<AIDocumentViewHandle, core::__IntDocViewData*>;
extern template class Map<AIGradientHandle, core::__IntGradientData*>;
extern template class Map<AIPatternHandle, core::__IntPatternData*>;
extern template class Map<AIToolHandle, core::__IntToolData*>;
extern template class Map<AIMenuGroup, core::__IntMenuGroupContainer*>;
extern template class Map<std::pair<std::string, std::string>, core::MessageType>;
extern template class Map<std::string, core::NotifierType>;
}  // namespace zel::utils
