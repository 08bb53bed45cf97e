/*
 * Defines, at global scope, every process-wide suite pointer that the headers declare extern, all
 * starting null. It also provides a testing hook that sets each of them back to null. A single
 * list drives both the definitions and the reset, so adding a suite there gives it both. Each
 * pointer is non-null only while the suite code holds the matching host suite, or, for the basic
 * suite, after the entry point has stored it.
 */
#include "aip/SuitePointers.h"

#include <sdk/ai_color_conversion.h>
#include <sdk/ai_context.h>
#include <sdk/ai_custom_color.h>
#include <sdk/ai_menu.h>
#include <sdk/ai_ate_text_util.h>
#include <sdk/ai_ate_paint.h>
#include <sdk/ai_document_list.h>
#include <sdk/ai_file_format.h>
#include <sdk/ai_file_path.h>
#include <sdk/ai_folders.h>
#include <sdk/ai_font.h>
#include <sdk/ai_isolation_mode.h>
#include <sdk/ai_live_effect.h>
#include <sdk/ai_path_style.h>
#include <sdk/ai_gradient.h>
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
#include <sdk/ai_tool.h>
#include <sdk/ai_shape_construction.h>
#include <sdk/ai_document_view.h>
#include <sdk/ai_plugin.h>
#include <sdk/ai_plugin_group.h>
#include <sdk/ai_undo.h>
#include <sdk/sp_blocks.h>
// The art and layer suites.
#include <sdk/ai_art.h>
#include <sdk/ai_art_style.h>
#include <sdk/ai_art_style_parser.h>
#include <sdk/ai_blend_style.h>
#include <sdk/ai_group.h>
#include <sdk/ai_dimension_object.h>
#include <sdk/ai_transform_art.h>
#include <sdk/ai_expand.h>
#include <sdk/ai_matching_art.h>
#include <sdk/ai_md_memory.h>
#include <sdk/ai_uuid.h>
#include <sdk/ai_layer.h>
#include <sdk/ai_modal_parent.h>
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
#include <sdk/ai_panel.h>
#include <sdk/ai_panel_flyout_menu.h>

#include "core/detail/ProcessState.h"

// Every suite pointer, one line each as X(suite table type, pointer): the list defines
// the pointers and resets them, so a new suite is one line here.
#define ZEL_SUITE_POINTERS(X) \
    X(SPBasicSuite, sSPBasic) \
    X(SPPluginsSuite, sSPPlugins) \
    X(SPAccessSuite, sSPAccess) \
    X(AIUnicodeStringSuite, sAIUnicodeString) \
    X(AIMenuSuite, sAIMenu) \
    X(AIContextSuite, sAIContext) \
    X(AINotifierSuite, sAINotifier) \
    X(AITimerSuite, sAITimer) \
    X(AIDocumentSuite, sAIDocument) \
    X(AIArtboardSuite, sAIArtboard) \
    X(SPSuitesSuite, sSPSuites) \
    X(AIDocumentListSuite, sAIDocumentList) \
    X(AIFoldersSuite, sAIFolders) \
    X(AIFilePathSuite, sAIFilePath) \
    X(AIFontSuite, sAIFont) \
    X(AIPreferenceSuite, sAIPreference) \
    X(AIRuntimeSuite, sAIRuntime) \
    X(AIStringFormatUtilsSuite, sAIStringFormatUtils) \
    X(AIToolboxSuite, sAIToolbox) \
    X(AIURLSuite, sAIURL) \
    X(AIUIThemeSuite, sAIUITheme) \
    X(AIFileFormatSuite, sAIFileFormat) \
    X(AILiveEffectSuite, sAILiveEffect) \
    X(AIUserSuite, sAIUser) \
    X(AIATETextUtilSuite, sAIATETextUtil) \
    X(AIATEPaintSuite, sAIATEPaint) \
    X(AIIsolationModeSuite, sAIIsolationMode) \
    X(AIPathStyleSuite, sAIPathStyle) \
    X(AIGradientSuite, sAIGradient) \
    X(AIPatternSuite, sAIPattern) \
    X(AISymbolSuite, sAISymbol) \
    X(SPBlocksSuite, sSPBlocks) \
    X(AICursorSnapSuite, sAICursorSnap) \
    X(AIDataFilterSuite, sAIDataFilter) \
    X(AIDocumentViewSuite, sAIDocumentView) \
    X(AIAnnotatorSuite, sAIAnnotator) \
    X(AIToolSuite, sAITool) \
    X(AIAnnotatorDrawerSuite, sAIAnnotatorDrawer) \
    X(AIArtboardRangeSuite, sAIArtboardRange) \
    X(AIPluginSuite, sAIPlugin) \
    X(AIUndoSuite, sAIUndo) \
    X(AIPluginGroupSuite, sAIPluginGroup) \
    /* The art and layer suites. */ \
    X(AIArtSuite, sAIArt) \
    X(AIArtStyleSuite, sAIArtStyle) \
    X(AIArtStyleParserSuite, sAIArtStyleParser) \
    X(AIBlendStyleSuite, sAIBlendStyle) \
    X(AIGroupSuite, sAIGroup) \
    X(AIDimensionObjectSuite, sAIDimensionObject) \
    X(AITransformArtSuite, sAITransformArt) \
    X(AIExpandSuite, sAIExpand) \
    X(AIMatchingArtSuite, sAIMatchingArt) \
    X(AIMdMemorySuite, sAIMdMemory) \
    X(AIUUIDSuite, sAIUUID) \
    X(AILayerSuite, sAILayer) \
    X(AIPaintStyleSuite, sAIPaintStyle) \
    X(AIModalParentSuite, sAIModalParent) \
    X(AIPathConstructionSuite, sAIPathConstruction) \
    X(AIMaskSuite, sAIMask) \
    X(AIMeshSuite, sAIMesh) \
    X(AIPlacedSuite, sAIPlaced) \
    X(AIRasterSuite, sAIRaster) \
    X(AITextFrameSuite, sAITextFrame) \
    X(AIShapeConstructionSuite, sAIShapeConstruction) \
    /* Béziers, paths, UIDs and the art-change notifications. */ \
    X(AIRealBezierSuite, sAIRealBezier) \
    X(AIPathSuite, sAIPath) \
    X(AIUIDPoolSuite, sAIUIDPool) \
    X(AIUIDSuite, sAIUID) \
    X(AIUIDREFSuite, sAIUIDREF) \
    X(AIUIDUtilsSuite, sAIUIDUtils) \
    X(AICustomColorSuite, sAICustomColor) \
    X(AIColorConversionSuite, sAIColorConversion) \
    X(AIOverrideColorConversionSuite, sAIOverrideColorConversion) \
    X(AIArraySuite, sAIArray) \
    X(AIDictionarySuite, sAIDictionary) \
    X(AIDictionaryIteratorSuite, sAIDictionaryIterator) \
    X(AIEntrySuite, sAIEntry) \
    X(AIPanelSuite, sAIPanel) \
    X(AIPanelFlyoutMenuSuite, sAIPanelFlyoutMenu)

// One definition per list entry. For example, X(AIArtSuite, sAIArt) expands to AIArtSuite* sAIArt
// = nullptr; and the type must be the one in the extern declaration for the program to link.
#define ZEL_DEFINE_SUITE_POINTER(Type, name) Type* name = nullptr;
// The initializer is a constant, so every pointer is already null before any dynamic
// initialization runs. This means a suite object made during static start-up sees null pointers.
ZEL_SUITE_POINTERS(ZEL_DEFINE_SUITE_POINTER)
#undef ZEL_DEFINE_SUITE_POINTER

void zel::core::testing::resetSuitePointers() {
// The same list, turned into plain assignments, so no pointer can be defined without also being
// reset.
#define ZEL_RESET_SUITE_POINTER(Type, name) name = nullptr;
    // Assigns null to every pointer in the list, including the basic suite pointer, and does
    // nothing else. It makes no host call and leaves the counts and held-suite list in the plugin
    // globals untouched. After the reset, acquire and release fail or do nothing until a basic
    // suite pointer is set again, and ensure sees null pointers and tries to acquire again.
    ZEL_SUITE_POINTERS(ZEL_RESET_SUITE_POINTER)
#undef ZEL_RESET_SUITE_POINTER
}
