// "AI Pattern Suite" 10: the document's patterns.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIPatternSuite = "AI Pattern Suite";
constexpr std::int32_t kAIPatternSuiteVersion = 10;

// The function table is declared once the system calls one of its functions; until then
// the suite is only acquired and released.
struct AIPatternSuite;

extern AIPatternSuite* sAIPattern;
