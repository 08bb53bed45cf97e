// "AI Pattern Suite" 10: the document's patterns.
#pragma once
#include <sdk/sp_basic.h>

constexpr const char* kAIPatternSuite = "AI Pattern Suite";
constexpr std::int32_t kAIPatternSuiteVersion = 10;

// The system only acquires and releases this suite, so its function table is not declared.
struct AIPatternSuite;

extern AIPatternSuite* sAIPattern;
