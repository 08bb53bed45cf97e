#include "aip/SuitePointers.h"

#include <sdk/ai_color_conversion.h>
#include <sdk/ai_context.h>
#include <sdk/ai_custom_color.h>
#include <sdk/ai_menu.h>
#include <sdk/ai_ate_text_util.h>
#include <sdk/ai_document_list.h>
#include <sdk/ai_file_format.h>
#include <sdk/ai_file_path.h>
#include <sdk/ai_folders.h>
#include <sdk/ai_font.h>
#include <sdk/ai_isolation_mode.h>
#include <sdk/ai_live_effect.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_pattern.h>
#include <sdk/ai_preference.h>
#include <sdk/ai_runtime.h>
#include <sdk/ai_string_format_utils.h>
#include <sdk/ai_symbol.h>
#include <sdk/ai_toolbox.h>
#include <sdk/ai_url.h>
#include <sdk/ai_user.h>
#include <sdk/ai_user_interface_theme.h>
#include <sdk/sp_suites.h>
#include <sdk/ai_cursor_snap.h>
#include <sdk/ai_data_filter.h>
#include <sdk/ai_annotator.h>
#include <sdk/ai_document_view.h>
#include <sdk/ai_plugin.h>
#include <sdk/ai_plugin_group.h>
#include <sdk/ai_undo.h>
#include <sdk/sp_blocks.h>
// The art and layer suites.
#include <sdk/ai_art.h>
#include <sdk/ai_art_style.h>
#include <sdk/ai_blend_style.h>
#include <sdk/ai_group.h>
#include <sdk/ai_dimension_object.h>
#include <sdk/ai_transform_art.h>
#include <sdk/ai_expand.h>
#include <sdk/ai_matching_art.h>
#include <sdk/ai_md_memory.h>
#include <sdk/ai_uuid.h>
#include <sdk/ai_layer.h>
#include <sdk/ai_paint_style.h>
#include <sdk/ai_path_construction.h>
#include <sdk/ai_mask.h>
#include <sdk/ai_mesh.h>
#include <sdk/ai_placed.h>
#include <sdk/ai_raster.h>
#include <sdk/ai_text_frame.h>
#include <sdk/ai_path.h>
#include <sdk/ai_real_bezier.h>
#include <sdk/ai_uid_pool.h>
#include <sdk/ai_uid_utils.h>
#include <sdk/ai_uidref.h>
// The dictionary, array and entry suites.
#include <sdk/ai_array.h>
#include <sdk/ai_dictionary.h>
#include <sdk/ai_entry.h>

#include "core/detail/ProcessState.h"

SPBasicSuite* sSPBasic = nullptr;
SPPluginsSuite* sSPPlugins = nullptr;
SPAccessSuite* sSPAccess = nullptr;
AIUnicodeStringSuite* sAIUnicodeString = nullptr;
AIMenuSuite* sAIMenu = nullptr;
AIContextSuite* sAIContext = nullptr;
AINotifierSuite* sAINotifier = nullptr;
AITimerSuite* sAITimer = nullptr;
AIDocumentSuite* sAIDocument = nullptr;
AIArtboardSuite* sAIArtboard = nullptr;
SPSuitesSuite* sSPSuites = nullptr;
AIDocumentListSuite* sAIDocumentList = nullptr;
AIFoldersSuite* sAIFolders = nullptr;
AIFilePathSuite* sAIFilePath = nullptr;
AIFontSuite* sAIFont = nullptr;
AIPreferenceSuite* sAIPreference = nullptr;
AIRuntimeSuite* sAIRuntime = nullptr;
AIStringFormatUtilsSuite* sAIStringFormatUtils = nullptr;
AIToolboxSuite* sAIToolbox = nullptr;
AIURLSuite* sAIURL = nullptr;
AIUIThemeSuite* sAIUITheme = nullptr;
AIFileFormatSuite* sAIFileFormat = nullptr;
AILiveEffectSuite* sAILiveEffect = nullptr;
AIUserSuite* sAIUser = nullptr;
AIATETextUtilSuite* sAIATETextUtil = nullptr;
AIIsolationModeSuite* sAIIsolationMode = nullptr;
AIPathStyleSuite* sAIPathStyle = nullptr;
AIPatternSuite* sAIPattern = nullptr;
AISymbolSuite* sAISymbol = nullptr;
SPBlocksSuite* sSPBlocks = nullptr;
AICursorSnapSuite* sAICursorSnap = nullptr;
AIDataFilterSuite* sAIDataFilter = nullptr;
AIDocumentViewSuite* sAIDocumentView = nullptr;
AIAnnotatorSuite* sAIAnnotator = nullptr;
AIAnnotatorDrawerSuite* sAIAnnotatorDrawer = nullptr;
AIArtboardRangeSuite* sAIArtboardRange = nullptr;
AIPluginSuite* sAIPlugin = nullptr;
AIUndoSuite* sAIUndo = nullptr;
AIPluginGroupSuite* sAIPluginGroup = nullptr;
// The art and layer suites.
AIArtSuite* sAIArt = nullptr;
AIArtStyleSuite* sAIArtStyle = nullptr;
AIBlendStyleSuite* sAIBlendStyle = nullptr;
AIGroupSuite* sAIGroup = nullptr;
AIDimensionObjectSuite* sAIDimensionObject = nullptr;
AITransformArtSuite* sAITransformArt = nullptr;
AIExpandSuite* sAIExpand = nullptr;
AIMatchingArtSuite* sAIMatchingArt = nullptr;
AIMdMemorySuite* sAIMdMemory = nullptr;
AIUUIDSuite* sAIUUID = nullptr;
AILayerSuite* sAILayer = nullptr;
AIPaintStyleSuite* sAIPaintStyle = nullptr;
AIPathConstructionSuite* sAIPathConstruction = nullptr;
AIMaskSuite* sAIMask = nullptr;
AIMeshSuite* sAIMesh = nullptr;
AIPlacedSuite* sAIPlaced = nullptr;
AIRasterSuite* sAIRaster = nullptr;
AITextFrameSuite* sAITextFrame = nullptr;
// Béziers, paths, UIDs and the art-change notifications.
AIRealBezierSuite* sAIRealBezier = nullptr;
AIPathSuite* sAIPath = nullptr;
AIUIDPoolSuite* sAIUIDPool = nullptr;
AIUIDSuite* sAIUID = nullptr;
AIUIDREFSuite* sAIUIDREF = nullptr;
AIUIDUtilsSuite* sAIUIDUtils = nullptr;
AICustomColorSuite* sAICustomColor = nullptr;
AIColorConversionSuite* sAIColorConversion = nullptr;
AIOverrideColorConversionSuite* sAIOverrideColorConversion = nullptr;
AIArraySuite* sAIArray = nullptr;
AIDictionarySuite* sAIDictionary = nullptr;
AIDictionaryIteratorSuite* sAIDictionaryIterator = nullptr;
AIEntrySuite* sAIEntry = nullptr;

// Every pointer defined above.
void zel::core::testing::resetSuitePointers() {
    sSPBasic = nullptr;
    sSPPlugins = nullptr;
    sSPAccess = nullptr;
    sAIUnicodeString = nullptr;
    sAIMenu = nullptr;
    sAIContext = nullptr;
    sAINotifier = nullptr;
    sAITimer = nullptr;
    sAIDocument = nullptr;
    sAIArtboard = nullptr;
    sSPSuites = nullptr;
    sAIDocumentList = nullptr;
    sAIFolders = nullptr;
    sAIFilePath = nullptr;
    sAIFont = nullptr;
    sAIPreference = nullptr;
    sAIRuntime = nullptr;
    sAIStringFormatUtils = nullptr;
    sAIToolbox = nullptr;
    sAIURL = nullptr;
    sAIUITheme = nullptr;
    sAIFileFormat = nullptr;
    sAILiveEffect = nullptr;
    sAIUser = nullptr;
    sAIATETextUtil = nullptr;
    sAIIsolationMode = nullptr;
    sAIPathStyle = nullptr;
    sAIPattern = nullptr;
    sAISymbol = nullptr;
    sSPBlocks = nullptr;
    sAICursorSnap = nullptr;
    sAIDataFilter = nullptr;
    sAIDocumentView = nullptr;
    sAIAnnotator = nullptr;
    sAIAnnotatorDrawer = nullptr;
    sAIArtboardRange = nullptr;
    sAIPlugin = nullptr;
    sAIUndo = nullptr;
    sAIPluginGroup = nullptr;
    // The art and layer suites.
    sAIArt = nullptr;
    sAIArtStyle = nullptr;
    sAIBlendStyle = nullptr;
    sAIGroup = nullptr;
    sAIDimensionObject = nullptr;
    sAITransformArt = nullptr;
    sAIExpand = nullptr;
    sAIMatchingArt = nullptr;
    sAIMdMemory = nullptr;
    sAIUUID = nullptr;
    sAILayer = nullptr;
    sAIPaintStyle = nullptr;
    sAIPathConstruction = nullptr;
    sAIMask = nullptr;
    sAIMesh = nullptr;
    sAIPlaced = nullptr;
    sAIRaster = nullptr;
    sAITextFrame = nullptr;
    sAIRealBezier = nullptr;
    sAIPath = nullptr;
    sAIUIDPool = nullptr;
    sAIUID = nullptr;
    sAIUIDREF = nullptr;
    sAIUIDUtils = nullptr;
    sAICustomColor = nullptr;
    sAIColorConversion = nullptr;
    sAIOverrideColorConversion = nullptr;
    sAIArray = nullptr;
    sAIDictionary = nullptr;
    sAIDictionaryIterator = nullptr;
    sAIEntry = nullptr;
}
