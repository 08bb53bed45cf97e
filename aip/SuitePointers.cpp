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
#include <sdk/ai_document_view.h>
#include <sdk/ai_plugin.h>
#include <sdk/ai_plugin_group.h>
#include <sdk/ai_undo.h>
#include <sdk/sp_blocks.h>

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
AIPluginSuite* sAIPlugin = nullptr;
AIUndoSuite* sAIUndo = nullptr;
AIPluginGroupSuite* sAIPluginGroup = nullptr;
AICustomColorSuite* sAICustomColor = nullptr;
AIColorConversionSuite* sAIColorConversion = nullptr;
AIOverrideColorConversionSuite* sAIOverrideColorConversion = nullptr;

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
    sAIPlugin = nullptr;
    sAIUndo = nullptr;
    sAIPluginGroup = nullptr;
    sAICustomColor = nullptr;
    sAIColorConversion = nullptr;
    sAIOverrideColorConversion = nullptr;
}
