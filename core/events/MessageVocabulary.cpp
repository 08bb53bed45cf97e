// The message vocabulary: one table, read in both directions. Code to pair searches the
// table itself, so it needs no globals; pair to code goes through the ordered map in the
// core globals, filled from the same table on the first lookup.
#include "aip/PluginGlobals.h"
#include "core/events/MessageType.h"
#include "core/detail/PluginGlobals.h"
#include "core/utils/SortedTable.h"
#include "core/events/detail/__IntDispatcherData.h"

namespace zel::core {
namespace {

// One row of the vocabulary: the host's caller and selector strings and the message code they
// stand for. The caller alone does not pick a message, because several callers share a selector
// ("AI Go" appears under clipboard, file format, filter, menu, timer and transform again), so
// lookups always use the pair.
struct MessagePair {
    // Points at a string literal in the table, so the entry owns nothing and stays valid for the
    // life of the program.
    const char* caller;
    // Compared together with the caller; a selector on its own is ambiguous across callers.
    const char* selector;
    // The sort key of the table; the lookup from code to pair depends on the entries being in
    // ascending code order.
    MessageType code;
};

// In vocabulary order, which is also ascending code order.
constexpr MessagePair kVocabulary[] = {
    {"Action Manager", "Do Action", ActionDoActionMessageType},
    {"AI Annotation", "AI Draw", AnnotationDrawMessageType},
    {"AI Annotation", "AI Invalidate", AnnotationInvalidateMessageType},
    {"AI Clipboard", "AI Go", ClipboardGoMessageType},
    {"AI Clipboard", "AI Can Copy", ClipboardCanCopyMessageType},
    {"AI Clipboard", "AI Clone", ClipboardCloneMessageType},
    {"AI Clipboard", "AI Dispose", ClipboardDisposeMessageType},
    {"AI File Format", "AI Get Parameters", FileFormatGetParametersMessageType},
    {"AI File Format", "AI Set Parameters", FileFormatSetParametersMessageType},
    {"AI File Format", "AI Go", FileFormatGoMessageType},
    {"AI File Format", "AI Check", FileFormatCheckMessageType},
    {"AI File Format", "AI Update AI140", FileFormatUpdateAI140MessageType},
    {"AI Filter", "AI Get Parameters", FilterGetParametersMessageType},
    {"AI Filter", "AI Go", FilterGoMessageType},
    {"AI Layer List", "AI Push Layer List", LayerListPushMessageType},
    {"AI Layer List", "AI Pop Layer List", LayerListPopMessageType},
    {"AI Layer List", "AI Delete Layer List", LayerListDeleteMessageType},
    {"AI Live Effect", "AI Live Effect Edit Parameters", LiveEffectEditParametersMessageType},
    {"AI Live Effect", "AI Live Effect Go Live", LiveEffectGoLiveMessageType},
    {"AI Live Effect", "AI Live Effect Interpolate Parameters", LiveEffectInterpolateParametersMessageType},
    {"AI Live Effect", "AI Live Effect Input Type", LiveEffectInputTypeMessageType},
    {"AI Live Effect", "AI Live Effect Convert Color Space", LiveEffectConvertColorSpaceMessageType},
    {"AI Live Effect", "AI Live Effect Scale Parameters", LiveEffectScaleParametersMessageType},
    {"AI Live Effect", "AI Live Effect Handle Merge", LiveEffectHandleMergeMessageType},
    {"AI Live Effect", "AI Live Effect Get SVG Filter", LiveEffectGetSVGFilterMessageType},
    {"AI Live Effect", "AI Live Effect Adjust Colors", LiveEffectAdjustColorsMessageType},
    {"AI Live Effect", "AI Live Effect Is Compatible", LiveEffectIsCompatibleMessageType},
    {"AI Menu", "AI Go", MenuGoMessageType},
    {"AI Menu", "AI Update", MenuUpdateMessageType},
    {"AI Notifier", "AI Notify", NotifierNotifyMessageType},
    {"AI Object Set", "AI Object Set Dispose Contents", ObjectSetDisposeContentsMessageType},
    {"AI Object Set", "AI Object Set Mark Usage", ObjectSetMarkUsageMessageType},
    {"AI Object Set", "AI Object Set Update Internal", ObjectSetUpdateInternalMessageType},
    {"AI Object Set", "AI Object Set Update External", ObjectSetUpdateExternalMessageType},
    {"AI Object Set", "AI Object Set Purge", ObjectSetPurgeMessageType},
    {"AI Object Set", "AI Object Set Change", ObjectSetChangeMessageType},
    {"AI Object Set", "AI Object Set Change Indirect", ObjectSetChangeIndirectMessageType},
    {"AI Object Set", "AI Object Set Copy", ObjectSetCopyMessageType},
    {"AI Object Set", "AI Object Set Initialization Done", ObjectSetInitializationDoneMessageType},
    {"AI Plugin Group", "AI Notify Edits", PluginGroupNotifyEditsMessageType},
    {"AI Plugin Group", "AI Update", PluginGroupUpdateMessageType},
    {"AI Plugin Group", "AI Show Contents", PluginGroupShowContentsMessageType},
    {"AI Plugin Group", "AI Interpolate Data", PluginGroupInterpolateDataMessageType},
    {"AI Plugin Group", "AI Art Replace Symbol", PluginGroupArtReplaceSymbolMessageType},
    {"AI Plugin Group", "AI Plugin Group Disallow Art Type", PluginGroupDisallowArtTypeMessageType},
    {"AI Plugin Group", "AI Plugin Group Perform Custom Hit Test", PluginGroupPerformCustomHitTestMessageType},
    {"AI Plugin Group", "AI Plugin Group Collect Paint Styles", PluginGroupCollectPaintStylesMessageType},
    {"AI Plugin Group", "AI Plugin Group Apply Paint Styles", PluginGroupApplyPaintStylesMessageType},
    {"AI Plugin Group", "AI Plugin Group Adjust Colors", PluginGroupAdjustColorsMessageType},
    {"AI Plugin Group", "AI Plugin Group Show Contents", PluginGroupShowGroupContentsMessageType},
    {"AI Preference", "Init Preference Panel", PreferenceInitPanelMessageType},
    {"AI Preference", "Preference Dialog OK", PreferenceDialogOKMessageType},
    {"AI Preference", "Preference Dialog Cancel", PreferenceDialogCancelMessageType},
    {"AI Preference", "Preference Dialog Upadate", PreferenceDialogUpdateMessageType},
    {"AI Timer", "AI Go", TimerGoMessageType},
    {"AI Tool", "AI Edit Options", ToolEditOptionsMessageType},
    {"AI Tool", "AI Track Cursor", ToolTrackCursorMessageType},
    {"AI Tool", "AI Mouse Down", ToolMouseDownMessageType},
    {"AI Tool", "AI Mouse Drag", ToolMouseDragMessageType},
    {"AI Tool", "AI Mouse Up", ToolMouseUpMessageType},
    {"AI Tool", "AI Select", ToolSelectMessageType},
    {"AI Tool", "AI Reselect", ToolReselectMessageType},
    {"AI Tool", "AI Deselect", ToolDeselectMessageType},
    {"AI Tool", "AI Decrease Diameter", ToolDecreaseDiameterMessageType},
    {"AI Tool", "AI Increase Diameter", ToolIncreaseDiameterMessageType},
    {"AI Tool", "AI Alternate Selection Tool Query", ToolAlternateSelectionToolQueryMessageType},
    {"AI Tool", "AI Alternate Selection Tool Activate", ToolAlternateSelectionToolActivateMessageType},
    {"AI Tool", "AI Alternate Selection Tool DeActivate", ToolAlternateSelectionToolDeActivateMessageType},
    {"AI Toolbox", "AI Toolbox Start Toolbox", ToolboxStartToolboxMessageType},
    {"AI Toolbox", "AI Toolbox End Toolbox", ToolboxEndToolboxMessageType},
    {"AI Toolbox", "AI Toolbox Start Tool Group", ToolboxStartToolGroupMessageType},
    {"AI Toolbox", "AI Toolbox End Tool Group", ToolboxEndToolGroupMessageType},
    {"AI Toolbox", "AI Toolbox Start Tool Set", ToolboxStartToolSetMessageType},
    {"AI Toolbox", "AI Toolbox End Tool Set", ToolboxEndToolSetMessageType},
    {"AI Toolbox", "AI Toolbox Add Tool", ToolboxAddToolMessageType},
    {"AI Toolbox", "AI Toolbox Add Rollover", ToolboxAddRolloverMessageType},
    {"AI Toolbox", "AI Toolbox Tool Selected", ToolboxToolSelectedMessageType},
    {"AI Toolbox", "AI Toolbox Alternate Tool Action Selected", ToolboxAlternateToolActionSelectedMessageType},
    {"AI Toolbox", "AI Toolbox Cycle Tool", ToolboxCycleToolMessageType},
    {"AI Toolbox", "AI Toolbox Soft Cycle Tool", ToolboxSoftCycleToolMessageType},
    {"AI Transform Again", "AI Go", TransformAgainGoMessageType},
    {"Workspace Manager", "Write Workspace", WorkspaceWriteMessageType},
    {"Workspace Manager", "Restore Workspace", WorkspaceRestoreMessageType},
    {"Workspace Manager", "Default Workspace", WorkspaceDefaultMessageType},
    {"SP Access", "Reload", AccessReloadMessageType},
    {"SP Cache", "Plug-in Purge", CachePluginPurgeMessageType},
    {"SP Access", "Unload", AccessUnloadMessageType},
    {"SP Adapters", "Start up", AdaptersStartUpMessageType},
    {"SP Adapters", "Shut down", AdaptersShutDownMessageType},
    {"SP Adapters", "Dispose info", AdaptersDisposeInfoMessageType},
    {"SP Adapters", "Flush", AdaptersFlushMessageType},
    {"SP Adapters", "Register plugins", AdaptersRegisterPluginsMessageType},
    {"SP Adapters", "Load plugin", AdaptersLoadPluginMessageType},
    {"SP Adapters", "Release plugin", AdaptersReleasePluginMessageType},
    {"SP Adapters", "Send message", AdaptersSendMessageType},
    {"SP Properties", "Acquire", PropertiesAcquireMessageType},
    {"SP Properties", "Release", PropertiesReleaseMessageType},
};

// Pins the number of entries, so adding or removing a row must also update this count or the build
// fails.
static_assert(std::size(kVocabulary) == 97);
// Checks at compile time that the codes ascend through the table, as the table's comment states.
// The rows are grouped by caller, but the order is set by code: the two "SP Access" rows are split
// by an "SP Cache" row because that is where their codes fall.
static_assert(sortedByKey(kVocabulary, &MessagePair::code));

// Fills the ordered map in the core globals with one entry per table row, keyed by the (caller,
// selector) pair and holding its code, so lookups from strings to codes run through the map and
// not through a scan of the table.
void buildMessageTable(PluginGlobals& globals) {
    // The flag is set before the map is filled, and each later call of messageCodeFor sees it and
    // skips the rebuild.
    globals.messageTableBuilt = true;
    // Each row is inserted once. No two rows share the same caller and selector, so each key gets
    // one code.
    for (const MessagePair& pair : kVocabulary) globals.messageTable.insert({pair.caller, pair.selector}, pair.code);
}

}  // namespace

// Turns a host caller and selector into a message code. It returns false with code untouched when
// the core globals do not exist yet or the pair is not in the vocabulary. For example ("AI Menu",
// "AI Go") yields MenuGoMessageType, while ("AI Menu", "AI Notify") yields false.
bool messageCodeFor(const std::string& caller, const std::string& selector, MessageType& code) {
    PluginGlobals* globals = zel::aip::coreGlobals();
    // Without globals there is no map to build or search, so the lookup fails rather than falling
    // back to the table.
    if (globals == nullptr) return false;
    // The map is built lazily, on the first lookup that finds the globals present, and is reused
    // after that.
    if (!globals->messageTableBuilt) buildMessageTable(*globals);
    // Both strings must match exactly, including case and spacing.
    return globals->messageTable.find({caller, selector}, code);
}

// Does the reverse lookup straight on the constant table, so it works even when the core globals
// are absent and needs no map to have been built.
bool __IntDispatcherData::callerSelectorForCode(MessageType code, std::string& caller, std::string& selector) {
    // Searches the table by its code field. This only works because the static_assert above keeps
    // the table sorted by code.
    const MessagePair* found = findByKey(kVocabulary, &MessagePair::code, code);
    // An unknown code leaves both output strings unchanged.
    if (found == nullptr) return false;
    // Copies the literals into the caller's strings, so the results do not depend on the table's
    // storage.
    caller = found->caller;
    selector = found->selector;
    return true;
}

}  // namespace zel::core
