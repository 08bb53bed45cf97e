#include "aip/SuitePointers.h"

SPBasicSuite* sSPBasic = nullptr;
SPPluginsSuite* sSPPlugins = nullptr;
SPAccessSuite* sSPAccess = nullptr;
AIUnicodeStringSuite* sAIUnicodeString = nullptr;
