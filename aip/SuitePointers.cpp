#include "aip/SuitePointers.h"

#include <sdk/ai_context.h>
#include <sdk/ai_menu.h>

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
